#pragma once

// Random fault schedules for the simulated unit: each schedule puts several of
// the unit's faults at random positions of a short image, then a read and a
// write run against it (each with a unit of its own) the way tolvarin-cli runs
// them, and the invariants are checked:
//   - every transfer ends within a bound computed from the timings;
//   - success means the exact image (read: image and file; write: the unit's);
//   - failure means one of the transfer's own messages, an unchanged image and
//     file, and a unit that was never given a partial write to activate.
// Shared by the test (a few hundred schedules) and the benchmark (many more).
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "configfile.h"
#include "linkmessages.h"
#include "simfixture.h"
#include "unittransfer.h"

struct FAULTSCHEDULE {
    std::uint64_t seed = 0;
    std::vector<std::uint8_t> unitImage;     // what a read must bring home
    std::vector<std::uint8_t> programImage;  // what a write must deliver
    SIMFAULTS faults;
    std::string description;
};

// Waits short enough for hundreds of schedules in a test run; the relations
// the protocol needs stay: the greeting comes well within the open pause, and
// the quiet after "packet timeout\r" ends one burst but not two.
inline LINKTIMING CampaignLinkTiming()
{
    LINKTIMING timing;
    timing.readTotalTimeout = 2;
    timing.burstEndTimeout = 2;
    timing.openPause = 30;
    timing.reopenPause = 10;
    timing.sessionTimeout = 20;
    return timing;
}

inline SIMTIMING CampaignSimTiming()
{
    SIMTIMING timing;
    timing.greetingDelay = 2;
    timing.activationStep = 4;
    timing.packetTimeoutGap = 7;
    return timing;
}

inline FAULTSCHEDULE DrawSchedule(std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    auto below = [&](int n) { return int(rng() % std::uint64_t(n)); };
    FAULTSCHEDULE s;
    s.seed = seed;
    const int length = 1 + below(32);
    // Bytes that matter to the protocol turn up often: CR, zero, 0xff, letters of the tokens.
    auto byte = [&] {
        static const std::uint8_t special[] = {0x0d, 0x00, 0xff, 0x80, 'o', 'k', 0x40};
        return below(3) == 0 ? special[below(int(sizeof special))] : std::uint8_t(rng());
    };
    for (int i = 0; i < length; ++i) {
        s.unitImage.push_back(byte());
        s.programImage.push_back(byte());
    }
    enum { CommandSyntax, PairSyntax, OpenTimeout, WrongEcho, ActivationNoCr, ReadVerify, ReadSyntax, PacketTimeout,
           ExtraPair, Silence, NoGreeting, OddGreeting, Kinds };
    std::vector<int> kinds(Kinds);
    for (int i = 0; i < Kinds; ++i)
        kinds[std::size_t(i)] = i;
    std::shuffle(kinds.begin(), kinds.end(), rng);
    const int count = 2 + below(3);
    auto at = [&](const char* name) {
        const int position = below(length);
        s.description += std::string(name) + "@" + std::to_string(position) + " ";
        return position;
    };
    SIMFAULTS& f = s.faults;
    for (int k = 0; k < count; ++k) {
        switch (kinds[std::size_t(k)]) {
        case CommandSyntax:
            f.commandSyntaxErrors = 1 + below(3);
            s.description += "commandSyntaxErrors=" + std::to_string(f.commandSyntaxErrors) + " ";
            break;
        case PairSyntax: f.syntaxErrorAt = at("syntaxError"); break;
        case OpenTimeout: f.openTimeoutAt = at("openTimeout"); break;
        case WrongEcho:
            f.wrongEcho = SIMFAULTS::WrongEcho(below(3));
            f.wrongEchoAt = at(f.wrongEcho == SIMFAULTS::WrongEcho::Altered   ? "wrongEcho(altered)"
                               : f.wrongEcho == SIMFAULTS::WrongEcho::OneByte ? "wrongEcho(oneByte)"
                                                                              : "wrongEcho(prefixed)");
            break;
        case ActivationNoCr:
            f.activationWithoutCr = true;
            s.description += "activationWithoutCr ";
            break;
        case ReadVerify: f.readVerifyErrorAt = at("readVerifyError"); break;
        case ReadSyntax: f.readSyntaxErrorAt = at("readSyntaxError"); break;
        case PacketTimeout: f.packetTimeoutAt = at("packetTimeout"); break;
        case ExtraPair:
            f.extraPair = true;
            s.description += "extraPair ";
            break;
        case Silence: f.silenceAfter = at("silenceAfter"); break;
        case NoGreeting:
            f.noGreeting = true;
            s.description += "noGreeting ";
            break;
        case OddGreeting: {
            static const char* const greetings[] = {"OK\r", "ok", "o\r", "xok\r", "ok\rok\r"};
            f.greeting = greetings[below(5)];
            s.description += "greeting=" + QByteArray::fromStdString(f.greeting).toPercentEncoding().toStdString() + " ";
            break;
        }
        }
    }
    s.description += "length=" + std::to_string(length);
    return s;
}

