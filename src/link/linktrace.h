#pragma once

#include <QFile>
#include <QString>

#include <cstdint>

// Appends the traffic of a link to a file for diagnosing a unit on site: one
// line per transmission and per received burst, with a millisecond time stamp,
// the direction, the bytes in hex and in printable form. Bytes flagged secret
// (the PIN) are written as "**", never as their values.
class CLinkTrace {
public:
    // Opens path for appending; a path that cannot be opened gives no trace.
    explicit CLinkTrace(const QString& path);

    bool IsOpen() const { return m_file.isOpen(); }
    void Note(const QString& text);
    // secret: null, or one flag per byte.
    void Sent(const std::uint8_t* data, unsigned length, const bool* secret = nullptr);
    void Received(const std::uint8_t* data, unsigned length, const bool* secret = nullptr);

    // $TOLVARIN_TRACE, or empty.
    static QString PathFromEnvironment();

private:
    void Bytes(const char* direction, const std::uint8_t* data, unsigned length, const bool* secret);
    void Line(const QByteArray& text);

    QFile m_file;
};
