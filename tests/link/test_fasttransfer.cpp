// Fast mode against every fault of the simulated unit: it must end exactly as
// the standard mode does (the unit's image or the data read, and the message),
// falling back wherever the data phase is disturbed.
#include <iostream>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <tuple>

#include "configimage.h"
#include "linktrace.h"
#include "portprobe.h"
#include "simfixture.h"
#include "tracewait.h"

namespace {

struct FastCase {
    const char* name;
    Direction direction;
    SIMFAULTS faults;
    const char* message;     // the final message in both modes
    bool fastFallsBack;      // fast mode has to give up on the way
    // The unit's own pauses and quiet at the end of a burst instead of the shortened ones.
    bool unitTiming = false;
};

constexpr Direction W = Direction::Write;
constexpr Direction R = Direction::Read;

const FastCase Cases[] = {
    {"writeClean", W, {}, MSG_WRITE_OK, false},
    {"writeSyntaxErrorOnPair", W, Faults([](SIMFAULTS& f) { f.syntaxErrorAt = 5; }), MSG_WRITE_OK, true},
    {"writeSyntaxErrorOnOpen", W, Faults([](SIMFAULTS& f) { f.commandSyntaxErrors = 2; }), MSG_WRITE_OK, false},
    {"writeAlteredEcho", W, Faults([](SIMFAULTS& f) { f.wrongEchoAt = 5; }), MSG_WRITE_OK, true},
    {"writeOneByteReplyToCr", W, Faults([](SIMFAULTS& f) {
         f.wrongEchoAt = 3;
         f.wrongEcho = SIMFAULTS::WrongEcho::OneByte;
     }),
     MSG_WRITE_OK, true},
    {"writeEchoBehindOtherBytes", W, Faults([](SIMFAULTS& f) {
         f.wrongEchoAt = 0;
         f.wrongEcho = SIMFAULTS::WrongEcho::Prefixed;
     }),
     MSG_WRITE_OK, true},
    // The first pair already: nothing of the fast pass may survive the restart.
    {"writeAlteredFirstEcho", W, Faults([](SIMFAULTS& f) { f.wrongEchoAt = 0; }), MSG_WRITE_OK, true},
    // The standard write waits out the burst (24 ms of quiet at the unit's
    // timing) and so never talks into the deaf time.
    {"writeDeafAfterEcho", W, Faults([](SIMFAULTS& f) { f.deafAfterEcho = 3; }), MSG_WRITE_OK, true, true},
    {"writeNoGreeting", W, Faults([](SIMFAULTS& f) { f.noGreeting = true; }), MSG_OPEN_WRITE, false},
    {"writeEndlessSyntaxErrors", W, Faults([](SIMFAULTS& f) { f.commandSyntaxErrors = -1; }), MSG_OPEN_WRITE, false},
    // Fatal in fast mode as in the standard one: no restart that would hide it.
    {"writeOpenTimeout", W, Faults([](SIMFAULTS& f) { f.openTimeoutAt = 3; }), MSG_OPEN_TIMEOUT, false},
    {"writeSilence", W, Faults([](SIMFAULTS& f) { f.silenceAfter = 3; }), MSG_CONNECTION, true},
    {"writeActivationWithoutCr", W, Faults([](SIMFAULTS& f) { f.activationWithoutCr = true; }),
     MSG_ACTIVATION_TIMEOUT, false},

    {"readClean", R, {}, MSG_READ_OK, false},
    {"readVerifyError", R, Faults([](SIMFAULTS& f) { f.readVerifyErrorAt = 4; }), MSG_READ_OK, true},
    {"readSyntaxError", R, Faults([](SIMFAULTS& f) { f.readSyntaxErrorAt = 4; }), MSG_READ_OK, true},
    {"readPacketTimeout", R, Faults([](SIMFAULTS& f) { f.packetTimeoutAt = 4; }), MSG_READ_OK, true},
    {"readExtraPair", R, Faults([](SIMFAULTS& f) { f.extraPair = true; }), MSG_READ_OK, false},
    {"readNoGreeting", R, Faults([](SIMFAULTS& f) { f.noGreeting = true; }), MSG_INCOMPLETE, false},
    {"readSilence", R, Faults([](SIMFAULTS& f) { f.silenceAfter = 10; }), MSG_INCOMPLETE, true},
    // Deafness concerns the unit's echoes, so a read is not touched by it.
    {"readDeafAfterEcho", R, Faults([](SIMFAULTS& f) { f.deafAfterEcho = 3; }), MSG_READ_OK, false},
};

void PrintTo(const FastCase& c, std::ostream* os) { *os << c.name; }

using FastParam = std::tuple<FastCase, bool>;

std::string ParamName(const ::testing::TestParamInfo<FastParam>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_fast" : "_standard");
}

class FastTransfer : public ::testing::TestWithParam<FastParam> {};

TEST_P(FastTransfer, EndsAsTheStandardModeDoes)
{
    const auto& [c, fast] = GetParam();
    const auto image = SampleImage();
    const std::vector<std::uint8_t> before(image.size(), 0x55);
    CSimulatedUnit sim(c.direction == R ? image : before, c.faults, c.unitTiming ? SIMTIMING{} : ShortSimTiming());
    LINKTIMING timing = SimulatedUnitTiming();
    // The unit's quiet before the next pair; each wait for an answer keeps the
    // simulated timing's room, as a stalled simulator must not pass for a silent unit.
    if (c.unitTiming)
        timing.burstEndTimeout = LINKTIMING{}.burstEndTimeout;
    // Generous, as on a busy machine a reply of the unpaced simulator can be late;
    // it costs time only where fast mode gives up.
    timing.fastReplyTimeout = 100;
    timing.reopenPause = 50;

    QTemporaryDir dir;
    const QString tracePath = dir.filePath(QStringLiteral("trace.log"));
    CRecordingObserver observer;
    std::vector<std::uint8_t> data = c.direction == R ? before : image;
    bool ok = false;
    {
        CLinkTrace trace(tracePath);
        CSerialLink link(sim.Port(), timing, &trace);
        link.SetFast(fast);
        ok = c.direction == R ? link.ReadConfig(data.data(), unsigned(data.size()), observer)
                              : link.WriteConfig(data.data(), unsigned(data.size()), observer);
    }
    const bool succeeds = QByteArray(c.message) == MSG_WRITE_OK || QByteArray(c.message) == MSG_READ_OK;
    // A unit that never greets: the message names the port, read or write alike.
    const QString silent = c.faults.noGreeting ? Msg(MSG_NO_GREETING).arg(sim.Path()) : QString();
    EXPECT_EQ(observer.message, WithCause(silent, c.message)) << observer.message.toStdString();
    EXPECT_EQ(ok, succeeds);
    EXPECT_EQ(observer.finished, 1);
    if (c.direction == W) {
        // The unit holds the whole image, each byte once, when the write reached
        // "close\r", else what it held before.
        const bool closed = succeeds || QByteArray(c.message) == MSG_ACTIVATION_TIMEOUT;
        EXPECT_EQ(sim.unit.Image(), closed ? image : before);
        if (succeeds) {
            EXPECT_EQ(sim.unit.LastWrite(), image);
        }
    } else if (succeeds) {
        EXPECT_EQ(data, image);
    }

    const bool restarted = observer.statuses.contains(Msg(STATUS_FAST_RESTART));
    const bool fellBack = restarted || observer.statuses.contains(Msg(STATUS_FAST_FALLBACK));
    QFile file(tracePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString traceText = QString::fromUtf8(file.readAll());
    const QString fallbackLine = QStringLiteral("Schnelle Übertragung beendet");
    EXPECT_EQ(traceText.contains(fallbackLine), fellBack);
    if (fast && !c.fastFallsBack && fellBack) {
        // The simulator, a thread of a busy machine, may answer past the fast
        // limit; then, and only then, fast mode rightly goes on at the standard
        // timing (the trace's times are whole milliseconds).
        EXPECT_FALSE(restarted);
        EXPECT_GE(LongestReplyWaitMs(traceText, fallbackLine), timing.fastReplyTimeout - 1);
    } else {
        EXPECT_EQ(fellBack, fast && c.fastFallsBack);
    }
    if (c.faults.deafAfterEcho > 0 && c.direction == W) {
        EXPECT_EQ(sim.unit.counters.charactersDropped.load() > 0, fast);
    }
    if (HasFailure())
        std::cerr << "Trace:\n" << traceText.toStdString() << "Unit:\n" << sim.LogText() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Transfer, FastTransfer, ::testing::Combine(::testing::ValuesIn(Cases), ::testing::Bool()),
                         ParamName);

// Where only the wrong echo is to end fast mode: an echo of the simulator, a
// thread of a busy machine, held up past this must not end it first. It costs
// time only where nothing answers.
constexpr int WrongEchoOnlyFastLimit = 1000;

// A fast write that gives up starts the standard one on a new connection:
// the unit sees two sessions and only the second write reaches "close\r".
TEST(FastTransferRestart, DropsTheUnfinishedWriteWithTheConnection)
{
    const auto image = SampleImage();
    SIMFAULTS faults;
    faults.wrongEchoAt = 20;
    CSimulatedUnit sim(std::vector<std::uint8_t>(image.size()), faults);
    LINKTIMING timing = SimulatedUnitTiming();
    timing.fastReplyTimeout = WrongEchoOnlyFastLimit;
    timing.reopenPause = 50;
    CRecordingObserver observer;
    CSerialLink link(sim.Port(), timing);
    link.SetFast(true);
    EXPECT_TRUE(link.WriteConfig(image.data(), unsigned(image.size()), observer));
    EXPECT_FALSE(link.IsFast());
    EXPECT_EQ(sim.unit.counters.sessions.load(), 2);
    EXPECT_EQ(sim.unit.counters.writesClosed.load(), 1);
    EXPECT_EQ(sim.unit.counters.activations.load(), 1);
    EXPECT_EQ(sim.unit.LastWrite(), image);
    // The status line tells of the restart; the progress runs from 0 again.
    EXPECT_EQ(PhasesWithoutWaits(observer.statuses),
              (QStringList{Msg(STATUS_STARTING), Msg(STATUS_WRITING), Msg(STATUS_FAST_RESTART), Msg(STATUS_STARTING),
                           Msg(STATUS_WRITING), Msg(STATUS_ACTIVATING)}));
}

}  // namespace

namespace {

// A late echo costs time, not the write: up to the standard mode's wait the
// fast write waits on and goes on at the standard timing, on the same
// connection (the unit sees one session). The standard write ends the same.
struct LateEchoCase {
    const char* name;
    int delayMs;
    // Later than the fast limit, whatever the machine's load: the link may be
    // held up for tens of milliseconds between sending a byte and starting
    // to wait for its echo, which the simulator delays from the byte's arrival.
    bool late;
};

constexpr int FastLimit = 100;

const LateEchoCase LateEchoCases[] = {
    {"wellWithinTheFastLimit", FastLimit / 4, false},
    {"justPastTheFastLimit", FastLimit + 50, true},
    {"twiceTheFastLimit", 2 * FastLimit, true},
};

using LateEchoParam = std::tuple<LateEchoCase, bool>;

class LateEcho : public ::testing::TestWithParam<LateEchoParam> {};

TEST_P(LateEcho, WriteEndsAsTheStandardWriteDoes)
{
    const auto& [c, fast] = GetParam();
    const auto image = SampleImage();
    SIMFAULTS faults;
    faults.lateEchoAt = 12;
    faults.lateEchoMs = c.delayMs;
    CSimulatedUnit sim(std::vector<std::uint8_t>(image.size()), faults);
    LINKTIMING timing = SimulatedUnitTiming();
    timing.fastReplyTimeout = FastLimit;
    CRecordingObserver observer;
    CSerialLink link(sim.Port(), timing);
    link.SetFast(fast);
    EXPECT_TRUE(link.WriteConfig(image.data(), unsigned(image.size()), observer)) << observer.message.toStdString();
    EXPECT_EQ(observer.message, Msg(MSG_WRITE_OK));
    EXPECT_EQ(sim.unit.LastWrite(), image);
    EXPECT_EQ(sim.unit.counters.activations.load(), 1);
    EXPECT_FALSE(observer.statuses.contains(Msg(STATUS_FAST_RESTART)));
    EXPECT_EQ(sim.unit.counters.sessions.load(), 1);
    if (fast && c.late) {
        EXPECT_TRUE(observer.statuses.contains(Msg(STATUS_FAST_FALLBACK)));
        EXPECT_FALSE(link.IsFast());
    }
}

std::string LateEchoName(const ::testing::TestParamInfo<LateEchoParam>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_fast" : "_standard");
}

INSTANTIATE_TEST_SUITE_P(Transfer, LateEcho, ::testing::Combine(::testing::ValuesIn(LateEchoCases), ::testing::Bool()),
                         LateEchoName);

// The fast write gives up on a wrong echo and opens the port again, but the
// unit has not noticed the end of the connection: it does not greet until its
// session has timed out. The write waits that out and ends as the standard
// write does, every byte once.
TEST(FastTransferRestart, WaitsOutTheSessionOfAUnitThatDidNotNoticeTheClose)
{
    const auto image = SampleImage();
    for (const bool fast : {false, true}) {
        SIMFAULTS faults;
        faults.wrongEchoAt = 20;
        faults.holdSession = true;
        CSimulatedUnit sim(std::vector<std::uint8_t>(image.size()), faults);
        LINKTIMING timing = SimulatedUnitTiming();
        timing.fastReplyTimeout = WrongEchoOnlyFastLimit;
        CRecordingObserver observer;
        CSerialLink link(sim.Port(), timing);
        link.SetFast(fast);
        EXPECT_TRUE(link.WriteConfig(image.data(), unsigned(image.size()), observer)) << observer.message.toStdString();
        EXPECT_EQ(observer.message, Msg(MSG_WRITE_OK));
        EXPECT_EQ(sim.unit.LastWrite(), image);
        EXPECT_EQ(sim.unit.counters.writesClosed.load(), 1);
        EXPECT_EQ(sim.unit.counters.activations.load(), 1);
        // The wait for the held session follows the restart.
        EXPECT_EQ(WaitedAfter(observer.statuses, STATUS_FAST_RESTART), fast)
            << observer.statuses.join(u'|').toStdString();
        EXPECT_EQ(sim.unit.counters.sessions.load(), fast ? 2 : 1);
    }
}

}  // namespace

// Fast mode and a series' probe wait for the greeting, not for the whole pause
// after opening; the standard mode keeps the pause. The pause here is far
// longer than any busy machine holds up a greeting.
TEST(GreetingPause, EndsAtTheGreetingInFastModeAndInProbesOnly)
{
    const auto image = SampleImage(ConfigImageSize);
    CSimulatedUnit sim(image);
    LINKTIMING timing = SimulatedUnitTiming();
    timing.openPause = 30000;
    QElapsedTimer clock;

    TRANSFEROPTIONS options = SimulatedTransfer(sim.Path());
    options.timing = timing;
    options.fast = true;
    CConfigImage read;
    CRecordingObserver observer;
    clock.start();
    EXPECT_TRUE(ReadFromUnit(read, observer, options)) << observer.message.toStdString();
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_EQ(read.data, image);

    // A unit of its own: one that has just served a read may, on a busy
    // machine, take the probe's opening for the read's session.
    CSimulatedUnit probed(image);
    clock.restart();
    EXPECT_TRUE(ProbeGreeting(probed.Port(), ProbeTiming(timing)).greeted);
    EXPECT_LT(clock.elapsed(), 15000);

    timing.openPause = 300;
    options.timing = timing;
    options.fast = false;
    clock.restart();
    EXPECT_TRUE(ReadFromUnit(read, observer, options)) << observer.message.toStdString();
    EXPECT_GE(clock.elapsed(), 300);
}
