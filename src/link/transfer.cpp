// The two transfers of the whole configuration over a CSerialLink.
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

#include "linkmessages.h"
#include "linktoken.h"
#include "linktrace.h"
#include "seriallink.h"

namespace {

constexpr std::uint8_t CR = 0x0d;

// What one burst of the read holds, in order. A token other than "ok\r" or
// "packet timeout" ends the burst's scan.
struct ReadEvent {
    enum Kind { OpenTimeout, SyntaxError, PacketTimeout, VerifyError, Pair } kind;
    std::uint8_t byte = 0;  // of a pair
    unsigned position = 0;  // of a pair's data byte in the burst
};

std::vector<ReadEvent> ParseReadBurst(const std::uint8_t* burst, unsigned length)
{
    std::vector<ReadEvent> events;
    for (unsigned position = 0; position < length; ++position) {
        if (TokenAt(burst, length, position, "open timeout\r"))
            return events.push_back({ReadEvent::OpenTimeout}), events;
        if (TokenAt(burst, length, position, "syntax error\r"))
            return events.push_back({ReadEvent::SyntaxError}), events;
        if (TokenAt(burst, length, position, "packet timeout")) {
            // The unit sends the next pair only after a pause, so a pair behind
            // the token came after it: a program that read late gets both at
            // once, and losing the pair would end the read as incomplete.
            events.push_back({ReadEvent::PacketTimeout});
            position += sizeof "packet timeout" - 2;  // its last character, and its CR where one follows
            if (position + 1 < length && burst[position + 1] == CR)
                ++position;
            continue;
        }
        if (TokenAt(burst, length, position, "verify error\r"))
            return events.push_back({ReadEvent::VerifyError}), events;
        // The "k\r" of a confirmation is no data pair; what follows it is
        // scanned like any position, so that a token right behind it counts
        // (its tail is no data pair either).
        if (TokenAt(burst, length, position, "ok\r")) {
            position += 2;
            continue;
        }
        if (position + 1 < length && burst[position + 1] == CR) {
            events.push_back({ReadEvent::Pair, burst[position], position});
            // A pair's CR never starts the next pair, also when that pair's byte is a CR.
            ++position;
        }
    }
    return events;
}

}  // namespace

void CSerialLink::NoteFallback(const char* status, const char* reason)
{
    m_fast = false;
    if (m_trace)
        m_trace->Note(QStringLiteral("Schnelle Übertragung beendet (%1), weiter mit normaler Geschwindigkeit")
                          .arg(QString::fromUtf8(reason)));
    if (m_observer)
        m_observer->SetStatus(LinkText(status));
}

void CSerialLink::StartTransfer(CTransferObserver& observer)
{
    m_observer = &observer;
    m_cancelled = false;
    m_committed = false;
    m_cancelDeclined = false;
    m_declineReported = false;
    m_commandRetried = false;
    observer.SetCancellable(true);
}

void CSerialLink::ReportDeclinedCancel()
{
    if (!m_cancelDeclined || m_declineReported || !m_observer)
        return;
    m_declineReported = true;
    if (m_trace)
        m_trace->Note(QStringLiteral("Abbruch nach \"close\" abgelehnt: das Gerät übernimmt die Daten"));
    m_observer->CancelDeclined(LinkText(MSG_TAKING_OVER));
}

bool CSerialLink::WriteConfig(const std::uint8_t* data, unsigned length, CTransferObserver& observer)
{
    StartTransfer(observer);
    RecoverSession();
    if (m_fast) {
        if (const std::optional<bool> result = WritePass(data, length, true))
            return *result;
        // The unit has taken nothing yet: it keeps a write only from "close\r" on.
        // Ending the connection makes it drop the unfinished one, so that the
        // standard write below starts from a clean state and no byte reaches
        // the unit twice or not at all.
        ClosePort();
        QThread::msleep(static_cast<unsigned long>(m_timing.reopenPause));
        Open();
        // A unit that missed the end of the connection is still in the
        // unfinished write and does not greet until its session times out.
        RecoverSession();
    }
    return *WritePass(data, length, false);
}

