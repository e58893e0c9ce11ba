// tolvarin-cli write and read against tolvarin-sim, whole configurations at
// the simulated unit's timing.
#include <gtest/gtest.h>

#include <signal.h>

#include <functional>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <csignal>

#include "clirunner.h"
#include "jsondoc.h"
#include "paramtable.h"
#include "simprocess.h"
#include "missingdevice.h"
#include "testpaths.h"
#include "tracewait.h"

namespace {

// tolvarin-cli with args, interrupted (Ctrl+C, or signal) as soon as its trace satisfies ready.
CliResult RunCliInterrupted(const QStringList& args, const QString& tracePath,
                            const std::function<bool(const QByteArray&)>& ready, int signal = SIGINT)
{
    QProcess process;
    process.start(CliProgramPath(), args);
    if (!process.waitForStarted(10000))
        return {};
    QElapsedTimer waited;
    waited.start();
    while (process.state() == QProcess::Running && waited.elapsed() < 60000) {
        if (ready(ReadWholeFile(tracePath))) {
            ::kill(pid_t(process.processId()), signal);
            break;
        }
        QThread::msleep(2);
    }
    return WaitForCli(process);
}

// Ctrl+C once "close" has gone out: the unit takes the configuration anyway,
// so the command says so at once, waits for the unit's "ok" and succeeds.
TEST(CliTransfer, InterruptAfterCloseWaitsForTheUnitAndSucceeds)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("new.tvc"));
    const QString saved = dir.filePath(QStringLiteral("unit.tvc"));
    const QString trace = dir.filePath(QStringLiteral("trace.log"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    // The unit holds its final "ok" back long enough for the interrupt to come first.
    Simulator sim({QStringLiteral("--hold-ok"), QStringLiteral("3000"), QStringLiteral("--save"), saved});
    ASSERT_FALSE(sim.port.isEmpty());
    const CliResult run = RunCliInterrupted(
        {QStringLiteral("write"), file, QStringLiteral("--port"), sim.port, QStringLiteral("--trace"), trace}, trace,
        [](const QByteArray& log) { return log.contains("|close.|"); });
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Die Daten wurden erfolgreich geschrieben!\n\nTolvarin startet mit den aktuellen Einstellungen neu.\n"));
    EXPECT_EQ(run.err, QStringLiteral("Das Gerät hat die neue Konfiguration vollständig erhalten und übernimmt sie.\n"));
    EXPECT_EQ(ReadWholeFile(saved).size(), ConfigImageSize);
}

// SIGTERM and SIGHUP in the data phase stop a transfer as Ctrl+C does, at its
// next safe point: the command ends with its message, a write names the backup
// it took, and nothing is saved of a read.
TEST(CliTransfer, TerminateAndHangUpStopATransferAsCtrlCDoes)
{
    struct Case {
        const char* command;
        int signal;
        const char* phase;
    };
    for (const Case& c : {Case{"write", SIGTERM, "open_write"}, Case{"write", SIGHUP, "open_write"}, Case{"read", SIGTERM, "open_read"}}) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.signal));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("x.tvc"));
        const QString saved = dir.filePath(QStringLiteral("unit.tvc"));
        const QString trace = dir.filePath(QStringLiteral("trace.log"));
        const QString backups = dir.filePath(QStringLiteral("backups"));
        const bool write = QByteArray(c.command) == "write";
        if (write) {
            ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
        }
        ASSERT_TRUE(QDir().mkpath(backups));
        // A slow unit: the data phase lasts seconds after the signal.
        Simulator sim({QStringLiteral("--pair-delay"), QStringLiteral("5"), QStringLiteral("--save"), saved});
        ASSERT_FALSE(sim.port.isEmpty());
        QStringList args{QString::fromLatin1(c.command), file, QStringLiteral("--port"), sim.port, QStringLiteral("--trace"), trace};
        if (write)
            args << QStringLiteral("--backup=") + backups;
        const CliResult run = RunCliInterrupted(args, trace, [&](const QByteArray& log) { return SentAfter(log, c.phase, 20); }, c.signal);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Die Übertragung wurde abgebrochen.\n"))) << run.err.toStdString();
        if (write) {
            const QStringList taken = QDir(backups).entryList({QStringLiteral("*.tvc")}, QDir::Files);
            ASSERT_EQ(taken.size(), 1);
            EXPECT_TRUE(run.err.endsWith(QStringLiteral("Sicherung: %1\n").arg(QDir(backups).filePath(taken.first()))))
                << run.err.toStdString();
            EXPECT_FALSE(QFile::exists(saved));
        } else {
            EXPECT_FALSE(QFile::exists(file));
        }
    }
}

