/*
 * Plays the unit's side of the serial dialogue and injects faults at chosen places. Run hands each
 * opening to RunSession, which greets, takes commands and passes them to ServeWrite, ServeRead or
 * Activate; a false result from these ends the session. Receive cuts the incoming bytes into pairs
 * and commands, fed by ReadByte, which also watches the session timeout. The image and the last
 * write are guarded by m_mutex and handed out as copies, so they can be looked at while a session
 * runs.
 */
#include "simunit.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::uint8_t CR = 0x0d;

std::string PairOf(std::uint8_t byte)
{
    // Built from a list of characters, so a data byte of 0 is kept and the length is 2 for any
    // byte.
    return std::string{char(byte), char(CR)};
}

std::string Printable(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += (c >= 0x20 && c < 0x7f) ? c : '.';
    return out;
}

}  // namespace

CSimUnit::CSimUnit(std::vector<std::uint8_t> image, SIMFAULTS faults, SIMTIMING timing)
    : m_image(std::move(image)), m_faults(std::move(faults)), m_timing(timing)
{
}

std::vector<std::uint8_t> CSimUnit::Image() const
{
    // The lock covers the copying, so a caller cannot see an image half replaced by ServeWrite.
    const std::lock_guard lock(m_mutex);
    return m_image;
}

std::vector<std::uint8_t> CSimUnit::LastWrite() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastWrite;
}

void CSimUnit::Log(const std::string& line)
{
    if (onLog)
        onLog(line);
}

// Fires a fault a single time and then disarms it with -1. With a position of 5 the sixth pair is
// hit; when the program repeats it, the index is 5 again but the fault is gone.
bool CSimUnit::Once(int& position, int now)
{
    if (position < 0 || position != now)
        return false;
    position = -1;
    return true;
}

