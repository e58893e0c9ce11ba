// A cancelled transfer leaves the unit where it was: the next transfer works
// on its first try, whatever the cancel left behind (replies still on their
// way, or a unit that has not noticed the end of the connection).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "linktrace.h"
#include "simfixture.h"

namespace {

enum class When { Start, Middle, End };

struct CancelCase {
    Direction direction;
    When when;
    bool unitHoldsSession;  // the unit does not notice the close, only its session timeout
};

std::string RecoveryCaseName(const ::testing::TestParamInfo<CancelCase>& info)
{
    const CancelCase& c = info.param;
    std::string name = c.direction == Direction::Read ? "read" : "write";
    name += c.when == When::Start ? "AtStart" : c.when == When::Middle ? "InTheMiddle" : "AtTheEnd";
    return name + (c.unitHoldsSession ? "_unitHoldsSession" : "_unitNoticesClose");
}

class CancelRecovery : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelRecovery, NextTransferWorksOnTheFirstTry)
{
    const CancelCase& c = GetParam();
    const auto image = SampleImage();
    const std::vector<std::uint8_t> before(image.size(), 0x55);
    SIMFAULTS faults;
    faults.holdSession = c.unitHoldsSession;
    CSimulatedUnit sim(c.direction == Direction::Read ? image : before, faults);
    const int size = int(image.size());
    // Positions as the transfers report them: a read counts the bytes stored,
    // a write the index of the pair just sent. The end is the last data byte.
    const int cancelAt = c.when == When::Start    ? 0
                         : c.when == When::Middle ? size / 2
                         : c.direction == Direction::Read ? size
                                                          : size - 1;
    QTemporaryDir dir;
    const QString tracePath = dir.filePath(QStringLiteral("trace.log"));
    CLinkTrace trace(tracePath);
    auto transfer = [&](CRecordingObserver& observer, std::vector<std::uint8_t>& data) {
        CSerialLink link(sim.Port(), SimulatedUnitTiming(), &trace);
        return c.direction == Direction::Read ? link.ReadConfig(data.data(), unsigned(data.size()), observer)
                                              : link.WriteConfig(data.data(), unsigned(data.size()), observer);
    };

    CRecordingObserver cancelled;
    cancelled.cancelAt = cancelAt;
    std::vector<std::uint8_t> data = c.direction == Direction::Read ? before : image;
    EXPECT_FALSE(transfer(cancelled, data));
    ASSERT_EQ(cancelled.message, Msg(MSG_CANCELLED));
    EXPECT_EQ(sim.unit.counters.writesClosed.load(), 0);

    CRecordingObserver next;
    data = c.direction == Direction::Read ? before : image;
    EXPECT_TRUE(transfer(next, data)) << next.message.toStdString();
    EXPECT_EQ(next.finished, 1);
    if (c.direction == Direction::Read) {
        EXPECT_EQ(next.message, Msg(MSG_READ_OK));
        EXPECT_EQ(data, image);
    } else {
        EXPECT_EQ(next.message, Msg(MSG_WRITE_OK));
        EXPECT_EQ(sim.unit.Image(), image);
        EXPECT_EQ(sim.unit.LastWrite(), image);
        EXPECT_EQ(sim.unit.counters.writesClosed.load(), 1);
    }
    // A unit that still holds the session is waited for, never written into
    // (a read that had all its pairs has no session left to hold).
    if (c.unitHoldsSession && !(c.direction == Direction::Read && c.when == When::End)) {
        EXPECT_TRUE(next.statuses.contains(Msg(STATUS_WAITING)));
    }
    if (HasFailure()) {
        QFile file(tracePath);
        if (file.open(QIODevice::ReadOnly))
            std::cerr << file.readAll().toStdString();
    }
}

std::vector<CancelCase> AllCases()
{
    std::vector<CancelCase> cases;
    for (const Direction direction : {Direction::Read, Direction::Write})
        for (const When when : {When::Start, When::Middle, When::End})
            for (const bool holds : {false, true})
                cases.push_back({direction, when, holds});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Transfer, CancelRecovery, ::testing::ValuesIn(AllCases()), RecoveryCaseName);

// Once "close\r" has gone out the unit takes the data whatever happens: a
// cancel then would only hide that. The write waits for the unit's "ok\r".
TEST(Transfer, CancelAfterCloseIsDeclinedAndTheWriteEnds)
{
    const auto image = SampleImage();
    CSimulatedUnit sim(std::vector<std::uint8_t>(image.size()));
    for (const bool fast : {false, true}) {
        CRecordingObserver observer;
        observer.cancelOnceCommitted = true;
        CSerialLink link(sim.Port(), SimulatedUnitTiming());
        link.SetFast(fast);
        EXPECT_TRUE(link.WriteConfig(image.data(), unsigned(image.size()), observer));
        EXPECT_EQ(observer.message, Msg(MSG_WRITE_OK));
        EXPECT_EQ(observer.declined, QStringList{Msg(MSG_TAKING_OVER)});
        EXPECT_EQ(observer.cancellable, (std::vector<bool>{true, false}));
    }
    EXPECT_EQ(sim.unit.counters.activations.load(), 2);
    EXPECT_EQ(sim.unit.Image(), image);
}

// A cancel just before "close\r" still cancels: the unit has not taken the data.
TEST(Transfer, CancelBeforeCloseStillCancels)
{
    const auto image = SampleImage();
    const std::vector<std::uint8_t> before(image.size(), 0x55);
    CSimulatedUnit sim(before);
    CRecordingObserver observer;
    observer.cancelAt = int(image.size()) - 1;
    CSerialLink link(sim.Port(), SimulatedUnitTiming());
    EXPECT_FALSE(link.WriteConfig(image.data(), unsigned(image.size()), observer));
    EXPECT_EQ(observer.message, Msg(MSG_CANCELLED));
    EXPECT_TRUE(observer.declined.isEmpty());
    EXPECT_EQ(observer.cancellable, std::vector<bool>{true});
    EXPECT_EQ(sim.unit.counters.writesClosed.load(), 0);
    EXPECT_EQ(sim.unit.Image(), before);
}

}  // namespace