namespace {

// The pair itself comes back first: the unit's echo.
bool IsEcho(const std::uint8_t* reply, unsigned count, const std::uint8_t* pair)
{
    return count >= 2 && reply[0] == pair[0] && reply[1] == pair[1];
}

void StartPass(CTransferObserver& observer, unsigned length)
{
    observer.SetStatus(LinkText(STATUS_STARTING));
    observer.SetRange(0, int(length));
    observer.SetPosition(0);
}

// Which of tokens comes first in data (-1: none); at one position the earlier
// one in the list wins.
int FirstToken(const std::uint8_t* data, unsigned length, std::initializer_list<const char*> tokens)
{
    for (unsigned position = 0; position < length; ++position) {
        int index = 0;
        for (const char* token : tokens) {
            if (TokenAt(data, length, position, token))
                return index;
            ++index;
        }
    }
    return -1;
}

}  // namespace

// One pass of the write as a machine of its phases: the command that opens
// the write, the data pairs, "close\r" with "activate\r", and the wait for
// the unit to take the data into use.
class CWritePass {
public:
    CWritePass(CSerialLink& link, const std::uint8_t* data, unsigned length, bool fast)
        : m_link(link), m_observer(*link.m_observer), m_data(data), m_length(length), m_fast(fast)
    {
    }

    std::optional<bool> Run()
    {
        StartPass(m_observer, m_length);
        for (Phase phase = Phase::Open; phase != Phase::Done;)
            phase = Step(phase);
        return m_result;
    }

private:
    enum class Phase { Open, Data, Close, Activate, Done };
    // How one data pair went: echoed, echoed late (fast mode ends), lost in
    // fast mode (the write starts again), or the pass is over (finished).
    enum class Pair { Echoed, Slowed, Restart, Ended };
    // What a wrong reply to a pair led to.
    enum class Repair { Resent, Corrected, Failed };

    // Each phase returns the next.
    Phase Step(Phase phase)
    {
        switch (phase) {
        case Phase::Open:
            return Open();
        case Phase::Data:
            return Data();
        case Phase::Close:
            return Close();
        case Phase::Activate:
            return Activate();
        case Phase::Done:
            break;
        }
        return Phase::Done;
    }

    Phase End(std::optional<bool> result)
    {
        m_result = result;
        return Phase::Done;
    }

    Phase Open()
    {
        bool opened = m_link.SendCommand("open_write\r");
        if (!opened && m_link.IsOpen() && !m_link.m_cancelled && !m_link.m_commandRetried) {
            m_link.m_commandRetried = true;
            // No fitting answer to the first command: a unit still in a session of
            // an earlier connection answers otherwise. Once more on a new one.
            m_link.ClosePort();
            m_link.m_noGreeting = true;
            if (m_link.RecoverSession())
                opened = m_link.SendCommand("open_write\r");
        }
        if (!opened)
            return End(m_link.FinishFailed(LinkText(MSG_OPEN_WRITE)));
        m_observer.SetStatus(LinkText(STATUS_WRITING));
        return Phase::Data;
    }

    Phase Data()
    {
        for (unsigned index = 0; index < m_length; ++index) {
            const std::uint8_t pair[2] = {m_data[index], CR};
            m_link.m_bytes.SetSecret(IsSecretOffset(index));
            m_link.WriteBytes(pair, 2);
            m_observer.SetPosition(int(index));
            const Pair outcome = m_fast ? FastPair(pair) : StandardPair(pair);
            m_link.m_bytes.SetSecret(false);
            switch (outcome) {
            case Pair::Echoed:
                break;
            case Pair::Slowed:
                m_fast = false;
                break;
            case Pair::Restart:
                return End(std::nullopt);
            case Pair::Ended:
                return End(false);
            }
        }
        return Phase::Close;
    }

    Pair CancelledPair()
    {
        m_link.FinishCancelled();
        return Pair::Ended;
    }

    Pair FailedPair(const char* message)
    {
        m_link.FinishFailed(LinkText(message));
        return Pair::Ended;
    }

    Pair FastPair(const std::uint8_t* pair)
    {
        if (m_link.PollCancel())
            return CancelledPair();
        std::uint8_t reply[REPLY_BUFFER];
        const unsigned count = m_link.m_bytes.ReadReply(reply, 2, m_link.m_timing.fastReplyTimeout);
        if (count == 2 && IsEcho(reply, count, pair) && !m_link.m_bytes.InputPending()) {
            m_link.m_bytes.TraceReceived(reply, count);
            return Pair::Echoed;
        }
        return FastMiss(pair, reply, count);
    }

