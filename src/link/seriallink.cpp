/*
 * Opens the line to the unit, checks its greeting and carries commands and their replies for one
 * transfer. An opening pauses, reads one burst and keeps the port only if that burst starts with
 * "ok\r"; otherwise m_noGreeting lets RecoverSession wait and open again. During a transfer the
 * waits and command loops ask PollCancel, which closes the port on a cancel until the write is
 * committed. The finishing methods all end in Finish, which reports the result and then lets go of
 * the observer.
 */
#include "seriallink.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

#include "configimage.h"
#include "linkmessages.h"
#include "linktoken.h"
#include "linktrace.h"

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
    // Half-open range: a parameter at offset 100 with size 4 covers 100 to 103, and 104 is
    // outside.
    return offset >= unsigned(pin.offset) && offset < unsigned(pin.offset + pin.size);
}

CSerialLink::CSerialLink(int portIndex, const LINKTIMING& timing, CLinkTrace* trace)
    : CSerialLink(PortFromIndex(portIndex), timing, trace)
{
}

// m_bytes is built from the member m_timing, not from the parameter, so m_timing must stay
// declared before m_bytes.
CSerialLink::CSerialLink(const SERIALPORT& port, const LINKTIMING& timing, CLinkTrace* trace)
    : m_timing(timing), m_trace(trace), m_bytes(port, m_timing, trace, {})
{
    Open();
}

CSerialLink::CSerialLink(const SERIALPORT& port, const LINKTIMING& timing, const std::function<bool()>& stop)
    : m_timing(timing), m_trace(nullptr), m_bytes(port, m_timing, nullptr, {})
{
    Open(stop);
}

CSerialLink::CSerialLink(const SERIALPORT& port, LinkChannel channel, const LINKTIMING& timing)
    : m_timing(timing), m_trace(nullptr), m_bytes(port, m_timing, nullptr, std::move(channel))
{
    Open();
}

CSerialLink::~CSerialLink()
{
    ClosePort();
}

bool CSerialLink::Pause(const std::function<bool()>& stop)
{
    // The wait can end on incoming bytes only if the timing allows it and the port is open;
    // without that and without stop, one plain sleep is enough.
    const bool untilGreeting = m_timing.greetingEndsPause && m_bytes.IsOpen();
    if (!stop && !untilGreeting) {
        QThread::msleep(static_cast<unsigned long>(m_timing.openPause));
        return true;
    }
    QElapsedTimer timer;
    timer.start();
    // The rest is taken from the timer each round, so slices that oversleep don't add up: of 500
    // ms with 120 ms gone, 380 ms are left.
    for (qint64 left = m_timing.openPause; left > 0; left = m_timing.openPause - timer.elapsed()) {
        if (stop && stop())
            return false;
        const int slice = int(std::min<qint64>(left, PAUSE_SLICE_MS));
        if (!untilGreeting)
            QThread::msleep(static_cast<unsigned long>(slice));
        else if (m_bytes.WaitForInput(slice))
            break;  // the rest of the greeting is the burst read next
    }
    // Asks once more, since a stop may have come during the last slice or just as the greeting
    // arrived.
    return !stop || !stop();
}

void CSerialLink::Open(const std::function<bool()>& stop)
{
    // Cleared first, so that a port that fails to open now isn't reported as a silent unit from an
    // earlier attempt.
    m_noGreeting = false;
    if (m_bytes.Open())
        AwaitGreeting(stop);
}

void CSerialLink::AwaitGreeting(const std::function<bool()>& stop)
{
    // A stopped pause leaves m_noGreeting false: nothing was read, so the unit isn't blamed and
    // RecoverSession has no reason to retry.
    if (!Pause(stop)) {
        ClosePort();
        return;
    }
    std::uint8_t greeting[GREETING_BUFFER];
    const unsigned count = ReadBytes(greeting, sizeof greeting);
    static const char expected[] = "ok\r";
    // Only the first three bytes count, in either case: "OK\r" followed by more text passes, a
    // burst of two bytes doesn't.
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
        return LinkText(MSG_NO_GREETING).arg(PortDisplayName(m_bytes.Port()));
    return m_bytes.Unusable();
}

