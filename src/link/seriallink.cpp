#include "seriallink.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

#include "configimage.h"
#include "linkmessages.h"
#include "linktrace.h"
#include "netchannel.h"
#include "netport.h"
#include "portclaim.h"
#include "portpath.h"
#include "portprobe.h"
#ifdef Q_OS_WIN
#include "win32serialchannel.h"
#endif

CTransferObserver::~CTransferObserver() = default;
void CTransferObserver::SetStatus(const QString&) {}
void CTransferObserver::SetRange(int, int) {}
void CTransferObserver::SetPosition(int) {}
void CTransferObserver::Finished(bool, const QString&) {}
bool CTransferObserver::CancelRequested() { return false; }
void CTransferObserver::SetCancellable(bool) {}
void CTransferObserver::CancelDeclined(const QString&) {}

bool IsSecretOffset(unsigned offset)
{
    const int index = CConfigImage::FindParam(PinParamId);
    if (index < 0)
        return false;
    const PARAMDEF& pin = ParamTable[index];
    return offset >= unsigned(pin.offset) && offset < unsigned(pin.offset + pin.size);
}

namespace {

// A token counts only when it lies wholly within the received bytes.
bool TokenAt(const std::uint8_t* data, unsigned length, unsigned position, const char* token)
{
    const std::size_t size = std::strlen(token);
    return position + size <= length && std::memcmp(data + position, token, size) == 0;
}

}  // namespace

CSerialLink::CSerialLink(int portIndex, const LINKTIMING& timing, CLinkTrace* trace)
    : CSerialLink(PortFromIndex(portIndex), timing, trace)
{
}

CSerialLink::CSerialLink(const SERIALPORT& port, const LINKTIMING& timing, CLinkTrace* trace)
    : m_portName(port), m_timing(timing), m_trace(trace)
{
    Open();
}

CSerialLink::CSerialLink(const SERIALPORT& port, const LINKTIMING& timing, const std::function<bool()>& stop)
    : m_portName(port), m_timing(timing), m_trace(nullptr)
{
    Open(stop);
}

CSerialLink::CSerialLink(const SERIALPORT& port, LinkChannel channel, const LINKTIMING& timing)
    : m_portName(port), m_timing(timing), m_trace(nullptr), m_channel(std::move(channel))
{
    Open();
}

CSerialLink::~CSerialLink()
{
    ClosePort();
}

bool CSerialLink::Pause(const std::function<bool()>& stop)
{
    const bool untilGreeting = m_timing.greetingEndsPause && m_port;
    if (!stop && !untilGreeting) {
        QThread::msleep(static_cast<unsigned long>(m_timing.openPause));
        return true;
    }
    QElapsedTimer timer;
    timer.start();
    for (qint64 left = m_timing.openPause; left > 0; left = m_timing.openPause - timer.elapsed()) {
        if (stop && stop())
            return false;
        const int slice = int(std::min<qint64>(left, PAUSE_SLICE_MS));
        if (!untilGreeting)
            QThread::msleep(static_cast<unsigned long>(slice));
        else if (m_port->bytesAvailable() > 0 || m_port->waitForReadyRead(slice))
            break;  // the rest of the greeting is the burst read next
    }
    return !stop || !stop();
}

void CSerialLink::Open(const std::function<bool()>& stop)
{
    m_noGreeting = false;
    if (m_trace)
        m_trace->Note(QStringLiteral("Öffne %1 (%2)").arg(m_portName.name, m_portName.device));
    if (m_channel) {
        m_port = m_channel();
        AwaitGreeting(stop);
        return;
    }
    if (!m_claim) {
        m_openFailure = UnusablePortReason(m_portName);
        if (m_openFailure.isEmpty()) {
            auto claim = std::make_unique<CPortClaim>(m_portName);
            if (claim->Held())
                m_claim = std::move(claim);
            else
                m_openFailure = claim->Refusal();
        }
        if (!m_claim) {
            if (m_trace)
                m_trace->Note(m_openFailure);
            return;
        }
    }
    if (IsNetworkPortName(m_portName.device)) {
        m_port = OpenNetworkChannel(m_portName.device, m_openFailure);
        if (!m_port) {
            if (m_trace)
                m_trace->Note(m_openFailure);
            return;
        }
        AwaitGreeting(stop);
        return;
    }
#ifdef Q_OS_WIN
    PORTDIAGNOSIS diagnosis;
    m_port = CWin32SerialChannel::Open(m_portName.device, m_timing, diagnosis);
    if (!m_port) {
        m_openFailure = PortDiagnosisText(m_portName, diagnosis);
        if (m_trace)
            m_trace->Note(m_openFailure);
        return;
    }
    AwaitGreeting(stop);
#else
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(OpenablePortName(m_portName.device));
    port->setBaudRate(4800);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::TwoStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        m_openFailure =
            PortDiagnosisText(m_portName, DiagnoseOpenFailure(port->error(), m_portName.device, port->errorString()));
        if (m_trace)
            m_trace->Note(m_openFailure);
        return;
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
    m_port = std::move(port);
    AwaitGreeting(stop);
#endif
}