// The longest a transfer of this schedule may take, from the link's counters
// and waits: every burst the protocol can spend, each at its longest, plus
// the unit's own pauses; then room for a busy machine.
inline std::chrono::milliseconds TransferBound(const FAULTSCHEDULE& s, const LINKTIMING& link, const SIMTIMING& sim,
                                               bool write)
{
    const long length = long(s.unitImage.size());
    // A burst: its idle attempts, or the unit's reply and the attempts that end it.
    const long burst = long(BURST_ATTEMPTS_IDLE + 2) * link.readTotalTimeout;
    const long resends = std::clamp(s.faults.commandSyntaxErrors, 0, MAX_RESENDS);
    const long command = long(COMMAND_BURSTS) * (1 + resends);
    const long faults = 12;  // at most one of each kind fires, and each costs a command or a renewed wait
    long bursts = 0;
    long pauses = sim.greetingDelay;
    if (write) {
        bursts = command + length * ECHO_TRIES + faults * (ECHO_TRIES + command) + command + NOACK_BURSTS;
        // Each CR of the activation (one per progress step) renews its wait.
        const long steps = ACTIVATION_RANGE / 8 + 2;
        bursts += ACTIVATION_WAIT * steps;
        pauses += steps * sim.activationStep;
    } else {
        bursts = READ_WAIT_START + (length + faults) * (READ_WAIT_AFTER_BYTE + 1) + faults * command;
        pauses += sim.packetTimeoutGap;
    }
    // A unit that does not greet, or does not answer the first command, is
    // given up to two waits for its session to end, each with SESSION_RETRIES
    // new openings, and the first command (a read: its whole start) once more.
    const long opening = link.openPause + BURST_ATTEMPTS_IDLE * link.readTotalTimeout;
    const long recovery = 2L * SESSION_RETRIES * (link.sessionTimeout + link.reopenPause + opening);
    bursts += write ? command : READ_WAIT_START + faults * command;
    const long total = link.openPause + pauses + bursts * burst + recovery;
    return std::chrono::milliseconds(3 * total + 2000);
}

// Records the outcome and stops a transfer that overruns its bound.
class CCampaignObserver : public CTransferObserver {
public:
    explicit CCampaignObserver(std::chrono::steady_clock::time_point deadline) : m_deadline(deadline) {}
    void Finished(bool success, const QString& text) override
    {
        ++finished;
        ok = success;
        message = text;
    }
    bool CancelRequested() override { return std::chrono::steady_clock::now() > m_deadline; }

    int finished = 0;
    bool ok = false;
    QString message;

private:
    std::chrono::steady_clock::time_point m_deadline;
};

struct CAMPAIGNRESULT {
    bool readOk = false;
    bool writeOk = false;
    double readMs = 0;
    double writeMs = 0;
    double boundShare = 0;             // the larger elapsed/bound of the two
    std::vector<std::string> broken;  // invariants that did not hold
};

inline bool OneOf(const QString& message, std::initializer_list<const char*> texts)
{
    // A unit that never greeted is named in one more line, before the message.
    static const QRegularExpression silent(QStringLiteral("^An der Schnittstelle \\S+ meldet sich kein Gerät\\.\n$"));
    return std::any_of(texts.begin(), texts.end(), [&](const char* t) {
        const QString text = QString::fromUtf8(t);
        return message == text || (message.endsWith(text) && silent.match(message.chopped(text.size())).hasMatch());
    });
}

inline std::vector<std::uint8_t> FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

inline void WriteFileBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