// A path that can never be a serial port is refused at once by every command
// that talks to the unit, naming the path opened and why; a name without a
// slash is the device in /dev.
TEST(CliTransfer, APathThatCannotBeAPortIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.tvc"));
    const QString out = dir.filePath(QStringLiteral("out.tvc"));
    const QString table = dir.filePath(QStringLiteral("t.csv"));
    const QString log = dir.filePath(QStringLiteral("t.log.csv"));
    const QString plain = dir.filePath(QStringLiteral("tty"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("backups"))));
    WriteWholeFile(table, QByteArray("Gerät;29\nA;Tor A\n"));
    WriteWholeFile(plain, QByteArray("no port"));
    const QString relative = QDir::current().relativeFilePath(plain);
    ASSERT_TRUE(relative.contains(QLatin1Char('/')));
    const auto refusal = [](const QString& port, const char* why) {
        return QStringLiteral("Die Schnittstelle %1 kann nicht benutzt werden: %2").arg(port, QString::fromUtf8(why));
    };
    struct Case {
        QString port;
        QString reason;
    };
    const QList<Case> cases = {
        {QStringLiteral("/dev/null"), refusal(QStringLiteral("/dev/null"), "Das Gerät ist kein Terminal, also keine serielle Schnittstelle.")},
        {QStringLiteral("null"), refusal(QStringLiteral("null (/dev/null)"), "Das Gerät ist kein Terminal, also keine serielle Schnittstelle.")},
        {QStringLiteral("tty"), refusal(QStringLiteral("tty (/dev/tty)"), "Das ist das Terminal, in dem das Programm läuft, keine serielle Schnittstelle.")},
        {plain, refusal(plain, "Das ist eine gewöhnliche Datei, keine serielle Schnittstelle.")},
        {relative, refusal(QStringLiteral("%1 (%2)").arg(relative, plain), "Das ist eine gewöhnliche Datei, keine serielle Schnittstelle.")},
        {dir.path(), refusal(dir.path(), "Das ist ein Ordner, keine serielle Schnittstelle.")},
    };
    const QList<QStringList> commands = {
        {QStringLiteral("read"), out},
        {QStringLiteral("write"), file, QStringLiteral("--backup=") + dir.filePath(QStringLiteral("backups"))},
        {QStringLiteral("verify"), file},
        {QStringLiteral("series"), file, table},
    };
    for (const Case& c : cases) {
        for (const QStringList& command : commands) {
            // At once: a series that waited for a unit would run into the bound.
            const CliResult run = RunCli(command + QStringList{QStringLiteral("--port"), c.port}, 20000);
            EXPECT_EQ(run.exitCode, 1) << command.first().toStdString() << " " << c.port.toStdString() << ": " << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(c.reason)) << command.first().toStdString() << ": " << run.err.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("backups"))).entryList({QStringLiteral("*.tvc")}, QDir::Files).isEmpty());
}