void CSerialLink::AwaitGreeting(const std::function<bool()>& stop)
{
    if (!Pause(stop)) {
        ClosePort();
        return;
    }
    std::uint8_t greeting[GREETING_BUFFER];
    const unsigned count = ReadBytes(greeting, sizeof greeting);
    static const char expected[] = "ok\r";
    bool greeted = count >= 3;
    for (unsigned i = 0; greeted && i < 3; ++i)
        greeted = std::tolower(greeting[i]) == expected[i];
    if (!greeted) {
        if (m_trace)
            m_trace->Note(QStringLiteral("Keine Begrüßung vom Gerät"));
        ClosePort();
        m_noGreeting = true;
    }
}

QString CSerialLink::PortFailure() const
{
    if (m_noGreeting)
        return LinkText(MSG_NO_GREETING).arg(PortDisplayName(m_portName));
    // A device that closed itself (a network connection that dropped) says why.
    if (m_port && !m_port->isOpen())
        return m_port->errorString();
    return m_openFailure;
}

bool CSerialLink::RecoverSession()
{
    using Clock = std::chrono::steady_clock;
    for (int attempt = 0; attempt < SESSION_RETRIES && !IsOpen() && m_noGreeting; ++attempt) {
        // A unit still in the session of an earlier connection does not greet;
        // it drops that session once nothing has come for its timeout. Our own
        // last byte is the latest it can have had; without one (a new
        // program) the whole timeout from now.
        const Clock::time_point from = attempt == 0 && m_lastSent ? *m_lastSent : Clock::now();
        const Clock::time_point until = from + std::chrono::milliseconds(m_timing.sessionTimeout + m_timing.reopenPause);
        if (m_trace)
            m_trace->Note(QStringLiteral("Warte das Sitzungsende des Geräts ab (%1 ms)")
                              .arg(std::max<qint64>(0, std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count())));
        if (m_observer)
            m_observer->SetStatus(LinkText(STATUS_WAITING));
        while (Clock::now() < until) {
            if (PollCancel())
                return false;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(left, 1, PAUSE_SLICE_MS)));
        }
        if (PollCancel())
            return false;
        Open();
    }
    return IsOpen();
}

bool CSerialLink::IsOpen() const
{
    return m_port && m_port->isOpen();
}

void CSerialLink::ClosePort()
{
    if (!m_port)
        return;
    m_port->close();
    m_port.reset();
    if (m_trace)
        m_trace->Note(QStringLiteral("Schnittstelle geschlossen"));
}

bool CSerialLink::Send(const std::uint8_t* data, unsigned length)
{
    if (m_trace) {
        // The data byte of a PIN pair, whatever its value.
        const bool secret[2] = {m_secret && length == 2 && data[1] == 0x0d, false};
        m_trace->Sent(data, length, length == 2 ? secret : nullptr);
    }
    m_lastSent = std::chrono::steady_clock::now();
    if (!IsOpen())
        return false;
    if (m_port->write(reinterpret_cast<const char*>(data), length) != qint64(length))
        return false;
    // One bound for the whole transmission, also when the driver takes it in parts.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() +
        std::chrono::milliseconds(m_timing.writeTotalTimeoutMultiplier * int(length) + m_timing.writeTotalTimeoutConstant);
    while (m_port->bytesToWrite() > 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || !m_port->waitForBytesWritten(int(left)))
            return false;
    }
    return true;
}

bool CSerialLink::WriteBytes(const void* data, unsigned length)
{
    return Send(static_cast<const std::uint8_t*>(data), length);
}

