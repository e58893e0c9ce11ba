// The one write and the one read through tolvarin-cli and tolvarin-sim at the
// unit's own timing (about half a minute each; they run side by side); every
// other transfer test runs on the simulated unit's short timing, and the
// benchmarks measure these figures.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "clirunner.h"
#include "paramtable.h"
#include "simprocess.h"

namespace {

constexpr int UnitTimingLimitMs = 180000;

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

    QTemporaryDir dir;
    const QString configuration = dir.filePath(QStringLiteral("configuration.tvc"));
    QByteArray original;
};

TEST_F(UnitTiming, CliWriteStoresTheConfigurationInTheUnit)
{
    const QString saved = dir.filePath(QStringLiteral("unit.tvc"));
    Simulator sim({QStringLiteral("--save"), saved});
    ASSERT_FALSE(sim.port.isEmpty());
    const CliResult writing = RunCli({QStringLiteral("write"), configuration, QStringLiteral("--port"), sim.port}, UnitTimingLimitMs);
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
    Simulator sim({QStringLiteral("--image"), configuration});
    ASSERT_FALSE(sim.port.isEmpty());
    const CliResult reading = RunCli({QStringLiteral("read"), read, QStringLiteral("--port"), sim.port}, UnitTimingLimitMs);
    EXPECT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
    EXPECT_EQ(ReadWholeFile(read), original);
}

}  // namespace
