#pragma once

#include <algorithm>
#include <cstdlib>
#include <string_view>

// One character on the line: 11 bits (start, 8 data, 2 stop) at 4800 baud.
inline constexpr int CHAR_TIME_US = 11 * 1000000 / 4800;
// Every wait of the serial link, in milliseconds. The defaults are the unit's
// own; tests shorten them so that many exchanges fit into a short run.
struct LINKTIMING {
    // One single-byte read attempt gives up after this long. A burst ends
    // after two such empty attempts once a byte has come, five before.
    int readTotalTimeout = 12;
    // The attempts that end a burst once a byte has come. The unit's line
    // needs as long as above; a unit simulated on this machine hands over
    // each reply whole, so its bursts may end at once.
    int burstEndTimeout = 12;
    // Gap between two bytes of one read call; single-byte reads never reach
    // it, kept so that every line setting of the unit is written down here.
    int readIntervalTimeout = 6;
    // Bound for handing a write to the driver: per byte plus a constant.
    int writeTotalTimeoutMultiplier = 12;
    int writeTotalTimeoutConstant = 24;
    // After opening the port the unit needs this long to greet.
    int openPause = 1000;
    // The pause after opening ends as soon as the greeting begins (bounded
    // by openPause): fast mode and a series' probes, which only wait for it.
    bool greetingEndsPause = false;
    // The unit restarts after a write; reading it back tries to open it again
    // every restartRetry until it greets, for at most restartWait.
    int restartRetry = 1000;
    int restartWait = 20000;
    // Fast mode: the whole reply to a data pair must be in this long after
    // the pair went out: the pair and its reply on the line (4 characters)
    // plus 8 characters' time for the unit to turn round. Anything later
    // counts as silence and ends fast mode.
    int fastReplyTimeout = (4 + 8) * CHAR_TIME_US / 1000 + 1;
    // After a fast write gave up, the port stays closed this long so that
    // the unit notices the end of the connection and drops the unclosed write.
    int reopenPause = 500;
    // A unit that has not noticed the end of a connection (a cancelled
    // transfer, a fast write given up) stays in its unfinished read or write
    // and greets no one, until nothing has come for this long; then it drops
    // that session. A link that opens the port and gets no greeting waits this
    // long after its own last byte (plus reopenPause) and opens again.
    int sessionTimeout = 3000;
};

// The waits for a unit simulated on this machine, which answers at once and
// hands over each reply whole: its bursts end quickly and its pauses are short,
// while every wait for an answer keeps room for a busy machine. Tests use it,
// and so do tolvarin-cli and tolvarin-sim when TOLVARIN_SIMULATED_TIMING=1.
inline LINKTIMING SimulatedUnitTiming()
{
    LINKTIMING timing;
    // Twice the unit's own: a stall of a few hundred ms on a loaded machine
    // (sanitizers, parallel tests) must not end a read midway.
    timing.readTotalTimeout = 40;
    timing.burstEndTimeout = 0;  // a poll: each reply is there whole or not yet
    timing.openPause = 100;
    timing.restartRetry = 100;
    timing.restartWait = 5000;
    timing.reopenPause = 50;
    timing.sessionTimeout = 300;
    return timing;
}

// Set to 1 in the environment: the simulated unit's timing instead of the unit's own.
inline constexpr char SIMULATED_TIMING_VARIABLE[] = "TOLVARIN_SIMULATED_TIMING";

inline bool SimulatedTimingRequested()
{
    const char* value = std::getenv(SIMULATED_TIMING_VARIABLE);
    return value && std::string_view(value) == "1";
}

// The timing a transfer of this process runs at.
inline LINKTIMING LinkTimingOfProcess()
{
    return SimulatedTimingRequested() ? SimulatedUnitTiming() : LINKTIMING{};
}

// A pause that may be cut short (the port search) looks at its stop request this often.
inline constexpr int PAUSE_SLICE_MS = 20;

// Counters of the exchanges (not times, so not shortened by tests).
inline constexpr int BURST_ATTEMPTS_IDLE = 5;
inline constexpr int BURST_ATTEMPTS_AFTER_BYTE = 3;  // counted down once right after the byte
inline constexpr int COMMAND_BURSTS = 15;            // bursts a command waits for "ok\r"
inline constexpr int NOACK_BURSTS = 25;              // bursts waited for any reply at all
// A unit that answers "syntax error\r" for ever must not hang the program:
// this many resends of one transmission, then it counts as not confirmed.
inline constexpr int MAX_RESENDS = 15;
inline constexpr int ECHO_TRIES = 3;
// Openings after one without a greeting, each after waiting out the unit's
// session timeout, before the transfer gives up.
inline constexpr int SESSION_RETRIES = 2;
inline constexpr int ACTIVATION_WAIT = 10;
inline constexpr int READ_WAIT_START = 30;
inline constexpr int READ_WAIT_AFTER_BYTE = 3;
inline constexpr int ACTIVATION_RANGE = 64;

