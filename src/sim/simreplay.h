#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "simunit.h"

// The unit's side of a trace that the program wrote (--trace): each reply
// the program received, in its order, after what the program sent before it,
// and after the pause the unit took. What the program sends now may differ
// from the recorded run where the data differ (the date and time stamped into
// every write, the PIN hidden in the trace as "**"): an echo answers with
// what came now, and a read gives back what was written in this replay.
struct REPLAYEVENT {
    enum Kind { Open, Close, Expect, Reply } kind = Open;
    std::vector<std::uint8_t> bytes;
    std::vector<bool> secret;  // one flag per byte: "**" in the trace
    int delayMs = 0;           // Reply: the unit's pause before it
};

// The events of a trace's text; false with the line's number and reason when
// a line is no trace line.
bool ParseTrace(std::istream& text, std::vector<REPLAYEVENT>& events, std::string& error);

class CTraceReplay {
public:
    explicit CTraceReplay(std::vector<REPLAYEVENT> events) : m_events(std::move(events)) {}

    // Plays every event, then returns; also when the channel is told to stop.
    void Run(CSimChannel& channel);
    std::function<void(const std::string&)> onLog;

private:
    enum class Mode { None, Write, Read };
    void Log(const std::string& line);
    bool Expect(CSimChannel& channel, const REPLAYEVENT& event);
    std::vector<std::uint8_t> Answer(const REPLAYEVENT& event);

    std::vector<REPLAYEVENT> m_events;
    Mode m_mode = Mode::None;
    int m_writeIndex = 0;  // data pairs received in this write
    int m_readIndex = 0;   // data pairs sent in this read
    // The last pair received, as the trace has it and as it came now.
    bool m_pairExpected = false;
    std::uint8_t m_tracePair = 0;
    bool m_tracePairSecret = false;
    std::uint8_t m_actualPair = 0;
    // What the writes of this replay stored, by image offset: as the trace
    // has it and as it came now.
    std::vector<int> m_traceWritten;    // -1: secret, -2: not written
    std::vector<int> m_actualWritten;   // -2: not written
};