// Ctrl+C in the middle of a read leaves the unit's replies on their way; the
// next read must work on its first try all the same.
TEST(CliTransfer, ReadAfterAnInterruptedReadWorksAtOnce)
{
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("trace.log"));
    Simulator sim({});
    ASSERT_FALSE(sim.port.isEmpty());
    const CliResult cancelled = RunCliInterrupted(
        {QStringLiteral("read"), dir.filePath(QStringLiteral("first.tvc")), QStringLiteral("--port"), sim.port,
         QStringLiteral("--trace"), trace},
        trace, [](const QByteArray& log) { return log.count("<<") >= 300; });
    EXPECT_EQ(cancelled.exitCode, 1);
    EXPECT_EQ(cancelled.err, QStringLiteral("Die Übertragung wurde abgebrochen.\n"));
    const CliResult next = RunCli({QStringLiteral("read"), dir.filePath(QStringLiteral("second.tvc")), QStringLiteral("--port"), sim.port});
    EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_EQ(next.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
}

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
    // --force: an existing file is replaced only by a complete read.
    const CliResult run = RunCli({QStringLiteral("read"), path, QStringLiteral("--port"), sim.port, QStringLiteral("--force")});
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
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Die Schnittstelle %1 ist nicht vorhanden.\nKommunikationsfehler! (Open Write)").arg(missing)))
        << run.err.toStdString();
    EXPECT_TRUE(RunCli({QStringLiteral("read"), path, QStringLiteral("--port")}).exitCode == 2);
}

// A trace that fills the disk on the way: the read goes on and succeeds, and
// the trouble is told once, not once per line.
TEST(CliTransfer, ATraceThatFillsTheDiskIsToldOnceAndTheReadGoesOn)
{
    QTemporaryDir dir;
    const QString read = dir.filePath(QStringLiteral("read.tvc"));
    const QString trace = dir.filePath(QStringLiteral("trace.log"));
    Simulator sim({});
    ASSERT_FALSE(sim.port.isEmpty());
    // Files may grow to 4 kB: the configuration fits, the trace does not.
    const CliResult run = RunCliWith({QStringLiteral("read"), read, QStringLiteral("--port"), sim.port, QStringLiteral("--trace"), trace},
                                     [] {
                                         rlimit limit {};
                                         getrlimit(RLIMIT_FSIZE, &limit);
                                         limit.rlim_cur = 4096;
                                         setrlimit(RLIMIT_FSIZE, &limit);
                                         std::signal(SIGXFSZ, SIG_IGN);
                                     });
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Die Daten wurden erfolgreich gelesen!\n"));
    EXPECT_EQ(run.err, trace + QStringLiteral(": Das Protokoll ist unvollständig. Systemmeldung: File too large.\n"));
    EXPECT_EQ(QFileInfo(trace).size(), 4096);
    // The first line names the command: it is what showed the trace could be written at all.
    EXPECT_TRUE(ReadWholeFile(trace).split('\n').first().endsWith(" -- tolvarin-cli read"));
    EXPECT_EQ(ReadWholeFile(read).size(), ConfigImageSize);
}

}  // namespace

