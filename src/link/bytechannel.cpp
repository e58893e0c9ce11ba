#include "bytechannel.h"

#include <QSerialPort>

#include <algorithm>
#include <cstring>

#include "linktoken.h"
#include "linktrace.h"
#include "netchannel.h"
#include "netport.h"
#include "portclaim.h"
#include "portdiagnosis.h"
#include "portpath.h"
#ifdef Q_OS_WIN
#include "win32serialchannel.h"
#endif

CByteChannel::CByteChannel(const SERIALPORT& port, const LINKTIMING& timing, CLinkTrace* trace, LinkChannel channel)
    : m_port(port), m_timing(timing), m_trace(trace), m_channel(std::move(channel))
{
}

CByteChannel::~CByteChannel() = default;

bool CByteChannel::Open()
{
    if (m_trace)
        m_trace->Note(QStringLiteral("Öffne %1 (%2)").arg(m_port.name, m_port.device));
    if (m_channel) {
        m_device = m_channel();
        return true;
    }
    if (!m_claim) {
        m_failure = UnusablePortReason(m_port);
        if (m_failure.isEmpty()) {
            auto claim = std::make_unique<CPortClaim>(m_port);
            if (claim->Held())
                m_claim = std::move(claim);
            else
                m_failure = claim->Refusal();
        }
        if (!m_claim) {
            if (m_trace)
                m_trace->Note(m_failure);
            return false;
        }
    }
    return OpenPort();
}

bool CByteChannel::OpenPort()
{
    if (IsNetworkPortName(m_port.device)) {
        m_device = OpenNetworkChannel(m_port.device, m_failure);
        if (!m_device) {
            if (m_trace)
                m_trace->Note(m_failure);
            return false;
        }
        return true;
    }
#ifdef Q_OS_WIN
    PORTDIAGNOSIS diagnosis;
    m_device = CWin32SerialChannel::Open(m_port.device, m_timing, diagnosis);
    if (!m_device) {
        m_failure = PortDiagnosisText(m_port, diagnosis);
        if (m_trace)
            m_trace->Note(m_failure);
        return false;
    }
    return true;
#else
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(OpenablePortName(m_port.device));
    port->setBaudRate(4800);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::TwoStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        m_failure = PortDiagnosisText(m_port, DiagnoseOpenFailure(port->error(), m_port.device, port->errorString()));
        if (m_trace)
            m_trace->Note(m_failure);
        return false;
    }
    // A pseudo-terminal or a three-wire adapter has no modem lines; the unit
    // does not need them, so their failure is no failure of the open.
    port->setDataTerminalReady(true);
    port->setRequestToSend(false);
    // The unit greets only after this opening: whatever waits in the driver
    // now is left over from an earlier connection (a cancelled transfer's
    // replies, which the unit sent on until it noticed the end) and would
    // spoil the greeting.
    if (port->waitForReadyRead(0) || port->bytesAvailable() > 0) {
        const QByteArray stale = port->readAll();
        if (m_trace && !stale.isEmpty()) {
            m_trace->Received(reinterpret_cast<const std::uint8_t*>(stale.constData()), unsigned(stale.size()));
            m_trace->Note(QStringLiteral("Reste einer früheren Verbindung verworfen"));
        }
    }
    port->clear(QSerialPort::Input);
    port->clearError();
    m_device = std::move(port);
    return true;
#endif
}

bool CByteChannel::IsOpen() const
{
    return m_device && m_device->isOpen();
}

void CByteChannel::Close()
{
    if (!m_device)
        return;
    m_device->close();
    m_device.reset();
    if (m_trace)
        m_trace->Note(QStringLiteral("Schnittstelle geschlossen"));
}