bool CSerialLink::RecoverSession()
{
    using Clock = std::chrono::steady_clock;
    // Goes on only while the unit's silence is the cause; a port that can't be opened clears
    // m_noGreeting in Open and ends the loop.
    for (int attempt = 0; attempt < SESSION_RETRIES && !IsOpen() && m_noGreeting; ++attempt) {
        // A unit still in the session of an earlier connection does not greet;
        // it drops that session once nothing has come for its timeout. Our own
        // last byte is the latest it can have had; without one (a new
        // program) the whole timeout from now.
        const Clock::time_point from = attempt == 0 && m_bytes.LastSent() ? *m_bytes.LastSent() : Clock::now();
        // If the last byte went out 2 s ago and both times add up to 10 s, 8 s remain.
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
            // Rounded up and at least 1 ms, so the loop doesn't spin at the end; the upper bound
            // keeps a cancel from waiting longer than a slice.
            QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(left, 1, PAUSE_SLICE_MS)));
        }
        // The end may already have passed, and then the loop above never asked; a cancel must
        // still prevent the new opening.
        if (PollCancel())
            return false;
        Open();
    }
    return IsOpen();
}

bool CSerialLink::IsOpen() const
{
    return m_bytes.IsOpen();
}

void CSerialLink::ClosePort()
{
    m_bytes.Close();
}

bool CSerialLink::WriteBytes(const void* data, unsigned length)
{
    return m_bytes.Send(static_cast<const std::uint8_t*>(data), length);
}

unsigned CSerialLink::ReadBytes(void* buffer, unsigned capacity)
{
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    const unsigned count = m_bytes.ReadBurst(bytes, capacity);
    m_bytes.TraceReceived(bytes, count);
    return count;
}

// Once true it stays true without asking the observer again. With no observer set, nobody can
// cancel.
bool CSerialLink::PollCancel()
{
    if (m_cancelled || !m_observer || !m_observer->CancelRequested())
        return m_cancelled;
    // The request is only noted and the port stays open, so that the committed write can run to
    // its end.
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

// Looks for a token at every position of a burst, so an echo ahead of the reply is skipped; the
// first token found decides.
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
                // The command goes out at most MAX_RESENDS + 1 times; the next syntax error ends
                // it as unconfirmed.
                if (resends == MAX_RESENDS)
                    return false;
                ++resends;
                WriteBytes(data, length);
                // The loop's own decrement follows, which leaves COMMAND_BURSTS - 1 reads for the
                // resent command.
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
    // Empty bursts are passed over, up to NOACK_BURSTS; the first one with bytes is the only one
    // examined.
    for (int burst = 0; burst < NOACK_BURSTS && count == 0; ++burst) {
        if (PollCancel())
            return false;
        count = ReadBytes(reply, sizeof reply);
    }
    for (unsigned position = 0; position < count; ++position) {
        if (TokenAt(reply, count, position, "syntax error\r")) {
            // Sent again just once, and the reply to it isn't read here.
            WriteBytes(data, length);
            break;
        }
    }
    return false;
}

bool CSerialLink::Finish(bool success, const QString& message)
{
    m_bytes.SetSecret(false);
    // Line breaks become spaces, so the closing note stays on one line of the trace.
    if (m_trace)
        m_trace->Note(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed());
    if (m_observer)
        m_observer->Finished(success, message);
    // The observer belongs to the caller and is used only up to this report; afterwards PollCancel
    // has nobody to ask.
    m_observer = nullptr;
    return success;
}

bool CSerialLink::FinishFailed(const QString& message)
{
    // A cancel has closed the port, so the failure that follows from it must be reported as the
    // cancel.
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
