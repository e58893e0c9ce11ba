/*
 * Replays the unit's side of a recorded trace to a live program. ParseTrace turns the lines into
 * events, and CTraceReplay::Run plays them in order on a channel. Expect reads what the program
 * sends and notes the mode, the pair offsets and the last pair; Answer then fits the following
 * recorded reply to that state, so an Expect has to be handled before its Reply. The bytes written
 * are kept across openings, so that a later read can return them.
 */
#include "simreplay.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>

namespace {

constexpr std::uint8_t CR = 0x0d;

// "2026-12-15 14:03:22.123" in milliseconds of the day and the days before:
// only differences count.
bool ParseStamp(const std::string& line, long long& ms)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milli = 0;
    if (std::sscanf(line.c_str(), "%4d-%2d-%2d %2d:%2d:%2d.%3d", &year, &month, &day, &hour, &minute, &second, &milli) != 7)
        return false;
    // Days since a fixed point, enough for differences within a trace.
    const long long days = (year * 12LL + month) * 31LL + day;
    // The time 14:03:22.123 adds (14 * 60 + 3) * 60000 + 22 * 1000 + 123 = 50602123 ms to the
    // days.
    ms = ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL + milli;
    return true;
}

// Keeps bytes and secret the same length, so one index serves both. A true result promises at
// least one byte, on which Expect and Answer rely when they look at element 0.
bool ParseBytes(const std::string& hex, REPLAYEVENT& event)
{
    std::istringstream in(hex);
    std::string token;
    while (in >> token) {
        if (token == "**") {
            // The real value is not in the trace, so '0' fills the place and the flag in secret is
            // what counts.
            event.bytes.push_back('0');
            event.secret.push_back(true);
            continue;
        }
        if (token.size() != 2)
            return false;
        char* end = nullptr;
        const unsigned long value = std::strtoul(token.c_str(), &end, 16);
        // strtoul stops at the first character that is no hex digit, so a token like "4g" leaves
        // end short of the terminator and is refused.
        if (*end != '\0')
            return false;
        event.bytes.push_back(std::uint8_t(value));
        event.secret.push_back(false);
    }
    return !event.bytes.empty();
}

// The size is tested first, so the comparison stays inside bytes; a word cut off at the end does
// not match.
bool StartsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, const std::string& word)
{
    return bytes.size() >= at + word.size() && std::equal(word.begin(), word.end(), bytes.begin() + long(at));
}

// The unit's words, which stand alone in a read's stream of pairs.
const char* const UnitWords[] = {"ok\r", "verify error\r", "syntax error\r", "packet timeout\r", "open timeout\r", "close\r"};

}  // namespace

bool ParseTrace(std::istream& text, std::vector<REPLAYEVENT>& events, std::string& error)
{
    std::string line;
    int number = 0;
    long long previous = 0;
    // Set by an opening and cleared by the next data line in either direction, so a reply has its
    // pause dropped just when it is the first line after the opening.
    bool afterOpen = false;
    while (std::getline(text, line)) {
        ++number;
        if (line.empty())
            continue;
        long long at = 0;
        // A stamp of 23 characters, a blank, two for the kind and another blank make 27, so both
        // substr calls below start within the line.
        if (line.size() < 27 || !ParseStamp(line, at)) {
            error = "Zeile " + std::to_string(number) + ": keine Zeile eines Protokolls";
            return false;
        }
        const std::string kind = line.substr(24, 2);
        const std::string rest = line.substr(27);
        if (kind == "--") {
            // rfind with position 0 tests the beginning alone and does not search the rest of the
            // line.
            if (rest.rfind("Öffne ", 0) == 0) {
                events.push_back({REPLAYEVENT::Open, {}, {}, 0});
                afterOpen = true;
                previous = at;
            } else if (rest == "Schnittstelle geschlossen") {
                events.push_back({REPLAYEVENT::Close, {}, {}, 0});
            } else if (rest.rfind("Reste einer früheren Verbindung", 0) == 0 && !events.empty()
                       && events.back().kind == REPLAYEVENT::Reply) {
                // Left over from before this opening: no reply to it.
                events.pop_back();
            }
            // Other notes are passed over and leave previous as it was, so the next reply's pause
            // spans them.
            continue;
        }
        if (kind != ">>" && kind != "<<") {
            error = "Zeile " + std::to_string(number) + ": keine Zeile eines Protokolls";
            return false;
        }
        REPLAYEVENT event;
        event.kind = kind == ">>" ? REPLAYEVENT::Expect : REPLAYEVENT::Reply;
        // Cuts off the column after " |". Without one, find gives npos and the whole rest is
        // taken.
        if (!ParseBytes(rest.substr(0, rest.find(" |")), event)) {
            error = "Zeile " + std::to_string(number) + ": unlesbare Bytes";
            return false;
        }
        // A ">>" at 22.123 s followed by "<<" at 22.173 s gives a pause of 50 ms. If the stamps
        // run backwards, max makes it 0.
        if (event.kind == REPLAYEVENT::Reply) {
            // The time since the program's last note, as the unit paused;
            // the greeting comes at once, as the program waits for it anyway.
            event.delayMs = afterOpen ? 0 : int(std::max(0LL, at - previous));
        }
        afterOpen = false;
        previous = at;
        events.push_back(std::move(event));
    }
    return true;
}

