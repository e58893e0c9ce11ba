/*
 * Turns link events into text lines and hands them in batches to a sink on a second thread. Sent
 * and Received format their bytes through Bytes, Note adds free text, and all of them end in Line,
 * which queues the line under m_mutex. Write takes the whole queue at once and passes it on.
 * m_changed carries both signals: new lines or closing to Write, a finished batch to Flush.
 * Without an open trace no thread runs and Line drops its text.
 */
#include "linktrace.h"

#include <QDateTime>

#include <utility>

CLinkTrace::CLinkTrace(const QString& path)
{
    if (path.isEmpty())
        return;
    m_openFailure = m_file.Open(path, FileAccess::Private).message;
    if (!m_file.IsOpen())
        return;
    // Set before Start, since the writer thread reads m_sink without the lock.
    m_sink = [this](const QByteArray& lines) { m_file.Append(lines); };
    Start();
}

CLinkTrace::CLinkTrace(std::function<void(const QByteArray&)> sink) : m_sink(std::move(sink))
{
    Start();
}

CLinkTrace::~CLinkTrace()
{
    if (!m_writer.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    m_writer.join();
}

void CLinkTrace::Start()
{
    m_open = true;
    m_writer = std::thread([this] { Write(); });
}

void CLinkTrace::Write()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_pending.empty() || m_closing; });
        // Empty here means closing: lines still queued at destruction go out first.
        if (m_pending.empty())
            return;
        const std::vector<std::pair<qint64, QByteArray>> pending = std::exchange(m_pending, {});
        // The queue is already empty while this batch is on its way, so Flush needs the flag to
        // keep waiting.
        m_writing = true;
        // Formatting and the sink run unlocked, so Line never waits for the disk.
        lock.unlock();
        // The local time here: it looks at the time zone file on every call.
        QByteArray lines;
        for (const auto& [at, text] : pending) {
            lines += QDateTime::fromMSecsSinceEpoch(at).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
            lines += ' ' + text + '\n';
        }
        m_sink(lines);
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}

void CLinkTrace::Flush()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_pending.empty() && !m_writing; });
}

QString CLinkTrace::WriteError()
{
    Flush();
    return m_file.WriteError();
}

QString CLinkTrace::PathFromEnvironment()
{
    return qEnvironmentVariable("TOLVARIN_TRACE");
}

void CLinkTrace::Note(const QString& text)
{
    Line("-- " + text.toUtf8());
}

void CLinkTrace::Sent(const std::uint8_t* data, unsigned length, const bool* secret)
{
    Bytes(">>", data, length, secret);
}

void CLinkTrace::Received(const std::uint8_t* data, unsigned length, const bool* secret)
{
    Bytes("<<", data, length, secret);
}

void CLinkTrace::Bytes(const char* direction, const std::uint8_t* data, unsigned length, const bool* secret)
{
    if (!IsOpen() || length == 0)
        return;
    QByteArray hex;
    QByteArray text;
    for (unsigned i = 0; i < length; ++i) {
        if (secret && secret[i]) {
            hex += "** ";
            text += "**";
            continue;
        }
        hex += QByteArray::number(data[i], 16).rightJustified(2, '0') + ' ';
        text += (data[i] >= 0x20 && data[i] < 0x7f) ? char(data[i]) : '.';
    }
    // Sending 6f 6b 0d gives ">> 6f 6b 0d  |ok.|": the carriage return is unprintable and shows as
    // a dot.
    Line(QByteArray(direction) + ' ' + hex + " |" + text + '|');
}

void CLinkTrace::Line(const QByteArray& text)
{
    if (!IsOpen())
        return;
    // Stamped when it happens, however late the line reaches the file.
    const qint64 at = QDateTime::currentMSecsSinceEpoch();
    {
        const std::lock_guard lock(m_mutex);
        m_pending.emplace_back(at, text);
    }
    m_changed.notify_all();
}