void CSimUnit::Send(CSimChannel& channel, const std::string& bytes)
{
    // Sent by length rather than up to a terminator, as a pair may contain a zero byte.
    channel.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// A pair is a byte and CR; anything else runs up to its CR and is a command.
CSimUnit::Transmission CSimUnit::Receive(CSimChannel& channel)
{
    std::string text;
    for (;;) {
        std::uint8_t byte = 0;
        switch (ReadByte(channel, byte)) {
        case CSimChannel::Result::Hangup:
            return {Transmission::Hangup};
        case CSimChannel::Result::Stop:
            return {Transmission::Stop};
        // A timeout brings nothing, so the text collected so far is kept and the wait goes on.
        case CSimChannel::Result::Timeout:
            continue;
        case CSimChannel::Result::Byte:
            break;
        }
        if (byte == CR && text.empty()) {
            // A CR first is the data byte of a pair whose own CR follows.
            const auto result = ReadByte(channel, byte);
            if (result == CSimChannel::Result::Hangup)
                return {Transmission::Hangup};
            if (result == CSimChannel::Result::Stop)
                return {Transmission::Stop};
            // Two CRs in a row are the pair for the data byte 0x0d. If another byte follows the
            // first CR, that CR is dropped and the byte begins a new text.
            if (byte == CR)
                return {Transmission::Pair, CR};
        } else if (byte == CR) {
            // One character before the CR makes a pair, whatever the character is; "close" with
            // its five becomes a command.
            if (text.size() == 1)
                return {Transmission::Pair, std::uint8_t(text[0])};
            return {Transmission::Command, 0, text};
        }
        text += char(byte);
    }
}

CSimChannel::Result CSimUnit::ReadByte(CSimChannel& channel, std::uint8_t& byte)
{
    using Clock = std::chrono::steady_clock;
    // A byte that StayDeaf read too late to drop is delivered before anything new from the
    // channel, which keeps the order.
    if (m_heldByte) {
        byte = *m_heldByte;
        m_heldByte.reset();
        m_lastReceived = Clock::now();
        return CSimChannel::Result::Byte;
    }
    // Outside a read or write, or without holdSession, there is no time limit and the program's
    // close ends the session directly.
    if (!m_faults.holdSession || !m_inSession) {
        const CSimChannel::Result result = channel.Read(byte, -1);
        if (result == CSimChannel::Result::Byte)
            m_lastReceived = Clock::now();
        return result;
    }
    for (;;) {
        // Rounded up, so that a remainder below one millisecond does not count as expired. The
        // time runs from the last byte received, so each byte extends the session.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                              m_lastReceived + std::chrono::milliseconds(m_timing.sessionTimeout) - Clock::now())
                              .count();
        if (left <= 0) {
            // Reported as a hang-up so that the callers unwind by their usual path; the flag lets
            // RunSession tell the two apart.
            m_sessionTimedOut = true;
            return CSimChannel::Result::Hangup;
        }
        const CSimChannel::Result result = channel.Read(byte, int(left));
        if (result == CSimChannel::Result::Timeout)
            continue;
        // A closed channel may report its hang-up again at once, so a pause of at most 10 ms keeps
        // this loop from spinning until the time is up.
        if (result == CSimChannel::Result::Hangup) {
            // The program's close goes unnoticed: only time ends the session.
            if (!channel.Pause(int(std::min<long long>(left, 10))))
                return CSimChannel::Result::Stop;
            continue;
        }
        if (result == CSimChannel::Result::Byte)
            m_lastReceived = Clock::now();
        return result;
    }
}

// Reads and discards until the program hangs up; the 10 ms timeouts merely go round the loop.
// False means that the channel was told to stop.
bool CSimUnit::AwaitClose(CSimChannel& channel)
{
    for (;;) {
        std::uint8_t byte = 0;
        switch (channel.Read(byte, 10)) {
        case CSimChannel::Result::Hangup:
            return true;
        case CSimChannel::Result::Stop:
            return false;
        default:
            break;
        }
    }
}

// Returns false on both ways out, so that a caller can pass the result on as the end of the
// session. What the program sends meanwhile is read but not answered.
bool CSimUnit::StaySilent(CSimChannel& channel)
{
    Log("schweigt bis zum Schließen");
    for (;;) {
        const Transmission t = Receive(channel);
        if (t.kind == Transmission::Hangup || t.kind == Transmission::Stop)
            return false;
    }
}

void CSimUnit::Run(CSimChannel& channel)
{
    while (channel.WaitForOpen())
        RunSession(channel);
}

void CSimUnit::RunSession(CSimChannel& channel)
{
    ++counters.sessions;
    Log("Schnittstelle geöffnet");
    if (!channel.Pause(m_timing.greetingDelay))
        return;
    // An opening during the restart set by Activate gets no greeting and stays silent until it is
    // closed, even if the restart time ends in between.
    if (std::chrono::steady_clock::now() < m_restartedUntil) {
        Log("startet noch neu");
        StaySilent(channel);
        return;
    }
    if (!m_faults.noGreeting)
        Send(channel, m_faults.greeting);
    for (;;) {
        const Transmission t = Receive(channel);
        if (t.kind == Transmission::Hangup) {
            Log("Schnittstelle geschlossen");
            return;
        }
        if (t.kind == Transmission::Stop)
            return;
        // A lone pair outside a transfer is handled as a command of one character, which matches
        // no known command and gets a syntax error.
        const std::string command = t.kind == Transmission::Pair ? std::string(1, char(t.byte)) : t.text;
        // A positive count refuses that many commands: with 2 the first two fail and the third is
        // served. A negative value is not counted down and refuses them all.
        if (m_faults.commandSyntaxErrors != 0) {
            if (m_faults.commandSyntaxErrors > 0)
                --m_faults.commandSyntaxErrors;
            Log("\"" + Printable(command) + "\": syntax error");
            Send(channel, "syntax error\r");
            continue;
        }
        bool goOn = true;
        if (command == "open_write" && m_faults.refuseWrite) {
            ++counters.writesOpened;
            Log("open_write abgelehnt");
            Send(channel, "syntax error\r");
        } else if (command == "open_write") {
            ++counters.writesOpened;
            Send(channel, "ok\r");
            // Set for transfers alone: it is what lets ReadByte apply the session timeout, so the
            // wait for commands has no limit.
            m_inSession = true;
            goOn = ServeWrite(channel);
            m_inSession = false;
        } else if (command == "open_read") {
            m_inSession = true;
            goOn = ServeRead(channel);
            m_inSession = false;
        } else if (command == "activate") {
            goOn = Activate(channel);
        } else if (command == "close") {
            Send(channel, "ok\r");
        } else {
            Log("unbekannt: \"" + Printable(command) + "\"");
            Send(channel, "syntax error\r");
        }
        // Has to come before the test of goOn, since a timeout also makes the transfer return
        // false and the "open timeout" would not be sent.
        if (m_sessionTimedOut) {
            m_sessionTimedOut = false;
            Log("Sitzung abgelaufen");
            Send(channel, "open timeout\r");
            // Without this wait Run would call WaitForOpen while the program still has the channel
            // open, and the same opening could count as a new session.
            AwaitClose(channel);
            return;
        }
        if (!goOn)
            return;
    }
}

// Returns false when the session is over.
bool CSimUnit::ServeWrite(CSimChannel& channel)
{
    Log("Schreiben beginnt");
    // Its size is the index of the next pair, which the fault positions are compared with.
    std::vector<std::uint8_t> received;
    for (;;) {
        const Transmission t = Receive(channel);
        if (t.kind == Transmission::Hangup || t.kind == Transmission::Stop)
            return false;
        if (t.kind == Transmission::Command) {
            if (t.text == "verify error") {
                // The program saw a wrong echo and will repeat the pair. After ten pairs the size
                // drops to 9, so the repeat lands at index 9 again; with nothing received there is
                // nothing to take back.
                if (!received.empty()) {
                    received.pop_back();
                    --counters.pairsReceived;
                }
                Send(channel, "ok\r");
            } else if (t.text == "close") {
                // Stored and counted before the answer: a program that has its
                // "ok" may look at the unit at once.
                ++counters.writesClosed;
                Log("Schreiben beendet: " + std::to_string(received.size()) + " Bytes");
                {
                    // The block ends the lock before onWriteClosed runs, so the callback may call
                    // Image() or LastWrite() without a deadlock.
                    const std::lock_guard lock(m_mutex);
                    m_lastWrite = received;
                    // A write of another length is kept as the last write but leaves the image as
                    // it was.
                    if (received.size() == m_image.size())
                        m_image = received;
                }
                if (onWriteClosed)
                    onWriteClosed(received);
                Send(channel, "ok\r");
                return true;
            } else {
                Send(channel, "syntax error\r");
            }
            continue;
        }
        const int index = int(received.size());
        // Tested before the pair is stored: with 3 the pairs 0 to 2 are echoed and the fourth gets
        // no answer.
        if (m_faults.silenceAfter >= 0 && index >= m_faults.silenceAfter)
            return StaySilent(channel);
        // The pair is not stored, so the index stays and the repeated pair takes the same place.
        if (Once(m_faults.syntaxErrorAt, index)) {
            Send(channel, "syntax error\r");
            continue;
        }
        // Ends the write but not the session: the bytes received are discarded, the image stays,
        // and RunSession waits for the next command.
        if (Once(m_faults.openTimeoutAt, index)) {
            Send(channel, "open timeout\r");
            return true;
        }
        // The flipped bit goes into the store while the echo below still uses t.byte. The program
        // sees 0x41 confirmed, and a later read shows 0x40.
        received.push_back(Once(m_faults.storeWrongAt, index) ? std::uint8_t(t.byte ^ 0x01) : t.byte);
        ++counters.pairsReceived;
        // The byte is already stored at this point; it is the program's "verify error" that
        // removes it again.
        if (Once(m_faults.wrongEchoAt, index)) {
            switch (m_faults.wrongEcho) {
            case SIMFAULTS::WrongEcho::Altered:
                Send(channel, PairOf(std::uint8_t(t.byte ^ 0x01)));
                break;
            case SIMFAULTS::WrongEcho::OneByte:
                Send(channel, std::string(1, char(t.byte)));
                break;
            case SIMFAULTS::WrongEcho::Prefixed:
                Send(channel, "x" + PairOf(t.byte));
                break;
            }
            continue;
        }
        if (Once(m_faults.lateEchoAt, index)) {
            Log("Echo verspätet: " + std::to_string(m_faults.lateEchoMs) + " ms");
            if (!channel.Pause(m_faults.lateEchoMs))
                return false;
        }
        if (!channel.Pause(m_faults.pairDelayMs))
            return false;
        // Deaf from the moment the echo leaves, however late this thread runs after it.
        const auto echoed = std::chrono::steady_clock::now();
        Send(channel, PairOf(t.byte));
        if (!StayDeaf(channel, echoed))
            return false;
    }
}

// Returns false when the session is over.
bool CSimUnit::StayDeaf(CSimChannel& channel, std::chrono::steady_clock::time_point echoed)
{
    if (m_faults.deafAfterEcho <= 0)
        return true;
    using Clock = std::chrono::steady_clock;
    // Counted from the moment before the echo was sent, so the time spent in Send is part of the
    // deaf time.
    const auto until = echoed + std::chrono::milliseconds(m_faults.deafAfterEcho);
    int dropped = 0;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            break;
        std::uint8_t byte = 0;
        const CSimChannel::Result result = channel.Read(byte, int(left));
        if (result == CSimChannel::Result::Hangup || result == CSimChannel::Result::Stop)
            return false;
        // The wait was rounded up to reach the deadline, so a timeout means that the deaf time has
        // passed in silence.
        if (result == CSimChannel::Result::Timeout)
            break;
        if (Clock::now() >= until) {
            // This thread may have run late: a byte read after the deaf time
            // may have come after it too, so it is heard.
            m_heldByte = byte;
            break;
        }
        ++dropped;
    }
    if (dropped > 0) {
        counters.charactersDropped += dropped;
        Log("taub nach dem Echo: " + std::to_string(dropped) + " Zeichen verworfen");
    }
    return true;
}

