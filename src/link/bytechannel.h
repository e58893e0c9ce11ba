#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "linktiming.h"
#include "portname.h"

class QIODevice;
class CLinkTrace;
class CPortClaim;

// Where a link's bytes go instead of a serial port: every open of the link
// (the first one and the reopen after a fast write gave up) takes a new device
// from it, open and never null. The link uses only the device's blocking calls
// (write, waitForBytesWritten, waitForReadyRead, getChar, read), so a device in
// memory can stand in for the unit without a terminal or any real waiting.
using LinkChannel = std::function<std::unique_ptr<QIODevice>()>;

// The bytes to and from the unit: the port (or a channel's device) and the
// trace of everything that crosses it. It knows nothing of the protocol; the
// only thing it is told is whether the bytes in flight are secret.
class CByteChannel {
public:
    // timing must outlive the channel.
    CByteChannel(const SERIALPORT& port, const LINKTIMING& timing, CLinkTrace* trace, LinkChannel channel);
    ~CByteChannel();

    CByteChannel(const CByteChannel&) = delete;
    CByteChannel& operator=(const CByteChannel&) = delete;

    // Opens the port, or takes the next device of the channel; false with
    // Failure() telling why. Whatever the driver held from an earlier
    // connection is dropped.
    bool Open();
    void Close();
    bool IsOpen() const;
    const SERIALPORT& Port() const { return m_port; }
    // Why the port could not be opened (German, one line); empty once it opened.
    const QString& Failure() const { return m_failure; }
    // Why the channel is of no use now: a device that closed itself (a network
    // connection that dropped) says why; else Failure().
    QString Unusable() const;
    CLinkTrace* Trace() const { return m_trace; }

    bool Send(const std::uint8_t* data, unsigned length);
    bool ReadOneByte(std::uint8_t& byte, int timeoutMs);
    // One burst: bytes until the line has been quiet for a while or the buffer
    // is full; count: bytes of this burst already in buffer. Below capacity a
    // zero byte follows the stored ones. Not traced.
    unsigned ReadBurst(std::uint8_t* buffer, unsigned capacity, unsigned count = 0);
    // Up to count bytes, waiting at most timeoutMs for all of them together. Not traced.
    unsigned ReadReply(std::uint8_t* buffer, unsigned count, int timeoutMs);
    bool InputPending() const;
    // True as soon as input is there, waiting at most timeoutMs for it. Not read.
    bool WaitForInput(int timeoutMs);
    void TraceReceived(const std::uint8_t* data, unsigned length);

    // A PIN pair in flight: the trace hides its data byte and the whole reply.
    void SetSecret(bool secret) { m_secret = secret; }
    // When the last byte went out; the unit's session timeout runs from there.
    const std::optional<std::chrono::steady_clock::time_point>& LastSent() const { return m_lastSent; }

private:
    bool OpenPort();

    SERIALPORT m_port;
    const LINKTIMING& m_timing;
    CLinkTrace* m_trace;
    LinkChannel m_channel;  // empty: the serial port itself
    std::unique_ptr<QIODevice> m_device;
    // Taken at the first opening of a port and kept across reopenings, so that
    // no other transfer slips in between.
    std::unique_ptr<CPortClaim> m_claim;
    QString m_failure;
    bool m_secret = false;
    std::optional<std::chrono::steady_clock::time_point> m_lastSent;
};