    // The fast reply was not the echo alone.
    Pair FastMiss(const std::uint8_t* pair, std::uint8_t* reply, unsigned count)
    {
        // Nothing wrong yet, only late: wait on as the standard write
        // would, and go on at its timing if the echo comes.
        const bool late = count == 0 || (count == 1 && reply[0] == pair[0]);
        if (count > 0)
            count = m_link.m_bytes.ReadBurst(reply, REPLY_BUFFER, count);
        for (int tries = ECHO_TRIES; late && count == 0 && tries > 0; --tries) {
            if (m_link.PollCancel())
                return CancelledPair();
            count = m_link.m_bytes.ReadBurst(reply, REPLY_BUFFER);
        }
        m_link.m_bytes.TraceReceived(reply, count);
        m_link.m_bytes.SetSecret(false);
        if (late && IsEcho(reply, count, pair)) {
            m_link.NoteFallback(STATUS_FAST_FALLBACK, "Echo verspätet");
            return Pair::Slowed;
        }
        if (FirstToken(reply, count, {"syntax error\r", "open timeout\r"}) == 1)
            return FailedPair(MSG_OPEN_TIMEOUT);
        // A wrong echo, or none within the standard wait: the unit may
        // have missed a pair that went out early. Only a new start is safe.
        m_link.NoteFallback(STATUS_FAST_RESTART, count == 0 ? "keine Antwort" : "kein Echo");
        return Pair::Restart;
    }

    Pair StandardPair(const std::uint8_t* pair)
    {
        std::uint8_t reply[REPLY_BUFFER];
        int tries = ECHO_TRIES;
        int resends = 0;
        for (;;) {
            if (m_link.PollCancel())
                return CancelledPair();
            const unsigned count = m_link.ReadBytes(reply, sizeof reply);
            if (IsEcho(reply, count, pair))
                return Pair::Echoed;
            const Repair repair = count > 0 ? RepairPair(pair, reply, count, resends) : Repair::Corrected;
            if (repair == Repair::Failed)
                return Pair::Ended;
            if (repair == Repair::Resent)
                tries = ECHO_TRIES;
            if (--tries <= 0)
                return FailedPair(MSG_CONNECTION);
        }
    }

    Repair RepairPair(const std::uint8_t* pair, const std::uint8_t* reply, unsigned count, int& resends)
    {
        switch (FirstToken(reply, count, {"syntax error\r", "open timeout\r"})) {
        case 0:
            if (resends == MAX_RESENDS)
                return FailedPair(MSG_CONNECTION), Repair::Failed;
            ++resends;
            m_link.WriteBytes(pair, 2);
            return Repair::Resent;
        case 1:
            return FailedPair(MSG_OPEN_TIMEOUT), Repair::Failed;
        default:
            break;
        }
        if (!m_link.SendCommand("verify error\r")) {
            // reply[1] is the zero behind a one-byte reply.
            m_link.FinishFailed(QString::asprintf(LinkText(MSG_VERIFY_ERROR).toUtf8().constData(),
                                                  int(std::int8_t(pair[0])), int(std::int8_t(pair[1])), int(count),
                                                  int(std::int8_t(reply[0])), int(std::int8_t(reply[1]))));
            return Repair::Failed;
        }
        // The unit has dropped the byte it stored last: it gets the same one again.
        m_link.WriteBytes(pair, 2);
        return Repair::Corrected;
    }

    Phase Close()
    {
        // From "close\r" on the unit keeps the data and takes it into use
        // whatever the program does: a cancel no longer cancels anything.
        m_link.m_committed = true;
        m_observer.SetCancellable(false);
        if (!m_link.SendCommand("close\r"))
            return End(m_link.FinishFailed(LinkText(MSG_CONNECTION)));
        m_link.ReportDeclinedCancel();
        m_link.SendCommandNoAck("activate\r");
        if (m_link.m_cancelled)
            return End(m_link.FinishCancelled());
        return Phase::Activate;
    }

