#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The unit's end of the serial line, as tolvarin-sim and the tests see it.
class CSimChannel {
public:
    enum class Result { Byte, Timeout, Hangup, Stop };
    virtual ~CSimChannel() = default;
    // Blocks until the program has opened its end; false when told to stop.
    virtual bool WaitForOpen() = 0;
    // One byte; timeoutMs < 0 waits until a byte comes or the program closes its end,
    // 0 only looks (a byte, a hang-up or silence now).
    virtual Result Read(std::uint8_t& byte, int timeoutMs) = 0;
    virtual void Write(const std::uint8_t* data, std::size_t length) = 0;
    // Sleeps; returns false when told to stop meanwhile.
    virtual bool Pause(int ms) = 0;
};

// Faults the simulated unit injects, each at most once in its lifetime. Byte
// positions are image offsets; -1 is off.
struct SIMFAULTS {
    bool noGreeting = false;
    std::string greeting = "ok\r";
    int commandSyntaxErrors = 0;  // answer this many commands with "syntax error\r"; -1: every one
    // Write direction.
    int syntaxErrorAt = -1;       // answer the pair with "syntax error\r" (nothing stored)
    int openTimeoutAt = -1;       // answer the pair with "open timeout\r" and leave the write
    enum class WrongEcho { Altered, OneByte, Prefixed };
    int wrongEchoAt = -1;         // store the byte, but answer with a wrong echo
    WrongEcho wrongEcho = WrongEcho::Altered;
    bool activationWithoutCr = false;  // progress bytes only, never "ok\r"
    // The activation's final "ok\r" comes this many milliseconds late, with a
    // CR as sign of life every activation step meanwhile.
    int holdOkMs = 0;
    int lateEchoAt = -1;          // echo this pair lateEchoMs late
    int lateEchoMs = 0;
    int storeWrongAt = -1;        // echo the byte right, but store it with its lowest bit flipped
    // After every completed activation the unit restarts: for this long it
    // greets no one and answers nothing.
    int restartSilenceMs = 0;
    // Read direction.
    int readVerifyErrorAt = -1;   // answer the echo of this pair with "verify error\r", then send it again
    int readSyntaxErrorAt = -1;   // answer the echo of this pair with "syntax error\r"
    int packetTimeoutAt = -1;     // "packet timeout\r" and a pause before this pair
    bool extraPair = false;       // one pair more than the image, then "close\r" is expected
    // Both directions: no reply at all once this many pairs went through.
    int silenceAfter = -1;
    // Write direction, not a one-off: after every echo the unit drops whatever
    // arrives for this many milliseconds, as a unit busy storing the byte might.
    int deafAfterEcho = 0;
    // Both directions, not a one-off: every data pair (the write's echo, the
    // read's pair) goes out this many milliseconds late, as from a slow unit.
    int pairDelayMs = 0;
    // Not a one-off: the unit does not notice the program closing the port
    // during a read or write. It stays in that session until nothing has come
    // for its session timeout, then says "open timeout\r" and drops it; an
    // opening it missed meanwhile gets no greeting.
    bool holdSession = false;
    // Not a one-off: "open_write" is counted and answered "syntax error",
    // so nothing can be written (a run that must only read).
    bool refuseWrite = false;
};

struct SIMTIMING {
    int greetingDelay = 50;      // after the program opened its end
    int activationStep = 50;     // between two progress reports
    int packetTimeoutGap = 40;  // quiet after "packet timeout\r": longer than the end of a burst, shorter than two
    int sessionTimeout = 3000;  // see SIMFAULTS::holdSession; as LINKTIMING::sessionTimeout
};

// The pauses that go with the link's SimulatedUnitTiming().
inline SIMTIMING ShortSimTiming()
{
    SIMTIMING timing;
    timing.greetingDelay = 5;
    timing.activationStep = 5;
    timing.packetTimeoutGap = 20;
    timing.sessionTimeout = 300;
    return timing;
}

// What the unit did, for the tests and the simulator's log.
struct SIMCOUNTERS {
    std::atomic<int> sessions{0};
    std::atomic<int> writesOpened{0};     // "open_write" received, refused or not
    std::atomic<int> pairsReceived{0};    // pairs stored in the write direction (drops subtracted)
    std::atomic<int> writesClosed{0};     // "close\r" after a write
    std::atomic<int> activations{0};      // completed with "ok\r"
    std::atomic<int> readsDone{0};        // every image pair echoed
    std::atomic<int> charactersDropped{0};  // while deaf after an echo
};

class CSimUnit {
public:
    CSimUnit(std::vector<std::uint8_t> image, SIMFAULTS faults = {}, SIMTIMING timing = {});

    // Serves sessions until the channel is told to stop.
    void Run(CSimChannel& channel);
    // One session: from the program's open to its close.
    void RunSession(CSimChannel& channel);

    // The image the unit holds; a write that reached "close\r" replaces it.
    std::vector<std::uint8_t> Image() const;
    // Every byte of the last write in the order received (after drops).
    std::vector<std::uint8_t> LastWrite() const;
    // Called with the received bytes when a write reached "close\r".
    std::function<void(const std::vector<std::uint8_t>&)> onWriteClosed;
    // One line per event, for the simulator's log.
    std::function<void(const std::string&)> onLog;

    SIMCOUNTERS counters;

private:
    struct Transmission {
        enum Kind { Pair, Command, Hangup, Stop } kind;
        std::uint8_t byte = 0;
        std::string text{};  // command without its CR
    };
    Transmission Receive(CSimChannel& channel);
    // One byte; in a held session a hang-up is ignored and the session
    // timeout ends the wait (as a Hangup, with m_sessionTimedOut set).
    CSimChannel::Result ReadByte(CSimChannel& channel, std::uint8_t& byte);
    // After a session timed out with the program's end open: that opening
    // was missed, so the unit waits for the next one.
    bool AwaitClose(CSimChannel& channel);
    void Send(CSimChannel& channel, const std::string& bytes);
    void Log(const std::string& line);
    bool ServeWrite(CSimChannel& channel);
    bool ServeRead(CSimChannel& channel);
    bool Activate(CSimChannel& channel);
    bool StaySilent(CSimChannel& channel);
    bool StayDeaf(CSimChannel& channel, std::chrono::steady_clock::time_point echoed);
    bool Once(int& position, int now);

    std::vector<std::uint8_t> m_image;
    std::vector<std::uint8_t> m_lastWrite;
    SIMFAULTS m_faults;  // consumed as they fire
    SIMTIMING m_timing;
    std::optional<std::uint8_t> m_heldByte;  // read while deaf but too late to have been missed
    mutable std::mutex m_mutex;  // guards the two images against the test's thread
    std::chrono::steady_clock::time_point m_restartedUntil{};
    bool m_inSession = false;     // in a read or write
    bool m_sessionTimedOut = false;
    std::chrono::steady_clock::time_point m_lastReceived{};
};