bool CSimUnit::ServeRead(CSimChannel& channel)
{
    Log("Lesen beginnt");
    // A single copy serves the whole read, so the lock is not held while waiting for the program.
    const std::vector<std::uint8_t> image = Image();
    std::string prefix = "ok\r";  // the confirmation travels with the first pair
    std::size_t index = 0;
    while (index < image.size()) {
        if (m_faults.silenceAfter >= 0 && int(index) >= m_faults.silenceAfter)
            return StaySilent(channel);
        if (Once(m_faults.packetTimeoutAt, int(index))) {
            // If the fault hits the first pair, "ok\r" goes out here and clearing the prefix keeps
            // it from being sent twice. The pair itself follows after the gap.
            Send(channel, prefix + "packet timeout\r");
            prefix.clear();
            if (!channel.Pause(m_timing.packetTimeoutGap))
                return false;
        }
        if (!channel.Pause(m_faults.pairDelayMs))
            return false;
        const std::string pair = PairOf(image[index]);
        Send(channel, prefix + pair);
        prefix.clear();
        Transmission t = Receive(channel);
        if (t.kind == Transmission::Hangup || t.kind == Transmission::Stop)
            return false;
        // The program may break off the read early; this is answered properly but not counted in
        // readsDone.
        if (t.kind == Transmission::Command && t.text == "close") {
            Send(channel, "ok\r");
            return true;
        }
        // A command other than "close" counts as a wrong echo too. Once is asked last, so the
        // fault is not used up by an echo that was wrong anyway.
        if (t.kind != Transmission::Pair || t.byte != image[index] || Once(m_faults.readVerifyErrorAt, int(index))) {
            // The echo does not count: the program drops the byte, answers "ok\r"
            // and gets the same pair again.
            Send(channel, "verify error\r");
            t = Receive(channel);
            if (t.kind == Transmission::Hangup || t.kind == Transmission::Stop)
                return false;
            // Goes round without raising index, so the same pair is sent again. The program's
            // answer was read just to keep in step; its text is not examined.
            continue;
        }
        // Comes after a correct echo, so in contrast to the verify error the pair counts and the
        // read moves on once the program has answered.
        if (Once(m_faults.readSyntaxErrorAt, int(index))) {
            Send(channel, "syntax error\r");
            t = Receive(channel);
            if (t.kind == Transmission::Hangup || t.kind == Transmission::Stop)
                return false;
        }
        ++index;
    }
    ++counters.readsDone;
    Log("Lesen: alle " + std::to_string(image.size()) + " Bytes gesendet");
    // Sends one pair more than the image holds. A "close" in reply is confirmed here; another
    // answer gets none, and the command loop goes on.
    if (m_faults.extraPair) {
        Send(channel, PairOf(0));
        const Transmission t = Receive(channel);
        if (t.kind == Transmission::Hangup || t.kind == Transmission::Stop)
            return false;
        if (t.kind == Transmission::Command && t.text == "close")
            Send(channel, "ok\r");
    }
    return true;
}

