// tolvarin-cli ports, and read --port auto through a ComN setting that names
// tolvarin-sim (the settings directories are the test run's own, which the
// command inherits).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "clirunner.h"
#include "paramtable.h"
#include "portsearch.h"
#include "settings.h"
#include "simprocess.h"

namespace {

TEST(CliPorts, ListsEverySystemPortWithFiveFields)
{
    const CliResult run = RunCli({QStringLiteral("ports")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList devices;
    const QStringList states{QStringLiteral("frei"), QStringLiteral("belegt"), QStringLiteral("keine Berechtigung"),
                             QStringLiteral("nicht vorhanden"), QStringLiteral("nicht nutzbar")};
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 5) << line.toStdString();
        EXPECT_TRUE(states.contains(fields[4])) << line.toStdString();
        devices << fields[0];
    }
    for (const PORTINFO& port : SystemPorts())
        EXPECT_TRUE(devices.contains(port.device)) << port.device.toStdString();

    const CliResult help = RunCli({QStringLiteral("ports"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: tolvarin-cli ports")));
    EXPECT_EQ(RunCli({QStringLiteral("ports"), QStringLiteral("extra")}).exitCode, 2);
}

TEST(CliPorts, ReadWithPortAutoFindsTheUnitNamedByAComSetting)
{
    Simulator sim({});
    ASSERT_FALSE(sim.port.isEmpty());
    WriteTextSetting("Com3", sim.port);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("auto.tvc"));
    const CliResult run = RunCli({QStringLiteral("read"), file, QStringLiteral("--port"), QStringLiteral("auto")}, 180000);
    RemoveSetting("Com3");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Gerät gefunden an %1\n").arg(sim.port))) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
    EXPECT_EQ(ReadWholeFile(file).size(), ConfigImageSize);
}

TEST(CliPorts, PortAutoWithoutAnswerFailsAndListsWhatWasTried)
{
    Simulator silent({QStringLiteral("--no-greeting")});
    ASSERT_FALSE(silent.port.isEmpty());
    WriteTextSetting("Com2", silent.port);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    const QByteArray before = ReadWholeFile(file);
    const CliResult run = RunCli({QStringLiteral("write"), file, QStringLiteral("--port"), QStringLiteral("auto")}, 180000);
    RemoveSetting("Com2");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Kein Gerät gefunden. Versucht:\n"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("An der Schnittstelle Com2 (%1) meldet sich kein Gerät.").arg(silent.port)))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(ReadWholeFile(file), before);
}

}  // namespace