bool CSerialLink::ReadOneByte(std::uint8_t& byte, int timeoutMs)
{
    if (!IsOpen())
        return false;
    if (m_port->bytesAvailable() == 0 && !m_port->waitForReadyRead(timeoutMs))
        return false;
    char c = 0;
    if (!m_port->getChar(&c))
        return false;
    byte = static_cast<std::uint8_t>(c);
    return true;
}

unsigned CSerialLink::ReadBurst(std::uint8_t* buffer, unsigned capacity, unsigned count)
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

unsigned CSerialLink::ReadReply(std::uint8_t* buffer, unsigned count, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    unsigned got = 0;
    while (got < count && IsOpen()) {
        if (m_port->bytesAvailable() == 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || !m_port->waitForReadyRead(int(left)))
                break;
        }
        const qint64 n = m_port->read(reinterpret_cast<char*>(buffer + got), qint64(count - got));
        // A port that reports input and gives none (in an error state, hung
        // up) would answer every further wait at once: the wait is over.
        if (n <= 0)
            break;
        got += unsigned(n);
    }
    return got;
}

bool CSerialLink::InputPending() const
{
    return IsOpen() && m_port->bytesAvailable() > 0;
}

void CSerialLink::TraceReceived(const std::uint8_t* data, unsigned length)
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

unsigned CSerialLink::ReadBytes(void* buffer, unsigned capacity)
{
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    const unsigned count = ReadBurst(bytes, capacity);
    TraceReceived(bytes, count);
    return count;
}

bool CSerialLink::PollCancel()
{
    if (m_cancelled || !m_observer || !m_observer->CancelRequested())
        return m_cancelled;
    if (m_committed) {
        m_cancelDeclined = true;
        return false;
    }
    m_cancelled = true;
    ClosePort();
    return true;
}

bool CSerialLink::SendCommand(const char* text)
{
    return SendCommand(reinterpret_cast<const std::uint8_t*>(text), unsigned(std::strlen(text)));
}

bool CSerialLink::SendCommand(const std::uint8_t* data, unsigned length)
{
    WriteBytes(data, length);
    bool confirmed = false;
    int budget = COMMAND_BURSTS;
    int resends = 0;
    std::uint8_t reply[REPLY_BUFFER];
    do {
        if (PollCancel())
            return false;
        const unsigned count = ReadBytes(reply, sizeof reply);
        for (unsigned position = 0; position < count; ++position) {
            if (TokenAt(reply, count, position, "syntax error\r")) {
                if (resends == MAX_RESENDS)
                    return false;
                ++resends;
                WriteBytes(data, length);
                budget = COMMAND_BURSTS;
                break;
            }
            if (TokenAt(reply, count, position, "ok\r")) {
                confirmed = true;
                budget = 0;
                break;
            }
        }
    } while (--budget > 0);
    return confirmed;
}

bool CSerialLink::SendCommandNoAck(const char* text)
{
    return SendCommandNoAck(reinterpret_cast<const std::uint8_t*>(text), unsigned(std::strlen(text)));
}

bool CSerialLink::SendCommandNoAck(const std::uint8_t* data, unsigned length)
{
    WriteBytes(data, length);
    std::uint8_t reply[REPLY_BUFFER];
    unsigned count = 0;
    for (int burst = 0; burst < NOACK_BURSTS && count == 0; ++burst) {
        if (PollCancel())
            return false;
        count = ReadBytes(reply, sizeof reply);
    }
    for (unsigned position = 0; position < count; ++position) {
        if (TokenAt(reply, count, position, "syntax error\r")) {
            WriteBytes(data, length);
            break;
        }
    }
    return false;
}

bool CSerialLink::Finish(bool success, const QString& message)
{
    m_secret = false;
    if (m_trace)
        m_trace->Note(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed());
    if (m_observer)
        m_observer->Finished(success, message);
    m_observer = nullptr;
    return success;
}

bool CSerialLink::FinishFailed(const QString& message)
{
    if (m_cancelled)
        return FinishCancelled();
    // The cause first, the program's own words after it.
    const QString reason = PortFailure();
    return Finish(false, reason.isEmpty() ? message : reason + QLatin1Char('\n') + message);
}

bool CSerialLink::FinishCancelled()
{
    ClosePort();
    return Finish(false, LinkText(MSG_CANCELLED));
}