inline CAMPAIGNRESULT RunSchedule(const FAULTSCHEDULE& s, const QTemporaryDir& dir,
                                  const LINKTIMING& link = CampaignLinkTiming(),
                                  const SIMTIMING& sim = CampaignSimTiming())
{
    using Clock = std::chrono::steady_clock;
    CAMPAIGNRESULT r;
    auto broken = [&](const std::string& what) { r.broken.push_back(what); };
    const auto length = std::int32_t(s.unitImage.size());

    {  // Read into a file that already holds another configuration, as "tolvarin-cli read" does.
        const QString path = dir.filePath(QStringLiteral("read.tvc"));
        std::vector<std::uint8_t> old(s.programImage);
        WriteFileBytes(path, old);
        CSimulatedUnit unit(s.unitImage, s.faults, sim);
        CConfigImage image(length);
        image.data = old;
        const auto bound = TransferBound(s, link, sim, false);
        const auto start = Clock::now();
        CCampaignObserver observer(start + bound);
        TRANSFEROPTIONS options;
        options.port = unit.Path();
        options.timing = link;
        r.readOk = ReadFromUnit(image, observer, options);
        const auto elapsed = Clock::now() - start;
        if (r.readOk && !SaveConfigFile(path, image).ok)
            broken("read: saving the read configuration failed");
        r.readMs = std::chrono::duration<double, std::milli>(elapsed).count();
        r.boundShare = std::max(r.boundShare, double(elapsed.count()) / double(Clock::duration(bound).count()));
        if (elapsed > bound)
            broken("read: ran " + std::to_string(long(r.readMs)) + " ms, bound " + std::to_string(bound.count()) + " ms");
        if (observer.finished != 1 || observer.ok != r.readOk)
            broken("read: not exactly one final report matching the result");
        if (r.readOk) {
            if (observer.message != QString::fromUtf8(MSG_READ_OK))
                broken("read: success with the message " + observer.message.toStdString());
            if (image.data != s.unitImage || FileBytes(path) != s.unitImage)
                broken("read: success, but image or file differ from the unit's");
        } else {
            if (!OneOf(observer.message, {MSG_OPEN_TIMEOUT, MSG_CLOSE, MSG_INCOMPLETE}))
                broken("read: failure with the message " + observer.message.toStdString());
            if (image.data != old || FileBytes(path) != old)
                broken("read: failure, but image or file changed");
        }
    }

    {  // Write a configuration file to the unit, as "tolvarin-cli write" does.
        const QString path = dir.filePath(QStringLiteral("write.tvc"));
        WriteFileBytes(path, s.programImage);
        CSimulatedUnit unit(s.unitImage, s.faults, sim);
        CConfigImage image(length);
        if (!LoadConfigFile(path, image).ok)
            broken("write: loading the configuration failed");
        const auto bound = TransferBound(s, link, sim, true);
        const auto start = Clock::now();
        CCampaignObserver observer(start + bound);
        TRANSFEROPTIONS options;
        options.port = unit.Path();
        options.timing = link;
        r.writeOk = WriteToUnit(image, observer, options);
        const auto elapsed = Clock::now() - start;
        r.writeMs = std::chrono::duration<double, std::milli>(elapsed).count();
        r.boundShare = std::max(r.boundShare, double(elapsed.count()) / double(Clock::duration(bound).count()));
        if (elapsed > bound)
            broken("write: ran " + std::to_string(long(r.writeMs)) + " ms, bound " + std::to_string(bound.count()) +
                   " ms");
        if (observer.finished != 1 || observer.ok != r.writeOk)
            broken("write: not exactly one final report matching the result");
        if (FileBytes(path) != s.programImage)
            broken("write: the configuration file changed");
        // The unit takes a write into use only after "close\r": whatever it
        // closed must be the whole image, and nothing is activated unclosed.
        const int closed = unit.unit.counters.writesClosed;
        const int activations = unit.unit.counters.activations;
        if (closed > 1 || activations > closed)
            broken("write: " + std::to_string(closed) + " closed writes, " + std::to_string(activations) +
                   " activations");
        if (closed == 1 && unit.unit.LastWrite() != image.data)
            broken("write: the unit closed a write that is not the exact image (partial activation)");
        if (r.writeOk) {
            if (observer.message != QString::fromUtf8(MSG_WRITE_OK))
                broken("write: success with the message " + observer.message.toStdString());
            if (activations != 1 || unit.unit.Image() != image.data)
                broken("write: success, but the unit did not activate the exact image");
        } else {
            const bool verify = observer.message.startsWith(QStringLiteral("Kommunikationsfehler! (Verify Error 1["));
            if (!verify && !OneOf(observer.message, {MSG_OPEN_WRITE, MSG_OPEN_TIMEOUT, MSG_CONNECTION,
                                                     MSG_ACTIVATION_TIMEOUT}))
                broken("write: failure with the message " + observer.message.toStdString());
        }
    }
    return r;
}

// TOLVARIN_CAMPAIGN_SEED fixes the first schedule's seed (schedule i uses
// seed + i); otherwise each run draws a new one.
inline std::uint64_t CampaignSeed()
{
    if (const char* text = std::getenv("TOLVARIN_CAMPAIGN_SEED"))
        return std::strtoull(text, nullptr, 10);
    return std::random_device{}() ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

inline int CampaignRuns(int fallback)
{
    const char* text = std::getenv("TOLVARIN_CAMPAIGN_RUNS");
    return text ? std::max(0, std::atoi(text)) : fallback;
}