    Phase Activate()
    {
        m_observer.SetStatus(LinkText(STATUS_ACTIVATING));
        m_observer.SetRange(0, ACTIVATION_RANGE);
        m_observer.SetPosition(0);
        std::uint8_t reply[REPLY_BUFFER];
        int wait = ACTIVATION_WAIT;
        do {
            m_link.PollCancel();
            m_link.ReportDeclinedCancel();
            const unsigned count = m_link.ReadBytes(reply, sizeof reply);
            for (unsigned position = 0; position < count; ++position) {
                if (TokenAt(reply, count, position, "ok\r")) {
                    m_link.ClosePort();
                    return End(m_link.Finish(true, LinkText(MSG_WRITE_OK)));
                }
                const int value = std::int8_t(reply[position]);
                if (reply[position] == CR)
                    wait = ACTIVATION_WAIT;
                else if (value <= ACTIVATION_RANGE)
                    m_observer.SetPosition(std::max(value, 0));
            }
        } while (--wait > 0);
        return End(m_link.FinishFailed(LinkText(MSG_ACTIVATION_TIMEOUT)));
    }

    CSerialLink& m_link;
    CTransferObserver& m_observer;
    const std::uint8_t* m_data;
    unsigned m_length;
    bool m_fast;
    std::optional<bool> m_result;
};

std::optional<bool> CSerialLink::WritePass(const std::uint8_t* data, unsigned length, bool fast)
{
    return CWritePass(*this, data, length, fast).Run();
}

bool CSerialLink::ReadConfig(std::uint8_t* data, unsigned length, CTransferObserver& observer)
{
    StartTransfer(observer);
    RecoverSession();
    if (const std::optional<bool> result = ReadPass(data, length, IsOpen()))
        return *result;
    // Not a byte of the image: a unit still in a session of an earlier
    // connection answers "open_read\r" with silence or a complaint. Once
    // more on a new connection.
    ClosePort();
    m_noGreeting = true;
    RecoverSession();
    return *ReadPass(data, length, false);
}

// One pass of the read as a machine of its phases: "open_read\r", the bursts
// of data pairs, and the judgement of what came.
class CReadPass {
public:
    CReadPass(CSerialLink& link, std::uint8_t* data, unsigned length, bool retry)
        : m_link(link), m_observer(*link.m_observer), m_data(data), m_length(length), m_retry(retry)
    {
    }

    std::optional<bool> Run()
    {
        StartPass(m_observer, m_length);
        for (Phase phase = Phase::Open; phase != Phase::Done;)
            phase = Step(phase);
        return m_result;
    }

private:
    enum class Phase { Open, Bursts, Judge, Done };

    // Each phase returns the next.
    Phase Step(Phase phase)
    {
        switch (phase) {
        case Phase::Open:
            return Open();
        case Phase::Bursts:
            return Bursts();
        case Phase::Judge:
            return Judge();
        case Phase::Done:
            break;
        }
        return Phase::Done;
    }

    Phase End(std::optional<bool> result)
    {
        m_result = result;
        return Phase::Done;
    }

    void Transmit(const std::uint8_t* bytes, unsigned size, bool secret)
    {
        std::memcpy(m_last, bytes, size);
        m_lastLength = size;
        m_lastSecret = secret;
        m_link.m_bytes.SetSecret(secret);
        m_link.WriteBytes(bytes, size);
        m_link.m_bytes.SetSecret(false);
    }

    Phase Open()
    {
        static const char openRead[] = "open_read\r";
        Transmit(reinterpret_cast<const std::uint8_t*>(openRead), sizeof openRead - 1, false);
        m_observer.SetStatus(LinkText(STATUS_READING));
        return Phase::Bursts;
    }

    Phase Bursts()
    {
        std::uint8_t burst[REPLY_BUFFER];
        do {
            if (m_link.PollCancel())
                return End(m_link.FinishCancelled());
            const unsigned count = NextBurst(burst);
            const std::vector<ReadEvent> events = ParseReadBurst(burst, count);
            Trace(burst, count, events);
            for (const ReadEvent& event : events) {
                if (!Take(event))
                    return Phase::Done;
                if (m_wait == 0)
                    break;
            }
        } while (--m_wait > 0);
        return Phase::Judge;
    }