// verify's JSON as the manual describes it, and --quiet: the success
// messages go, the data and the errors stay.
TEST(CliTransfer, VerifyAsJsonAndQuietTransfers)
{
    QTemporaryDir dir;
    const QString unit = dir.filePath(QStringLiteral("unit.tvc"));
    const QString other = dir.filePath(QStringLiteral("other.tvc"));
    const QString read = dir.filePath(QStringLiteral("read.tvc"));
    ASSERT_EQ(RunCli({QStringLiteral("new"), unit}).exitCode, 0);
    ASSERT_EQ(RunCli({QStringLiteral("new"), other}).exitCode, 0);
    ASSERT_EQ(RunCli({QStringLiteral("set"), other, QStringLiteral("19=3")}).exitCode, 0);
    Simulator sim({QStringLiteral("--image"), unit});
    ASSERT_FALSE(sim.port.isEmpty());

    const CliResult differs = RunCli({QStringLiteral("verify"), other, QStringLiteral("--port=") + sim.port, QStringLiteral("--format=json")});
    EXPECT_EQ(differs.exitCode, 1) << differs.err.toStdString();
    EXPECT_EQ(JsonDeviations(differs.out, DocumentedJson(QStringLiteral("verify"))), QStringList()) << differs.out.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(differs.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("equal")), QJsonValue(false));
    const QJsonArray params = json.value(QStringLiteral("parameters")).toArray();
    ASSERT_EQ(params.size(), 1);
    EXPECT_EQ(params.at(0).toObject().value(QStringLiteral("id")), QJsonValue(19));
    // The value text that get and show print and set takes back.
    EXPECT_EQ(params.at(0).toObject().value(QStringLiteral("before")), QJsonValue(QStringLiteral("+21 dB")));
    // The sides by name: the file and the unit.
    EXPECT_EQ(params.at(0).toObject().value(QStringLiteral("file")), QJsonValue(QStringLiteral("+21 dB")));
    EXPECT_EQ(params.at(0).toObject().value(QStringLiteral("unit")), params.at(0).toObject().value(QStringLiteral("after")));
    // A new image holds no stamps: no date to give.
    EXPECT_EQ(json.value(QStringLiteral("stored_at")), QJsonValue(QJsonValue::Null));
    EXPECT_FALSE(differs.err.contains(QStringLiteral("weicht"))) << "the comparison is in the document only";

    // The text report is what was asked for: on stdout, so that "> report.txt" keeps it.
    const CliResult report = RunCli({QStringLiteral("verify"), other, QStringLiteral("--port"), sim.port});
    EXPECT_EQ(report.exitCode, 1) << report.err.toStdString();
    EXPECT_TRUE(report.out.startsWith(QStringLiteral("Die Konfiguration im Gerät weicht von ") + other + QStringLiteral(" ab:\n")))
        << report.out.toStdString();
    EXPECT_TRUE(report.out.contains(QStringLiteral("+21 dB"))) << report.out.toStdString();
    EXPECT_TRUE(report.err.isEmpty()) << report.err.toStdString();

    const CliResult same = RunCli({QStringLiteral("verify"), QStringLiteral("--quiet"), unit, QStringLiteral("--port"), sim.port});
    EXPECT_EQ(same.exitCode, 0) << same.err.toStdString();
    EXPECT_TRUE(same.out.isEmpty()) << same.out.toStdString();
    const CliResult reading = RunCli({QStringLiteral("read"), read, QStringLiteral("-q"), QStringLiteral("--port"), sim.port});
    EXPECT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_TRUE(reading.out.isEmpty()) << reading.out.toStdString();
    EXPECT_EQ(ReadWholeFile(read), ReadWholeFile(unit));

    // Once written, the unit's stamps also in ISO 8601.
    ASSERT_EQ(RunCli({QStringLiteral("write"), unit, QStringLiteral("-q"), QStringLiteral("--no-verify"), QStringLiteral("--no-backup"),
                      QStringLiteral("--port"), sim.port}).exitCode, 0);
    const CliResult stamped = RunCli({QStringLiteral("verify"), unit, QStringLiteral("--port"), sim.port, QStringLiteral("--format=json")});
    const QJsonObject stamps = QJsonDocument::fromJson(stamped.out.toUtf8()).object();
    const QStringList day = stamps.value(QStringLiteral("stored_date")).toString().split(QLatin1Char('.'));
    ASSERT_EQ(day.size(), 3) << stamped.out.toStdString();
    EXPECT_EQ(stamps.value(QStringLiteral("stored_at")).toString(),
              QStringLiteral("%1-%2-%3T%4").arg(day.at(2), day.at(1), day.at(0), stamps.value(QStringLiteral("stored_time")).toString()));

    // A unit that cannot be read gives no document, only the reason.
    const CliResult missing = RunCli({QStringLiteral("verify"), unit, QStringLiteral("--port"), MissingDevice("verify-json"),
                                      QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--quiet")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty()) << missing.out.toStdString();
    EXPECT_TRUE(missing.err.contains(QStringLiteral("nicht vorhanden"))) << missing.err.toStdString();
}
