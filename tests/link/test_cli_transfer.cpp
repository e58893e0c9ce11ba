// tolvarin-cli write and read against tolvarin-sim, whole configurations at
// the unit's own timing (about half a minute each way).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "paramtable.h"
#include "simprocess.h"

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun Cli(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(TOLVARIN_CLI_PATH), args);
    process.waitForFinished(180000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CliTransfer, WriteThenReadRoundTripsTheConfiguration)
{
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written.tvc"));
    const QString read = dir.filePath(QStringLiteral("read.tvc"));
    const QString saved = dir.filePath(QStringLiteral("unit.tvc"));
    ASSERT_EQ(Cli({QStringLiteral("new"), written}).exitCode, 0);
    ASSERT_EQ(Cli({QStringLiteral("set"), written, QStringLiteral("29=Haustuer 3")}).exitCode, 0);
    const QByteArray original = Contents(written);

    Simulator sim({QStringLiteral("--save"), saved});
    ASSERT_FALSE(sim.port.isEmpty());
    const CliRun writing = Cli({QStringLiteral("write"), written, QStringLiteral("--port"), sim.port});
    EXPECT_EQ(writing.exitCode, 0) << writing.err.toStdString();
    EXPECT_EQ(writing.out, QStringLiteral("Die Daten wurden erfolgreich geschrieben!\n\nTolvarin startet mit den aktuellen Einstellungen neu.\n"));
    EXPECT_EQ(Contents(written), original);  // write never changes the file

    const CliRun reading = Cli({QStringLiteral("read"), read, QStringLiteral("--port"), sim.port});
    EXPECT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
    const QByteArray back = Contents(read);
    ASSERT_EQ(back.size(), ConfigImageSize);
    EXPECT_EQ(back, Contents(saved));
    // Byte for byte, apart from the date (offset 544, 10 bytes) and time (554, 5) stamps.
    for (int i = 0; i < ConfigImageSize; ++i) {
        if (i < 544 || i >= 559) {
            EXPECT_EQ(back[i], original[i]) << "offset " << i;
        }
    }
    EXPECT_NE(back.mid(544, 15), original.mid(544, 15));
}

// Fast mode at the unit's own timing: the same file as the standard mode,
// whether or not a busy machine made it fall back on the way.
TEST(CliTransfer, FastWriteThenFastReadGiveTheSameFile)
{
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written.tvc"));
    const QString read = dir.filePath(QStringLiteral("read.tvc"));
    const QString saved = dir.filePath(QStringLiteral("unit.tvc"));
    ASSERT_EQ(Cli({QStringLiteral("new"), written}).exitCode, 0);
    ASSERT_EQ(Cli({QStringLiteral("set"), written, QStringLiteral("29=Schnell 1")}).exitCode, 0);

    Simulator sim({QStringLiteral("--save"), saved});
    ASSERT_FALSE(sim.port.isEmpty());
    const CliRun writing = Cli({QStringLiteral("write"), written, QStringLiteral("--fast"), QStringLiteral("--port"), sim.port});
    EXPECT_EQ(writing.exitCode, 0) << writing.err.toStdString();
    const CliRun reading = Cli({QStringLiteral("read"), read, QStringLiteral("--port"), sim.port, QStringLiteral("--fast")});
    EXPECT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
    EXPECT_EQ(Contents(read), Contents(saved));
    EXPECT_EQ(Contents(read).size(), ConfigImageSize);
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
    const CliRun run = Cli({QStringLiteral("read"), path, QStringLiteral("--port"), sim.port});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Kommunikationsfehler! (Daten nicht komplett)"))) << run.err.toStdString();
    EXPECT_EQ(Contents(path), QByteArray("old contents"));
}

TEST(CliTransfer, MissingPortNamesTheReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.tvc"));
    ASSERT_EQ(Cli({QStringLiteral("new"), path}).exitCode, 0);
    const CliRun run = Cli({QStringLiteral("write"), path, QStringLiteral("--port"), QStringLiteral("/dev/tolvarin-none")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Kommunikationsfehler! (Open Write)")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("Die Schnittstelle /dev/tolvarin-none ist nicht vorhanden.")));
    EXPECT_TRUE(Cli({QStringLiteral("read"), path, QStringLiteral("--port")}).exitCode == 2);
}

}  // namespace
