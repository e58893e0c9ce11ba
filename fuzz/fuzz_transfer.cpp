// The transfers' handling of whatever the unit answers: a scripted unit on the
// simulated channel (a pseudo-terminal) replies to each transmission of the
// program with the next step of the input. Every transfer must end within its
// worst case, report exactly once with one of its messages, and stay within its buffers.
#include <QCoreApplication>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "simchannel.h"
#include "transferscript.h"

namespace {

// The link's waits, shortened; a pause of BurstGapMs ends a burst.
constexpr int ReadTimeoutMs = 1;
constexpr int BurstGapMs = 4 * ReadTimeoutMs;

// The unit's end: the first step is the greeting, each further step answers
// one transmission (bytes up to a CR; a CR first is a pair's data byte).
class CScriptedUnit {
public:
    CScriptedUnit()
    {
        std::string error;
        m_channel = CFdChannel::OpenPseudoTerminal(error);
        FUZZ_CHECK(m_channel != nullptr);
        // After the program has closed its end nobody drains the terminal.
        m_channel->SetDropWhenFull();
        m_thread = std::thread([this] { Serve(); });
    }

    std::string Path() const { return m_channel->Path(); }

    void Start(std::vector<Step> steps)
    {
        const std::lock_guard lock(m_mutex);
        m_steps = std::move(steps);
    }
    // After the program closed its end: the unit is no longer serving it. On a
    // busy machine the unit may have missed a short open altogether.
    void AwaitEnd(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        FUZZ_CHECK(m_done.wait_until(lock, deadline, [this] { return !m_inSession; }));
    }

private:
    void Serve()
    {
        for (;;) {
            std::uint8_t byte = 0;
            // The master reports a hang-up until the program opens its end; the
            // unit waits for that, so that between two inputs it holds no session.
            while (m_channel->Read(byte, 0) == CSimChannel::Result::Hangup)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            std::vector<Step> steps;
            {
                const std::lock_guard lock(m_mutex);
                m_inSession = true;
                steps = m_steps;
            }
            Session(steps);
            const std::lock_guard lock(m_mutex);
            m_inSession = false;
            m_done.notify_all();
        }
    }

    void Session(const std::vector<Step>& steps)
    {
        std::size_t next = 0;
        auto reply = [&](const std::string& received) {
            if (next >= steps.size())
                return;
            const Step& step = steps[next++];
            const std::string out = ReplyOf(step, received);
            m_channel->Write(reinterpret_cast<const std::uint8_t*>(out.data()), out.size());
            if (step.kind == Step::Twice && m_channel->Pause(BurstGapMs))
                m_channel->Write(reinterpret_cast<const std::uint8_t*>(out.data()), out.size());
        };
        reply({});
        std::string text;
        for (;;) {
            std::uint8_t byte = 0;
            if (m_channel->Read(byte, -1) != CSimChannel::Result::Byte)
                return;
            const bool ends = byte == '\r' && !text.empty();
            text += char(byte);
            if (ends) {
                reply(text);
                text.clear();
            }
        }
    }

    std::unique_ptr<CFdChannel> m_channel;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::vector<Step> m_steps;
    bool m_inSession = false;
};

// How long an input may take: the transfer's worst case for what the script
// can send, plus what a loaded machine adds. A wait of 1 ms on a core shared
// with six busy loops and a disk writer came back 0.15 ms late on average
// (7.6 ms at most), at nice 19 4.5 ms (250 ms at most): over the hundreds of
// waits of a transfer the lateness adds up to about the average, so each wait
// is allowed LateMs more. WorkMs covers the odd long stall, the link's own
// work (well under 100 ms of CPU, so even at a hundredth of a core) and the
// unit's notice of the close.
constexpr long long LateMs = 5;
constexpr long long WorkMs = 10000;
// scripts/fuzz stops an input after 60 s; a script whose worst case would not
// fit is cut short, so that only this harness's bound can end an input.
constexpr long long BudgetMs = 50000;

long long AllowedMs(const LINKTIMING& timing, bool write, unsigned length, const UNITREPLIES& unit)
{
    const TRANSFERWORSTCASE worst = TransferWorstCase(timing, write, false, length, unit);
    return worst.ms + worst.waits * LateMs + WorkMs;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

// Byte 0: bit 0 read or write; byte 1: image length 1..8; for a write the
// image follows. Then steps: a header byte (kind in its low two bits, length
// in the rest) and that many bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Never destroyed: its thread serves until the process ends.
    static CScriptedUnit& unit = *new CScriptedUnit;
    if (size < 2)
        return -1;
    auto [write, image, at] = TransferHead(data, size);
    const unsigned length = unsigned(image.size());
    LINKTIMING timing;
    timing.readTotalTimeout = ReadTimeoutMs;
    timing.burstEndTimeout = ReadTimeoutMs;
    timing.openPause = 1;
    timing.reopenPause = 1;
    timing.sessionTimeout = 1;
    // The unit takes every byte at once; a write that waits does so for the
    // terminal, and the worst case need not count 180 ms for each.
    timing.writeTotalTimeoutMultiplier = 1;
    timing.writeTotalTimeoutConstant = 2;

    // What the script can send: a write per step (two for Twice), each of its
    // bytes and an echo; a terminal may hand one write over in two pieces.
    std::vector<Step> steps;
    UNITREPLIES replies;
    long long allowedMs = AllowedMs(timing, write, length, replies);
    while (at < size) {
        const std::uint8_t header = data[at++];
        const std::size_t n = std::min<std::size_t>(header >> 2, size - at);
        const int writes = (header & 3) == Step::Twice ? 2 : 1;
        const UNITREPLIES more{replies.bursts + 2 * writes, replies.bytes + writes * (static_cast<long long>(n) + LONGEST_TRANSMISSION)};
        const long long moreMs = AllowedMs(timing, write, length, more);
        if (moreMs > BudgetMs)
            break;
        replies = more;
        allowedMs = moreMs;
        steps.push_back({Step::Kind(header & 3), std::string(reinterpret_cast<const char*>(data + at), n), 0});
        at += n;
    }
    const std::size_t stepCount = steps.size();
    unit.Start(std::move(steps));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(allowedMs);
    CCheckingObserver observer{int(length)};
    // Exactly the image's size, so that ASan sees a write past its end.
    std::vector<std::uint8_t> buffer(image);
    bool ok = false;
    {
        const QString path = QString::fromStdString(unit.Path());
        CSerialLink link(SERIALPORT{path, path}, timing);
        ok = write ? link.WriteConfig(image.data(), length, observer) : link.ReadConfig(buffer.data(), length, observer);
    }
    // Past its worst case a transfer has a wait without an end or a loop without a bound.
    FUZZ_CHECK(std::chrono::steady_clock::now() <= deadline);
    unit.AwaitEnd(deadline);

    // For a look at what a reproducer does.
    if (std::getenv("TOLVARIN_FUZZ_VERBOSE"))
        std::fprintf(stderr, "%s: %s\n(%zu steps, %lld ms allowed)\n", write ? "write" : "read",
                     observer.message.toUtf8().constData(), stepCount, allowedMs);
    CheckOutcome(observer, ok, write);
    return 0;
}
