#include "linktrace.h"

#include <QDateTime>

CLinkTrace::CLinkTrace(const QString& path)
{
    if (!path.isEmpty())
        m_openFailure = m_file.Open(path, FileAccess::Private).message;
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
    Line(QByteArray(direction) + ' ' + hex + " |" + text + '|');
}

void CLinkTrace::Line(const QByteArray& text)
{
    if (!IsOpen())
        return;
    const QByteArray stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    m_file.Append(stamp + ' ' + text + '\n');
}
