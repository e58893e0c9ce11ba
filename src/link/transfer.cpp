// The two transfers of the whole configuration over a CSerialLink.
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "linkmessages.h"
#include "linktrace.h"
#include "seriallink.h"

namespace {

constexpr std::uint8_t CR = 0x0d;

bool TokenAt(const std::uint8_t* data, unsigned length, unsigned position, const char* token)
{
    const std::size_t size = std::strlen(token);
    return position + size <= length && std::memcmp(data + position, token, size) == 0;
}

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

std::optional<bool> CSerialLink::WritePass(const std::uint8_t* data, unsigned length, bool fast)
{
    CTransferObserver& observer = *m_observer;
    observer.SetStatus(LinkText(STATUS_STARTING));
    observer.SetRange(0, int(length));
    observer.SetPosition(0);

    bool opened = SendCommand("open_write\r");
    if (!opened && IsOpen() && !m_cancelled && !m_commandRetried) {
        m_commandRetried = true;
        // No fitting answer to the first command: a unit still in a session of
        // an earlier connection answers otherwise. Once more on a new one.
        ClosePort();
        m_noGreeting = true;
        if (RecoverSession())
            opened = SendCommand("open_write\r");
    }
    if (!opened)
        return FinishFailed(LinkText(MSG_OPEN_WRITE));
    observer.SetStatus(LinkText(STATUS_WRITING));

    std::uint8_t reply[REPLY_BUFFER];
    for (unsigned index = 0; index < length; ++index) {
        const std::uint8_t pair[2] = {data[index], CR};
        m_secret = IsSecretOffset(index);
        WriteBytes(pair, 2);
        observer.SetPosition(int(index));
        if (fast) {
            if (PollCancel())
                return FinishCancelled();
            unsigned count = ReadReply(reply, 2, m_timing.fastReplyTimeout);
            if (count == 2 && reply[0] == pair[0] && reply[1] == pair[1] && !InputPending()) {
                TraceReceived(reply, count);
                m_secret = false;
                continue;
            }
            // Nothing wrong yet, only late: wait on as the standard write
            // would, and go on at its timing if the echo comes.
            const bool late = count == 0 || (count == 1 && reply[0] == pair[0]);
            if (count > 0)
                count = ReadBurst(reply, sizeof reply, count);
            for (int tries = ECHO_TRIES; late && count == 0 && tries > 0; --tries) {
                if (PollCancel())
                    return FinishCancelled();
                count = ReadBurst(reply, sizeof reply);
            }
            TraceReceived(reply, count);
            m_secret = false;
            if (late && count >= 2 && reply[0] == pair[0] && reply[1] == pair[1]) {
                NoteFallback(STATUS_FAST_FALLBACK, "Echo verspätet");
                fast = false;
                continue;
            }
            for (unsigned position = 0; position < count; ++position) {
                if (TokenAt(reply, count, position, "syntax error\r"))
                    break;
                if (TokenAt(reply, count, position, "open timeout\r"))
                    return FinishFailed(LinkText(MSG_OPEN_TIMEOUT));
            }
            // A wrong echo, or none within the standard wait: the unit may
            // have missed a pair that went out early. Only a new start is safe.
            NoteFallback(STATUS_FAST_RESTART, count == 0 ? "keine Antwort" : "kein Echo");
            return std::nullopt;
        }
        int tries = ECHO_TRIES;
        int resends = 0;
        for (;;) {
            if (PollCancel())
                return FinishCancelled();
            const unsigned count = ReadBytes(reply, sizeof reply);
            if (count >= 2 && reply[0] == pair[0] && reply[1] == pair[1])
                break;
            if (count > 0) {
                bool resent = false;
                for (unsigned position = 0; position < count; ++position) {
                    if (TokenAt(reply, count, position, "syntax error\r")) {
                        if (resends == MAX_RESENDS)
                            return FinishFailed(LinkText(MSG_CONNECTION));
                        ++resends;
                        WriteBytes(pair, 2);
                        tries = ECHO_TRIES;
                        resent = true;
                        break;
                    }
                    if (TokenAt(reply, count, position, "open timeout\r"))
                        return FinishFailed(LinkText(MSG_OPEN_TIMEOUT));
                }
                if (!resent) {
                    if (!SendCommand("verify error\r")) {
                        // reply[1] is the zero behind a one-byte reply.
                        return FinishFailed(QString::asprintf(LinkText(MSG_VERIFY_ERROR).toUtf8().constData(),
                                                              int(std::int8_t(pair[0])), int(std::int8_t(pair[1])),
                                                              int(count), int(std::int8_t(reply[0])),
                                                              int(std::int8_t(reply[1]))));
                    }
                    // The unit has dropped the byte it stored last: it gets the same one again.
                    WriteBytes(pair, 2);
                }
            }
            if (--tries <= 0)
                return FinishFailed(LinkText(MSG_CONNECTION));
        }
        m_secret = false;
    }

    // From "close\r" on the unit keeps the data and takes it into use
    // whatever the program does: a cancel no longer cancels anything.
    m_committed = true;
    observer.SetCancellable(false);
    if (!SendCommand("close\r"))
        return FinishFailed(LinkText(MSG_CONNECTION));
    ReportDeclinedCancel();
    SendCommandNoAck("activate\r");
    if (m_cancelled)
        return FinishCancelled();

    observer.SetStatus(LinkText(STATUS_ACTIVATING));
    observer.SetRange(0, ACTIVATION_RANGE);
    observer.SetPosition(0);
    int wait = ACTIVATION_WAIT;
    do {
        PollCancel();
        ReportDeclinedCancel();
        const unsigned count = ReadBytes(reply, sizeof reply);
        for (unsigned position = 0; position < count; ++position) {
            if (TokenAt(reply, count, position, "ok\r")) {
                ClosePort();
                return Finish(true, LinkText(MSG_WRITE_OK));
            }
            const int value = std::int8_t(reply[position]);
            if (reply[position] == CR)
                wait = ACTIVATION_WAIT;
            else if (value <= ACTIVATION_RANGE)
                observer.SetPosition(std::max(value, 0));
        }
    } while (--wait > 0);
    return FinishFailed(LinkText(MSG_ACTIVATION_TIMEOUT));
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

std::optional<bool> CSerialLink::ReadPass(std::uint8_t* data, unsigned length, bool retry)
{
    CTransferObserver& observer = *m_observer;
    observer.SetStatus(LinkText(STATUS_STARTING));
    observer.SetRange(0, int(length));
    observer.SetPosition(0);

    unsigned stored = 0;
    // What a "syntax error\r" of the unit makes us send again.
    std::uint8_t last[REPLY_BUFFER];
    unsigned lastLength = 0;
    bool lastSecret = false;
    auto transmit = [&](const std::uint8_t* bytes, unsigned size, bool secret) {
        std::memcpy(last, bytes, size);
        lastLength = size;
        lastSecret = secret;
        m_secret = secret;
        WriteBytes(bytes, size);
        m_secret = false;
    };
    static const char openRead[] = "open_read\r";
    transmit(reinterpret_cast<const std::uint8_t*>(openRead), sizeof openRead - 1, false);

    int wait = READ_WAIT_START;
    observer.SetStatus(LinkText(STATUS_READING));
    std::uint8_t burst[REPLY_BUFFER];
    do {
        if (PollCancel())
            return FinishCancelled();
        unsigned count = 0;
        // Fast from the second pair on (the first one shares its burst with the
        // unit's "ok\r") until the image is complete: what follows it is the
        // standard ending.
        if (m_fast && stored > 0 && stored < length) {
            count = ReadReply(burst, 2, m_timing.fastReplyTimeout);
            if (count != 2 || burst[1] != CR || InputPending()) {
                // What came so far is the start of a burst the standard way reads on.
                NoteFallback(STATUS_FAST_FALLBACK, count == 0 ? "keine Antwort" : "kein Datenpaar");
                count = ReadBurst(burst, sizeof burst, count);
            }
        } else {
            count = ReadBurst(burst, sizeof burst);
        }
        const std::vector<ReadEvent> events = ParseReadBurst(burst, count);
        if (m_trace) {
            bool secret[REPLY_BUFFER] = {};
            unsigned next = stored;
            for (const ReadEvent& event : events) {
                if (event.kind == ReadEvent::Pair && next < length)
                    secret[event.position] = IsSecretOffset(next++);
            }
            m_trace->Received(burst, count, secret);
        }
        for (const ReadEvent& event : events) {
            switch (event.kind) {
            case ReadEvent::OpenTimeout:
                return FinishFailed(LinkText(MSG_OPEN_TIMEOUT));
            case ReadEvent::SyntaxError:
                m_secret = lastSecret;
                WriteBytes(last, lastLength);
                m_secret = false;
                break;
            case ReadEvent::PacketTimeout:
                break;
            case ReadEvent::VerifyError:
                if (stored == 0) {
                    if (retry && !m_cancelled)
                        return std::nullopt;
                    return FinishFailed(LinkText(MSG_INCOMPLETE));
                }
                // Our answer, not a transmission a "syntax error\r" would ask for again.
                WriteBytes("ok\r", 3);
                --stored;
                break;
            case ReadEvent::Pair:
                if (stored < length) {
                    const std::uint8_t echo[2] = {event.byte, CR};
                    transmit(echo, 2, IsSecretOffset(stored));
                    data[stored++] = event.byte;
                    wait = READ_WAIT_AFTER_BYTE;
                    observer.SetPosition(int(stored));
                } else if (SendCommand("close\r")) {
                    wait = 0;
                } else {
                    return FinishFailed(LinkText(MSG_CLOSE));
                }
                break;
            }
            if (wait == 0)
                break;
        }
    } while (--wait > 0);

    if (stored == length)
        return Finish(true, LinkText(MSG_READ_OK));
    if (stored == 0 && retry && !m_cancelled && IsOpen())
        return std::nullopt;
    return FinishFailed(LinkText(MSG_INCOMPLETE));
}
