// The one write and the one read through tolvarin-cli and tolvarin-sim at the
// unit's own timing (about half a minute each; they run side by side); every
// other transfer test runs on the simulated unit's short timing, and the
// benchmarks measure these figures.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <iostream>

#include "clirunner.h"
#include "linktiming.h"
#include "paramtable.h"
#include "simprocess.h"
#include "tracewait.h"

namespace {

constexpr int UnitTimingLimitMs = 180000;
// The unit answers within milliseconds, and the program waits for it no less
// than two empty bursts. On a machine busy with other work the simulator, or
// the terminal's hand-over of its bytes, can be held up longer; the program
// then rightly gives up. Only such a run, with the late reply in its trace, is
// repeated, a few times at most.
constexpr int PatienceMs = 2 * BURST_ATTEMPTS_IDLE * LINKTIMING{}.readTotalTimeout;
constexpr int Attempts = 3;

class UnitTiming : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(RunCli({QStringLiteral("new"), configuration}).exitCode, 0);
        ASSERT_EQ(RunCli({QStringLiteral("set"), configuration, QStringLiteral("29=Haustuer 3")}).exitCode, 0);
        original = ReadWholeFile(configuration);
        ASSERT_EQ(original.size(), ConfigImageSize);
        // The programs started from here inherit the unit's own timing.
        qunsetenv("TOLVARIN_SIMULATED_TIMING");
    }

    // tolvarin-cli with arguments against a fresh tolvarin-sim with simArguments.
    CliResult Transfer(const QStringList& simArguments, const QStringList& arguments)
    {
        CliResult result;
        for (int attempt = 1; attempt <= Attempts; ++attempt) {
            Simulator sim(simArguments);
            if (sim.port.isEmpty()) {
                ADD_FAILURE() << "tolvarin-sim did not start";
                return result;
            }
            const QString trace = dir.filePath(QStringLiteral("trace-%1.txt").arg(attempt));
            result = RunCli(arguments + QStringList{QStringLiteral("--port"), sim.port, QStringLiteral("--trace"), trace},
                            UnitTimingLimitMs);
            if (result.exitCode == 0)
                return result;
            const QString failure = result.err.section(QLatin1Char('\n'), 0, 0);
            const qint64 wait = LongestReplyWaitMs(QString::fromUtf8(ReadWholeFile(trace)), failure);
            if (failure.isEmpty() || wait < PatienceMs - 1)  // the trace's times are whole milliseconds
                return result;
            std::cerr << "Attempt " << attempt << " ended with \"" << failure.toStdString() << "\" after a reply "
                      << wait << " ms late on this busy machine.\n";
        }
        return result;
    }

    QTemporaryDir dir;
    const QString configuration = dir.filePath(QStringLiteral("configuration.tvc"));
    QByteArray original;
};

TEST_F(UnitTiming, CliWriteStoresTheConfigurationInTheUnit)
{
    const QString saved = dir.filePath(QStringLiteral("unit.tvc"));
    const CliResult writing = Transfer({QStringLiteral("--save"), saved}, {QStringLiteral("write"), configuration});
    EXPECT_EQ(writing.exitCode, 0) << writing.err.toStdString();
    EXPECT_EQ(writing.out, QStringLiteral("Die Daten wurden erfolgreich geschrieben!\n\nTolvarin startet mit den aktuellen Einstellungen neu.\n"));
    EXPECT_EQ(ReadWholeFile(configuration), original);  // write never changes the file

    const QByteArray stored = ReadWholeFile(saved);
    ASSERT_EQ(stored.size(), ConfigImageSize);
    // Byte for byte, apart from the date (offset 544, 10 bytes) and time (554, 5) stamps.
    for (int i = 0; i < ConfigImageSize; ++i) {
        if (i < 544 || i >= 559) {
            EXPECT_EQ(stored[i], original[i]) << "offset " << i;
        }
    }
    EXPECT_NE(stored.mid(544, 15), original.mid(544, 15));
}

TEST_F(UnitTiming, CliReadGetsTheUnitsConfiguration)
{
    const QString read = dir.filePath(QStringLiteral("read.tvc"));
    const CliResult reading = Transfer({QStringLiteral("--image"), configuration},
                                       {QStringLiteral("read"), read});
    EXPECT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
    EXPECT_EQ(ReadWholeFile(read), original);
}

}  // namespace
