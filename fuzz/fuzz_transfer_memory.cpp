// The transfers against a scripted unit as fuzz_transfer, but over a channel in
// memory instead of a pseudo-terminal: the unit answers inside the program's
// write, and time is a counter that a wait moves on instead of sleeping. So
// the link runs at the unit's own timing (or the simulated unit's), in fast
// mode too, with each reply arriving when the input says, at thousands of
// transfers a second. Every transfer must end within its worst case, report
// exactly once with one of its messages, and stay within its buffers.
#include <QIODevice>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "transferscript.h"

namespace {

// The unit's side, shared by every open of the link: the script, how far it
// got, and the time in microseconds since the first open.
struct Unit {
    std::vector<Step> steps;
    std::size_t next = 0;
    bool paced = false;  // each byte takes its time on the line, in both directions
    std::int64_t now = 0;
    long long bytesSent = 0;
};

// One open of the port. Bytes written to it reach the unit at once; the unit's
// replies wait in a queue, each byte with the time it arrives.
class CMemoryChannel : public QIODevice {
public:
    explicit CMemoryChannel(Unit& unit) : m_unit(unit)
    {
        open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        Reply({});
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return qint64(Ready()) + QIODevice::bytesAvailable(); }

    bool waitForReadyRead(int msecs) override
    {
        if (Ready() > 0)
            return true;
        const std::int64_t until = m_unit.now + std::int64_t(std::max(msecs, 0)) * 1000;
        if (!m_queue.empty() && m_queue.front().at <= until) {
            m_unit.now = m_queue.front().at;
            return true;
        }
        m_unit.now = until;
        return false;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 n = 0;
        while (n < maxSize && !m_queue.empty() && m_queue.front().at <= m_unit.now) {
            data[n++] = char(m_queue.front().byte);
            m_queue.pop_front();
        }
        return n;
    }

    // The unit's end: each transmission (bytes up to a CR; a CR first is a
    // pair's data byte) gets the next step of the script.
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_unit.paced)
            m_unit.now += size * CHAR_TIME_US;
        for (qint64 i = 0; i < size; ++i) {
            const bool ends = data[i] == '\r' && !m_received.empty();
            m_received += data[i];
            if (ends) {
                Reply(m_received);
                m_received.clear();
            }
        }
        return size;
    }

private:
    struct Arrival {
        std::int64_t at;
        std::uint8_t byte;
    };

    std::size_t Ready() const
    {
        std::size_t n = 0;
        while (n < m_queue.size() && m_queue[n].at <= m_unit.now)
            ++n;
        return n;
    }

    void Reply(const std::string& received)
    {
        if (m_unit.next >= m_unit.steps.size())
            return;
        const Step& step = m_unit.steps[m_unit.next++];
        const std::string out = ReplyOf(step, received);
        const std::int64_t end = Send(out, m_unit.now + std::int64_t(step.delayMs) * 1000);
        // A burst of its own: well after the link's longest quiet that ends one.
        if (step.kind == Step::Twice)
            Send(out, end + 100 * 1000);
    }

    // Returns when the last byte has arrived.
    std::int64_t Send(const std::string& bytes, std::int64_t at)
    {
        // The line carries one byte after the other.
        if (!m_queue.empty())
            at = std::max(at, m_queue.back().at);
        m_unit.bytesSent += static_cast<long long>(bytes.size());
        for (const char c : bytes) {
            if (m_unit.paced)
                at += CHAR_TIME_US;
            m_queue.push_back({at, std::uint8_t(c)});
        }
        return at;
    }

    Unit& m_unit;
    std::string m_received;
    std::deque<Arrival> m_queue;
};

}  // namespace

// Byte 0: bit 0 read or write, bit 1 fast mode, bit 2 a paced line, bit 3 the
// simulated unit's timing instead of the unit's own; byte 1: image length
// 1..8; for a write the image follows. Then steps: a header byte (kind in its
// low two bits, length in the rest), the reply's delay in ms, and the bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return -1;
    auto [write, image, at] = TransferHead(data, size);
    const unsigned length = unsigned(image.size());
    Unit unit;
    unit.paced = data[0] & 4;
    while (at < size) {
        const std::uint8_t header = data[at++];
        const int delay = at < size ? data[at++] : 0;
        const std::size_t n = std::min<std::size_t>(header >> 2, size - at);
        unit.steps.push_back({Step::Kind(header & 3), std::string(reinterpret_cast<const char*>(data + at), n), delay});
        at += n;
    }

    LINKTIMING timing = (data[0] & 8) ? SimulatedUnitTiming() : LINKTIMING{};
    // The pauses and the wait for the end of a held session sleep in the link
    // itself; the unit's greeting waits in the channel meanwhile.
    timing.openPause = 0;
    timing.reopenPause = 0;
    timing.sessionTimeout = 0;
    CCheckingObserver observer{int(length)};
    // Exactly the image's size, so that ASan sees a write past its end.
    std::vector<std::uint8_t> buffer(image);
    bool ok = false;
    {
        const QString path = QStringLiteral("/dev/fuzz");
        CSerialLink link(SERIALPORT{path, path}, [&unit] { return std::make_unique<CMemoryChannel>(unit); }, timing);
        link.SetFast(data[0] & 2);
        ok = write ? link.WriteConfig(image.data(), length, observer) : link.ReadConfig(buffer.data(), length, observer);
    }

    // For a look at what a reproducer does.
    if (std::getenv("TOLVARIN_FUZZ_VERBOSE"))
        std::fprintf(stderr, "%s: %s after %lld ms\n", write ? "write" : "read", observer.message.toUtf8().constData(),
                     static_cast<long long>(unit.now / 1000));
    CheckOutcome(observer, ok, write);
    // Time here is only the link's waits, so the worst case holds exactly; each
    // byte may have come in a burst of its own (a paced line at the simulated
    // unit's timing ends a burst between any two).
    const TRANSFERWORSTCASE worst =
        TransferWorstCase(timing, write, data[0] & 2, length, UNITREPLIES{unit.bytesSent, unit.bytesSent});
    FUZZ_CHECK(unit.now <= worst.ms * 1000);
    return 0;
}