    unsigned NextBurst(std::uint8_t* burst)
    {
        // Fast from the second pair on (the first one shares its burst with the
        // unit's "ok\r") until the image is complete: what follows it is the
        // standard ending.
        if (!m_link.m_fast || m_stored == 0 || m_stored >= m_length)
            return m_link.m_bytes.ReadBurst(burst, REPLY_BUFFER);
        const unsigned count = m_link.m_bytes.ReadReply(burst, 2, m_link.m_timing.fastReplyTimeout);
        if (count == 2 && burst[1] == CR && !m_link.m_bytes.InputPending())
            return count;
        // What came so far is the start of a burst the standard way reads on.
        m_link.NoteFallback(STATUS_FAST_FALLBACK, count == 0 ? "keine Antwort" : "kein Datenpaar");
        return m_link.m_bytes.ReadBurst(burst, REPLY_BUFFER, count);
    }

    void Trace(const std::uint8_t* burst, unsigned count, const std::vector<ReadEvent>& events)
    {
        if (!m_link.m_trace)
            return;
        bool secret[REPLY_BUFFER] = {};
        unsigned next = m_stored;
        for (const ReadEvent& event : events) {
            if (event.kind == ReadEvent::Pair && next < m_length)
                secret[event.position] = IsSecretOffset(next++);
        }
        m_link.m_trace->Received(burst, count, secret);
    }

    // False when the pass is over (m_result holds how).
    bool Take(const ReadEvent& event)
    {
        switch (event.kind) {
        case ReadEvent::OpenTimeout:
            End(m_link.FinishFailed(LinkText(MSG_OPEN_TIMEOUT)));
            return false;
        case ReadEvent::SyntaxError:
            m_link.m_bytes.SetSecret(m_lastSecret);
            m_link.WriteBytes(m_last, m_lastLength);
            m_link.m_bytes.SetSecret(false);
            return true;
        case ReadEvent::PacketTimeout:
            return true;
        case ReadEvent::VerifyError:
            return TakeVerifyError();
        case ReadEvent::Pair:
            return TakePair(event.byte);
        }
        return true;
    }

    bool TakeVerifyError()
    {
        if (m_stored == 0) {
            End(m_retry && !m_link.m_cancelled ? std::nullopt
                                               : std::optional<bool>(m_link.FinishFailed(LinkText(MSG_INCOMPLETE))));
            return false;
        }
        // Our answer, not a transmission a "syntax error\r" would ask for again.
        m_link.WriteBytes("ok\r", 3);
        --m_stored;
        return true;
    }

    bool TakePair(std::uint8_t byte)
    {
        if (m_stored < m_length) {
            const std::uint8_t echo[2] = {byte, CR};
            Transmit(echo, 2, IsSecretOffset(m_stored));
            m_data[m_stored++] = byte;
            m_wait = READ_WAIT_AFTER_BYTE;
            m_observer.SetPosition(int(m_stored));
            return true;
        }
        if (m_link.SendCommand("close\r")) {
            m_wait = 0;
            return true;
        }
        End(m_link.FinishFailed(LinkText(MSG_CLOSE)));
        return false;
    }

    Phase Judge()
    {
        if (m_stored == m_length)
            return End(m_link.Finish(true, LinkText(MSG_READ_OK)));
        if (m_stored == 0 && m_retry && !m_link.m_cancelled && m_link.IsOpen())
            return End(std::nullopt);
        return End(m_link.FinishFailed(LinkText(MSG_INCOMPLETE)));
    }

    CSerialLink& m_link;
    CTransferObserver& m_observer;
    std::uint8_t* m_data;
    unsigned m_length;
    bool m_retry;
    unsigned m_stored = 0;
    // What a "syntax error\r" of the unit makes us send again.
    std::uint8_t m_last[REPLY_BUFFER] = {};
    unsigned m_lastLength = 0;
    bool m_lastSecret = false;
    int m_wait = READ_WAIT_START;
    std::optional<bool> m_result;
};

std::optional<bool> CSerialLink::ReadPass(std::uint8_t* data, unsigned length, bool retry)
{
    return CReadPass(*this, data, length, retry).Run();
}