void CTraceReplay::Log(const std::string& line)
{
    if (onLog)
        onLog(line);
}

// Takes as many bytes as the trace shows and does not compare them with it: the live text decides
// the mode, and differing data are expected.
bool CTraceReplay::Expect(CSimChannel& channel, const REPLAYEVENT& event)
{
    std::vector<std::uint8_t> came;
    while (came.size() < event.bytes.size()) {
        std::uint8_t byte = 0;
        // The 30 s apply to each byte, not to the whole message. A hang-up or a stop ends the wait
        // as well and is reported the same way.
        const CSimChannel::Result result = channel.Read(byte, 30000);
        if (result != CSimChannel::Result::Byte) {
            Log("das Programm sendet nicht mehr, was das Protokoll zeigt");
            return false;
        }
        came.push_back(byte);
    }
    const std::string text(came.begin(), came.end());
    // Cleared for each message, so that Answer treats a reply as an echo if the message received
    // last was a pair.
    m_pairExpected = false;
    if (text == "open_write\r") {
        m_mode = Mode::Write;
        // Offsets restart with each write, but the stored bytes are not cleared: offsets a shorter
        // write does not reach keep their earlier values.
        m_writeIndex = 0;
    } else if (text == "open_read\r") {
        m_mode = Mode::Read;
        m_readIndex = 0;
    } else if (text == "close\r") {
        m_mode = Mode::None;
    } else if (text == "verify error\r") {
        // The program saw a wrong echo: the pair comes again.
        if (m_mode == Mode::Write && m_writeIndex > 0)
            --m_writeIndex;
    } else if (came.size() == 2 && came[1] == CR) {
        // Both sides have two bytes here, as came was filled to the length of event.bytes.
        m_pairExpected = true;
        m_tracePair = event.bytes[0];
        m_tracePairSecret = event.secret[0];
        m_actualPair = came[0];
        if (m_mode == Mode::Write) {
            const std::size_t at = std::size_t(m_writeIndex++);
            // Grows both vectors together, so that an index valid in one is valid in the other; -2
            // marks places not yet written.
            if (m_actualWritten.size() <= at) {
                m_actualWritten.resize(at + 1, -2);
                m_traceWritten.resize(at + 1, -2);
            }
            m_actualWritten[at] = came[0];
            // -1 cannot clash with a byte value, so a hidden byte stays distinct from a recorded
            // '0'.
            m_traceWritten[at] = event.secret[0] ? -1 : event.bytes[0];
        }
    }
    return true;
}

