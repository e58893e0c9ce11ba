#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "safefile.h"

// Appends the traffic of a link to a file for diagnosing a unit on site: one
// line per transmission and per received burst, with a millisecond time stamp,
// the direction, the bytes in hex and in printable form. Bytes flagged secret
// (the PIN) are written as "**", never as their values.
// The lines reach the file on a thread of the trace's own: a slow or loaded
// disk delays the file, never the exchange with the unit, whose replies wait
// for no one.
class CLinkTrace {
public:
    // Opens path for appending through the file layer: a path that cannot be
    // opened (anything but a regular or new file) gives no trace, and
    // OpenFailure says why. Never waits, not even for a FIFO's reader. A new
    // trace is the user's alone: it holds the whole configuration.
    explicit CLinkTrace(const QString& path);
    // Each batch of lines goes to sink instead of a file, on the trace's thread.
    explicit CLinkTrace(std::function<void(const QByteArray&)> sink);
    // Writes what is left.
    ~CLinkTrace();
    CLinkTrace(const CLinkTrace&) = delete;
    CLinkTrace& operator=(const CLinkTrace&) = delete;

    bool IsOpen() const { return m_open; }
    const QString& OpenFailure() const { return m_openFailure; }
    // Waits until every line so far has been written.
    void Flush();
    // Why a line could not be written; from then on the trace is incomplete
    // and takes no more lines. Empty while every line arrived. Flushes first.
    QString WriteError();
    void Note(const QString& text);
    // secret: null, or one flag per byte.
    void Sent(const std::uint8_t* data, unsigned length, const bool* secret = nullptr);
    void Received(const std::uint8_t* data, unsigned length, const bool* secret = nullptr);

    // $TOLVARIN_TRACE, or empty.
    static QString PathFromEnvironment();

private:
    void Bytes(const char* direction, const std::uint8_t* data, unsigned length, const bool* secret);
    void Line(const QByteArray& text);
    void Start();
    void Write();

    CAppendFile m_file;
    std::function<void(const QByteArray&)> m_sink;
    bool m_open = false;
    QString m_openFailure;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Lines not yet handed to the sink, each with the time it happened.
    std::vector<std::pair<qint64, QByteArray>> m_pending;
    bool m_writing = false;
    bool m_closing = false;
    std::thread m_writer;
};
