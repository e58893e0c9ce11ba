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
#include "portprobe.h"

CTransferObserver::~CTransferObserver() = default;
void CTransferObserver::SetStatus(const QString&) {}
void CTransferObserver::SetRange(int, int) {}
void CTransferObserver::SetPosition(int) {}
void CTransferObserver::Finished(bool, const QString&) {}
bool CTransferObserver::CancelRequested() { return false; }

bool IsSecretOffset(unsigned offset)
{
    const int index = CConfigImage::FindParam(PinParamId);
    if (index < 0)
        return false;
    const PARAMDEF& pin = ParamTable[index];
    return offset >= unsigned(pin.offset) && offset < unsigned(pin.offset + pin.size);
}

namespace {

QString OpenFailureText(const SERIALPORT& port, QSerialPort::SerialPortError error, const QString& detail)
{
    const QString where = PortDisplayName(port);
    switch (AccessFromOpenError(error, port.device)) {
    case PortAccess::Missing:
        return QCoreApplication::translate("LinkMessages", "Die Schnittstelle %1 ist nicht vorhanden.").arg(where);
    case PortAccess::Busy:
        return QCoreApplication::translate("LinkMessages", "Die Schnittstelle %1 wird von einem anderen Programm benutzt.").arg(where);
    case PortAccess::Forbidden:
        return QCoreApplication::translate("LinkMessages", "Keine Berechtigung für die Schnittstelle %1: Der Benutzer muss zur Gruppe \"dialout\" "
                              "gehören (sudo usermod -aG dialout BENUTZER, danach neu anmelden).")
            .arg(where);
    default:
        return QCoreApplication::translate("LinkMessages", "Die Schnittstelle %1 kann nicht geöffnet werden (%2).").arg(where, detail);
    }
}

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
    if (!stop) {
        QThread::msleep(static_cast<unsigned long>(m_timing.openPause));
        return true;
    }
    QElapsedTimer timer;
    timer.start();
    for (qint64 left = m_timing.openPause; left > 0; left = m_timing.openPause - timer.elapsed()) {
        if (stop())
            return false;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, PAUSE_SLICE_MS)));
    }
    return !stop();
}

void CSerialLink::Open(const std::function<bool()>& stop)
{
    if (m_trace)
        m_trace->Note(QStringLiteral("Öffne %1 (%2)").arg(m_portName.name, m_portName.device));
    if (m_channel) {
        m_port = m_channel();
        AwaitGreeting(stop);
        return;
    }
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(m_portName.device);
    port->setBaudRate(4800);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::TwoStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        m_openFailure = OpenFailureText(m_portName, port->error(), port->errorString());
        if (m_trace)
            m_trace->Note(m_openFailure);
        return;
    }
    // A pseudo-terminal or a three-wire adapter has no modem lines; the unit
    // does not need them, so their failure is no failure of the open.
    port->setDataTerminalReady(true);
    port->setRequestToSend(false);
    port->clearError();
    m_port = std::move(port);
    AwaitGreeting(stop);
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
    }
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
        bool secret[REPLY_BUFFER] = {};
        for (unsigned i = 0; i < length && i < REPLY_BUFFER; ++i)
            secret[i] = m_secret && data[i] == *m_secret;
        m_trace->Sent(data, length, length <= REPLY_BUFFER ? secret : nullptr);
    }
    if (!IsOpen())
        return false;
    if (m_port->write(reinterpret_cast<const char*>(data), length) != qint64(length))
        return false;
    const int timeout = m_timing.writeTotalTimeoutMultiplier * int(length) + m_timing.writeTotalTimeoutConstant;
    while (m_port->bytesToWrite() > 0) {
        if (!m_port->waitForBytesWritten(timeout))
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
        if (n < 0)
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
    bool secret[GREETING_BUFFER] = {};
    for (unsigned i = 0; i < length && i < GREETING_BUFFER; ++i)
        secret[i] = m_secret && data[i] == *m_secret;
    m_trace->Received(data, length, length <= GREETING_BUFFER ? secret : nullptr);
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
    if (!m_cancelled && m_observer && m_observer->CancelRequested()) {
        m_cancelled = true;
        ClosePort();
    }
    return m_cancelled;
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
    m_secret.reset();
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
    QString text = message;
    if (!m_openFailure.isEmpty()) {
        if (!text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        text += m_openFailure;
    }
    return Finish(false, text);
}

bool CSerialLink::FinishCancelled()
{
    ClosePort();
    return Finish(false, LinkText(MSG_CANCELLED));
}