inline constexpr int GREETING_BUFFER = 512;
inline constexpr int REPLY_BUFFER = 256;

// The longest transmission of the program ("verify error\r").
inline constexpr int LONGEST_TRANSMISSION = 13;

// What the unit sent in one transfer, as far as its worst case depends on it:
// how many bursts held at least one byte, and how many bytes it sent in all.
struct UNITREPLIES {
    long long bursts = 0;
    long long bytes = 0;
};

// The longest a transfer can take: every wait it can make running to its
// time-out (ms), and how many blocking waits that is (each of which a loaded
// machine may end late).
struct TRANSFERWORSTCASE {
    long long ms = 0;
    long long waits = 0;
};

// Every loop of a transfer ends after a fixed number of bursts without a reply,
// and a reply restarts at most one of them; so the worst case grows only with
// what the unit sends, never without it. The counts follow transfer.cpp and
// seriallink.cpp: a change to a loop or a wait there belongs here too.
inline TRANSFERWORSTCASE TransferWorstCase(const LINKTIMING& timing, bool write, bool fast, unsigned length,
                                           const UNITREPLIES& unit)
{
    const bool fastWrite = write && fast;
    const long long passes = fastWrite ? 2 : 1;
    // Session recoveries, each up to SESSION_RETRIES waits for the unit's
    // session end and as many openings: the read at its start and before its
    // second pass; the write at its start, after fast mode gave up, and once
    // when "open_write" went unconfirmed.
    const long long sessionWaits = (write ? 2 + (fastWrite ? 1 : 0) : 2) * SESSION_RETRIES;
    const long long opens = 1 + (fastWrite ? 1 : 0) + sessionWaits;
    // Bursts the unit can leave empty without any reply: each opening's
    // greeting, then "open_write" per pass and its one retry, and once the
    // activation command and the activation; or the read's two passes.
    const long long silent =
        opens + (write ? (passes + 1) * COMMAND_BURSTS + NOACK_BURSTS + ACTIVATION_WAIT : 2 * READ_WAIT_START);
    // The most one reply starts anew: a write's wrong echo the "verify error"
    // command and the pair's last tries; a "syntax error" a command's wait; in
    // a read also the "close" after one pair too many.
    const long long perReply = write ? COMMAND_BURSTS + ECHO_TRIES : std::max(COMMAND_BURSTS, READ_WAIT_AFTER_BYTE);
    const long long bursts = silent + perReply * unit.bursts;
    // Up to BURST_ATTEMPTS_IDLE attempts for a burst's first byte; behind each
    // byte at most two shorter ones, the second of which ends the burst or brings the next byte.
    const long long firstAttempts = bursts * BURST_ATTEMPTS_IDLE;
    const long long laterAttempts = 2 * (unit.bytes + bursts);
    // Fast mode waits for a whole reply once per pair of a write, once per round of a read.
    const long long fastReplies = fast ? (write ? length : bursts + unit.bursts) : 0;
    // Fixed commands (at most eight), each pair of a write, and the answers to
    // the unit: an echo per two bytes, a resend or a "verify error" with its pair per reply.
    const long long transmissions = 8 + passes * length + 2 * unit.bursts + unit.bytes / 2;
    const long long writeWait = timing.writeTotalTimeoutMultiplier * LONGEST_TRANSMISSION + timing.writeTotalTimeoutConstant;
    const long long sessionWait = timing.sessionTimeout + timing.reopenPause;

    TRANSFERWORSTCASE worst;
    worst.ms = opens * timing.openPause + sessionWaits * sessionWait + (fastWrite ? timing.reopenPause : 0) +
               firstAttempts * timing.readTotalTimeout + laterAttempts * timing.burstEndTimeout +
               fastReplies * timing.fastReplyTimeout + transmissions * writeWait;
    // Pauses sleep in slices of PAUSE_SLICE_MS, plus a short last one and a
    // look at the deadline.
    worst.waits = opens * (timing.openPause / PAUSE_SLICE_MS + 2) + sessionWaits * (sessionWait / PAUSE_SLICE_MS + 2) +
                  (fastWrite ? 1 : 0) + firstAttempts + laterAttempts + fastReplies + transmissions;
    return worst;
}
