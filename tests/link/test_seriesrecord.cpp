// A check and a capture against a simulated unit with each of its read
// faults: whatever fails, the unit is never asked to open a write.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>

#include "seriesrecord.h"
#include "simfixture.h"

namespace {

// Ends the run once the first unit has been dealt with, and keeps what it said.
class CFirstUnitObserver : public CSeriesObserver {
public:
    // Every step is kept in order so that a failed expectation can print the whole course of the
    // run. The match is on the German wording, so a change to that message has to be made here
    // too, or an unread unit no longer sets m_done.
    void Step(const QString& text) override
    {
        steps << text;
        // A unit that could not be read is told in a step of its own.
        if (text.startsWith(QStringLiteral("Gerät nicht gelesen")))
            m_done = true;
    }
    // The verdict is not looked at here: a failed check ends the run as well, and the test judges
    // the returned report.
    void UnitChecked(const SERIESCHECKENTRY&) override { m_done = true; }
    void UnitCaptured(int, const QString&) override { m_done = true; }
    bool CancelRequested() override { return m_done; }

    QStringList steps;

private:
    // Set once and never cleared, so each run needs an observer of its own.
    std::atomic<bool> m_done{false};
};

// One row of the suite: set changes a fresh SIMFAULTS, and a plain function pointer is enough
// because the lambdas capture nothing.
struct ReadFault {
    const char* name;
    void (*set)(SIMFAULTS&);
    bool readable;  // the read gets through the fault
};

class SeriesRecordFaults : public ::testing::TestWithParam<ReadFault> {
protected:
    // The defaults with only the station label changed, so that the row "HAUS 7" of the check's
    // table finds this unit.
    static std::vector<std::uint8_t> Unit()
    {
        CConfigImage image;
        image.LoadDefaults();
        image.SetValueText(SeriesStationParam, "HAUS 7");
        return image.data;
    }
    static SIMFAULTS Faults()
    {
        // The leading :: is needed: inside the class the bare name finds this static member, which
        // takes no argument.
        return ::Faults(GetParam().set);
    }
};

}  // namespace

TEST_P(SeriesRecordFaults, CheckNeverOpensAWrite)
{
    CSimulatedUnit unit(Unit(), Faults());
    ASSERT_FALSE(unit.Path().isEmpty());
    CConfigImage base;
    base.LoadDefaults();
    // The header names parameters 29 and 15. Data row 1 expects 35 for parameter 15, which the
    // unit's default does not match, so a readable unit yields exactly one difference.
    const SeriesTableLoad load = LoadSeriesTable("29;15\nHAUS 7;35\n", base);
    ASSERT_TRUE(load.ok());
    SERIESCHECKOPTIONS options;
    options.transfer = SimulatedTransfer(unit.Path());
    CFirstUnitObserver observer;
    const SERIESCHECKREPORT report = RunSeriesCheck(base, load.table, options, observer);
    // Checked before the outcome is told apart, so it holds for readable and unreadable units
    // alike.
    EXPECT_EQ(unit.unit.counters.writesOpened, 0) << unit.LogText();
    if (GetParam().readable) {
        ASSERT_EQ(report.units.size(), 1u) << observer.steps.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(report.units[0].verdict, CheckVerdict::Differs);
        ASSERT_EQ(report.units[0].differences.params.size(), 1u);
        EXPECT_EQ(report.units[0].differences.params[0].row->id, 15);
        EXPECT_EQ(report.units[0].row, 1);
    } else {
        // An unread unit may be missing from the report or be listed as failed; the empty test
        // comes first and guards units[0].
        EXPECT_TRUE(report.units.empty() || report.units[0].verdict == CheckVerdict::Failed)
            << observer.steps.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(report.AllMatch());
    }
}

TEST_P(SeriesRecordFaults, CaptureNeverOpensAWrite)
{
    CSimulatedUnit unit(Unit(), Faults());
    ASSERT_FALSE(unit.Path().isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SERIESCAPTUREOPTIONS options;
    options.transfer = SimulatedTransfer(unit.Path());
    options.tablePath = dir.filePath(QStringLiteral("t.csv"));
    CFirstUnitObserver observer;
    const SERIESCAPTURESUMMARY summary = RunSeriesCapture(options, observer);
    EXPECT_EQ(unit.unit.counters.writesOpened, 0) << unit.LogText();
    EXPECT_EQ(summary.captured, GetParam().readable ? 1 : 0) << observer.steps.join(QLatin1Char('\n')).toStdString();
    // A run that captured nothing must not leave a table behind either.
    EXPECT_EQ(QFile::exists(options.tablePath), GetParam().readable);
}

// Only silence ends the read for good. A refused write counts as readable because neither run asks
// for one. The names become part of the test names, where GoogleTest takes only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    ReadFaults, SeriesRecordFaults,
    ::testing::Values(ReadFault{"none", [](SIMFAULTS&) {}, true},
                      ReadFault{"verify_error", [](SIMFAULTS& f) { f.readVerifyErrorAt = 100; }, true},
                      ReadFault{"packet_timeout", [](SIMFAULTS& f) { f.packetTimeoutAt = 300; }, true},
                      ReadFault{"read_syntax_error", [](SIMFAULTS& f) { f.readSyntaxErrorAt = 200; }, true},
                      ReadFault{"extra_pair", [](SIMFAULTS& f) { f.extraPair = true; }, true},
                      ReadFault{"silence", [](SIMFAULTS& f) { f.silenceAfter = 50; }, false},
                      ReadFault{"refused_write", [](SIMFAULTS& f) { f.refuseWrite = true; }, true}),
    [](const ::testing::TestParamInfo<ReadFault>& info) { return std::string(info.param.name); });