// Starts from the recorded reply and changes a byte only where the trace shows that it repeats
// something the program had sent. Other differences in the recording, such as a wrong echo, are
// played back unchanged.
std::vector<std::uint8_t> CTraceReplay::Answer(const REPLAYEVENT& event)
{
    std::vector<std::uint8_t> bytes = event.bytes;
    if (m_mode == Mode::Write && m_pairExpected && StartsWith(bytes, 0, "syntax error\r") && m_writeIndex > 0) {
        --m_writeIndex;  // the unit did not store the pair: it comes again
        return bytes;
    }
    // If the trace has 41 answered by 41 and the program sends 42 now, 42 goes back. A recorded
    // answer of 40 to 41 does not match and stays 40. A hidden byte can match a hidden one alone.
    if (m_mode == Mode::Write && m_pairExpected && bytes.size() >= 2 && bytes[1] == CR
        && (event.secret[0] ? m_tracePairSecret : bytes[0] == m_tracePair && !m_tracePairSecret)) {
        // The echo of the pair: of the pair that came now.
        bytes[0] = m_actualPair;
        return bytes;
    }
    // One recorded reply may hold several items, such as "ok\r" and the first pair, so the bytes
    // are walked word by word and pair by pair.
    if (m_mode == Mode::Read) {
        for (std::size_t at = 0; at < bytes.size();) {
            bool word = false;
            // No pair can be mistaken for a word: its second byte is CR, while these words have a
            // letter there.
            for (const char* w : UnitWords) {
                if (StartsWith(bytes, at, w)) {
                    // The unit sends the pair again after a verify error.
                    if (std::string(w) == "verify error\r" && m_readIndex > 0)
                        --m_readIndex;
                    at += std::string(w).size();
                    word = true;
                    break;
                }
            }
            if (word)
                continue;
            const std::size_t index = std::size_t(m_readIndex++);
            // The byte is replaced if the trace read back what it had written at this offset. If
            // 12 was written and read in the trace and 34 is written now, 34 is sent; a recorded
            // byte that differed from 12 is kept.
            if (index < m_actualWritten.size() && m_actualWritten[index] >= 0
                && (event.secret[at] ? m_traceWritten[index] == -1 : m_traceWritten[index] == bytes[at]))
                bytes[at] = std::uint8_t(m_actualWritten[index]);
            at += 2;
        }
    }
    return bytes;
}

void CTraceReplay::Run(CSimChannel& channel)
{
    bool open = false;
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        const REPLAYEVENT& event = m_events[i];
        switch (event.kind) {
        case REPLAYEVENT::Open:
            if (open) {
                // The recorded program closed without a note (it ended): so does this one.
                std::uint8_t byte = 0;
                // Bytes that still come are thrown away until the hang-up. A stop ends the loop
                // too, and WaitForOpen below then returns false.
                while (channel.Read(byte, -1) == CSimChannel::Result::Byte) {}
            }
            if (!channel.WaitForOpen())
                return;
            Log("Schnittstelle geöffnet");
            open = true;
            // The dialogue state belongs to one opening, while the written bytes are kept for
            // reads in later ones.
            m_mode = Mode::None;
            m_pairExpected = false;
            break;
        case REPLAYEVENT::Close: {
            std::uint8_t byte = 0;
            CSimChannel::Result result;
            // Waits without a limit, as the live program may take longer to close than the
            // recorded one did.
            while ((result = channel.Read(byte, -1)) == CSimChannel::Result::Byte) {}
            if (result == CSimChannel::Result::Stop)
                return;
            Log("Schnittstelle geschlossen");
            open = false;
            break;
        }
        case REPLAYEVENT::Expect:
            // After the skip open is still true, so the next Open event first waits for the end of
            // the present session.
            if (!Expect(channel, event)) {
                // Out of step with the program: on at its next opening.
                while (i + 1 < m_events.size() && m_events[i + 1].kind != REPLAYEVENT::Open)
                    ++i;
            }
            break;
        case REPLAYEVENT::Reply: {
            if (event.delayMs > 0 && !channel.Pause(event.delayMs))
                return;
            // Worked out just before sending, since it depends on what the last Expect stored and
            // moves the offsets on.
            const std::vector<std::uint8_t> bytes = Answer(event);
            channel.Write(bytes.data(), bytes.size());
            break;
        }
        }
    }
    // Without a Close at the end of the trace, Run still stays until the program hangs up, so a
    // caller that then destroys the channel does not cut it off.
    if (open) {
        std::uint8_t byte = 0;
        while (channel.Read(byte, -1) == CSimChannel::Result::Byte) {}
    }
    Log("Protokoll zu Ende gespielt");
}
