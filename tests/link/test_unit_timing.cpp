// The one whole round trip through tolvarin-cli and tolvarin-sim at the unit's
// own timing (about half a minute each way); every other transfer test runs on
// the simulated unit's short timing, and the benchmarks measure this one's figures.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "clirunner.h"
#include "paramtable.h"
#include "simprocess.h"

namespace {

TEST(UnitTiming, CliWriteThenReadRoundTripsTheConfiguration)
{
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written.tvc"));
    const QString read = dir.filePath(QStringLiteral("read.tvc"));
    const QString saved = dir.filePath(QStringLiteral("unit.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), written}).exitCode, 0);
    ASSERT_EQ(RunCli({QStringLiteral("set"), written, QStringLiteral("29=Haustuer 3")}).exitCode, 0);
    const QByteArray original = ReadWholeFile(written);

    // The programs started from here inherit the unit's own timing.
    qunsetenv("TOLVARIN_SIMULATED_TIMING");
    Simulator sim({QStringLiteral("--save"), saved});
    ASSERT_FALSE(sim.port.isEmpty());
    const CliResult writing = RunCli({QStringLiteral("write"), written, QStringLiteral("--port"), sim.port}, 180000);
    EXPECT_EQ(writing.exitCode, 0) << writing.err.toStdString();
    EXPECT_EQ(writing.out, QStringLiteral("Die Daten wurden erfolgreich geschrieben!\n\nTolvarin startet mit den aktuellen Einstellungen neu.\n"));
    EXPECT_EQ(ReadWholeFile(written), original);  // write never changes the file

    const CliResult reading = RunCli({QStringLiteral("read"), read, QStringLiteral("--port"), sim.port}, 180000);
    EXPECT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
    const QByteArray back = ReadWholeFile(read);
    ASSERT_EQ(back.size(), ConfigImageSize);
    EXPECT_EQ(back, ReadWholeFile(saved));
    // Byte for byte, apart from the date (offset 544, 10 bytes) and time (554, 5) stamps.
    for (int i = 0; i < ConfigImageSize; ++i) {
        if (i < 544 || i >= 559) {
            EXPECT_EQ(back[i], original[i]) << "offset " << i;
        }
    }
    EXPECT_NE(back.mid(544, 15), original.mid(544, 15));
}

}  // namespace