bool CByteChannel::Send(const std::uint8_t* data, unsigned length)
{
    if (m_trace) {
        // The data byte of a PIN pair, whatever its value.
        const bool secret[2] = {m_secret && length == 2 && data[1] == 0x0d, false};
        m_trace->Sent(data, length, length == 2 ? secret : nullptr);
    }
    m_lastSent = std::chrono::steady_clock::now();
    if (!IsOpen())
        return false;
    if (m_device->write(reinterpret_cast<const char*>(data), length) != qint64(length))
        return false;
    // One bound for the whole transmission, also when the driver takes it in parts.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() +
        std::chrono::milliseconds(m_timing.writeTotalTimeoutMultiplier * int(length) + m_timing.writeTotalTimeoutConstant);
    while (m_device->bytesToWrite() > 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || !m_device->waitForBytesWritten(int(left)))
            return false;
    }
    return true;
}

bool CByteChannel::ReadOneByte(std::uint8_t& byte, int timeoutMs)
{
    if (!IsOpen())
        return false;
    if (m_device->bytesAvailable() == 0 && !m_device->waitForReadyRead(timeoutMs))
        return false;
    char c = 0;
    if (!m_device->getChar(&c))
        return false;
    byte = static_cast<std::uint8_t>(c);
    return true;
}

unsigned CByteChannel::ReadBurst(std::uint8_t* buffer, unsigned capacity, unsigned count)
{
    // Bytes already in the burst count as if the last of them had just come.
    int attempts = count > 0 ? BURST_ATTEMPTS_AFTER_BYTE - 1 : BURST_ATTEMPTS_IDLE;
    while (attempts > 0 && count < capacity) {
        std::uint8_t byte = 0;
        if (ReadOneByte(byte, count > 0 ? m_timing.burstEndTimeout : m_timing.readTotalTimeout)) {
            attempts = BURST_ATTEMPTS_AFTER_BYTE;
            buffer[count++] = byte;
            if (count == capacity)
                return count;
        }
        --attempts;
    }
    if (count < capacity)
        buffer[count] = 0;
    return count;
}

unsigned CByteChannel::ReadReply(std::uint8_t* buffer, unsigned count, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    unsigned got = 0;
    while (got < count && IsOpen()) {
        if (m_device->bytesAvailable() == 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || !m_device->waitForReadyRead(int(left)))
                break;
        }
        const qint64 n = m_device->read(reinterpret_cast<char*>(buffer + got), qint64(count - got));
        // A port that reports input and gives none (in an error state, hung
        // up) would answer every further wait at once: the wait is over.
        if (n <= 0)
            break;
        got += unsigned(n);
    }
    return got;
}

QString CByteChannel::Unusable() const
{
    if (m_device && !m_device->isOpen())
        return m_device->errorString();
    return m_failure;
}

bool CByteChannel::WaitForInput(int timeoutMs)
{
    return m_device && (m_device->bytesAvailable() > 0 || m_device->waitForReadyRead(timeoutMs));
}

bool CByteChannel::InputPending() const
{
    return IsOpen() && m_device->bytesAvailable() > 0;
}

void CByteChannel::TraceReceived(const std::uint8_t* data, unsigned length)
{
    if (!m_trace)
        return;
    if (!m_secret) {
        m_trace->Received(data, length);
        return;
    }
    // The reply to a PIN pair: its echo may be wrong in any way (a bit
    // flipped, behind other bytes, alone), so every byte is hidden except
    // the unit's own words and the CR that ends a pair.
    const std::unique_ptr<bool[]> flags(new bool[length]);
    bool* const secret = flags.get();
    std::fill(secret, secret + length, true);
    for (unsigned position = 0; position < length; ++position) {
        bool token = false;
        for (const char* word : {"ok\r", "syntax error\r", "open timeout\r", "verify error\r", "packet timeout"}) {
            if (TokenAt(data, length, position, word)) {
                const unsigned size = unsigned(std::strlen(word));
                std::fill(secret + position, secret + position + size, false);
                position += size - 1;
                token = true;
                break;
            }
        }
        if (!token && position + 1 < length && data[position + 1] == 0x0d)
            secret[++position] = false;
    }
    m_trace->Received(data, length, secret);
}
