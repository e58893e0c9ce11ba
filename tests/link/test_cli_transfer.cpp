// tolvarin-cli write and read against tolvarin-sim, whole configurations at
// the simulated unit's timing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "clirunner.h"
#include "paramtable.h"
#include "simprocess.h"
#include "missingdevice.h"

namespace {

// Fast mode: the same file as the standard mode,
// whether or not a busy machine made it fall back on the way.
TEST(CliTransfer, FastWriteThenFastReadGiveTheSameFile)
{
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written.tvc"));
    const QString read = dir.filePath(QStringLiteral("read.tvc"));
    const QString saved = dir.filePath(QStringLiteral("unit.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), written}).exitCode, 0);
    ASSERT_EQ(RunCli({QStringLiteral("set"), written, QStringLiteral("29=Schnell 1")}).exitCode, 0);

    Simulator sim({QStringLiteral("--save"), saved});
    ASSERT_FALSE(sim.port.isEmpty());
    const CliResult writing = RunCli({QStringLiteral("write"), written, QStringLiteral("--fast"), QStringLiteral("--port"), sim.port});
    EXPECT_EQ(writing.exitCode, 0) << writing.err.toStdString();
    const CliResult reading = RunCli({QStringLiteral("read"), read, QStringLiteral("--port"), sim.port, QStringLiteral("--fast")});
    EXPECT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
    EXPECT_EQ(ReadWholeFile(read), ReadWholeFile(saved));
    EXPECT_EQ(ReadWholeFile(read).size(), ConfigImageSize);
}

TEST(CliTransfer, FailedReadLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.tvc"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    Simulator sim({QStringLiteral("--silence-after"), QStringLiteral("5")});
    const CliResult run = RunCli({QStringLiteral("read"), path, QStringLiteral("--port"), sim.port});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Kommunikationsfehler! (Daten nicht komplett)"))) << run.err.toStdString();
    EXPECT_EQ(ReadWholeFile(path), QByteArray("old contents"));
}

TEST(CliTransfer, MissingPortNamesTheReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), path}).exitCode, 0);
    const QString missing = MissingDevice();
    const CliResult run = RunCli({QStringLiteral("write"), path, QStringLiteral("--port"), missing});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Kommunikationsfehler! (Open Write)")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("Die Schnittstelle %1 ist nicht vorhanden.").arg(missing)));
    EXPECT_TRUE(RunCli({QStringLiteral("read"), path, QStringLiteral("--port")}).exitCode == 2);
}

}  // namespace