bool CSimUnit::Activate(CSimChannel& channel)
{
    Log("Aktivierung");
    Send(channel, "ok\r");
    // Progress runs 0, 8, 16 up to 64, nine reports in all, with one activationStep before each.
    for (int progress = 0;; progress = std::min(progress + 8, 64)) {
        if (!channel.Pause(m_timing.activationStep))
            return false;
        // Sends the bare progress bytes without a CR and then falls silent at 64, so this
        // activation gets no final "ok" and is not counted.
        if (m_faults.activationWithoutCr) {
            Send(channel, std::string(1, char(progress)));
            if (progress == 64)
                return StaySilent(channel);
            continue;
        }
        Send(channel, PairOf(std::uint8_t(progress)));
        if (progress == 64)
            break;
    }
    // With holdOkMs at 0 the time is already due and the loop is passed over; otherwise a lone CR
    // goes out after each step until then.
    const auto okDue = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_faults.holdOkMs);
    while (std::chrono::steady_clock::now() < okDue) {
        if (!channel.Pause(m_timing.activationStep))
            return false;
        Send(channel, "\r");
    }
    if (!channel.Pause(m_timing.activationStep))
        return false;
    // Counted before the "ok" that reports it, as after the close.
    ++counters.activations;
    Send(channel, "ok\r");
    // The present session goes on, as true is returned; the restart time is looked at when
    // RunSession begins the next opening.
    if (m_faults.restartSilenceMs > 0) {
        Log("Neustart");
        m_restartedUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_faults.restartSilenceMs);
    }
    return true;
}
