#pragma once

#include <QString>

#include <cstdint>

#include "safefile.h"

// Appends the traffic of a link to a file for diagnosing a unit on site: one
// line per transmission and per received burst, with a millisecond time stamp,
// the direction, the bytes in hex and in printable form. Bytes flagged secret
// (the PIN) are written as "**", never as their values.
class CLinkTrace {
public:
    // Opens path for appending through the file layer: a path that cannot be
    // opened (anything but a regular or new file) gives no trace, and
    // OpenFailure says why. Never waits, not even for a FIFO's reader. A new
    // trace is the user's alone: it holds the whole configuration.
    explicit CLinkTrace(const QString& path);

    bool IsOpen() const { return m_file.IsOpen(); }
    const QString& OpenFailure() const { return m_openFailure; }
    // Why a line could not be written; from then on the trace is incomplete
    // and takes no more lines. Empty while every line arrived.
    const QString& WriteError() const { return m_file.WriteError(); }
    void Note(const QString& text);
    // secret: null, or one flag per byte.
    void Sent(const std::uint8_t* data, unsigned length, const bool* secret = nullptr);
    void Received(const std::uint8_t* data, unsigned length, const bool* secret = nullptr);

    // $TOLVARIN_TRACE, or empty.
    static QString PathFromEnvironment();

private:
    void Bytes(const char* direction, const std::uint8_t* data, unsigned length, const bool* secret);
    void Line(const QByteArray& text);

    CAppendFile m_file;
    QString m_openFailure;
};
