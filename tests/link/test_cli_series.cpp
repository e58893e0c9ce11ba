// tolvarin-cli series against simulated units plugged one after another at
// one path (tolvarin-sim --link), at the simulated unit's timing.
#include <gtest/gtest.h>

#include <signal.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <QSet>

#include <cstdio>
#include <memory>

#include "backupstore.h"
#include "clirunner.h"
#include "configimage.h"
#include "faultinjection.h"
#include "seriestable.h"
#include "simprocess.h"
#include "testpaths.h"
#include "tracewait.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// A series run of tolvarin-cli whose stderr the test follows while it runs.
class CSeriesProcess {
public:
    explicit CSeriesProcess(const QStringList& args)
    {
        m_process.start(CliProgramPath(), QStringList{QStringLiteral("series")} + args);
        m_process.waitForStarted(10000);
    }
    ~CSeriesProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Until stderr holds text count times; false when the run ended or a minute passed first.
    bool WaitFor(const QString& text, int count = 1)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            m_err += QString::fromUtf8(m_process.readAllStandardError());
            if (m_err.count(text) >= count)
                return true;
            if (m_process.state() == QProcess::NotRunning || waited.elapsed() > 60000)
                return false;
            m_process.waitForReadyRead(50);
        }
    }
    void Interrupt(int signal = SIGINT) { ::kill(pid_t(m_process.processId()), signal); }
    qint64 Pid() const { return m_process.processId(); }
    // As a crash or kill -9 would end it: no chance to tidy up.
    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    void Enter() { m_process.write("\n"); }
    CliResult Finish()
    {
        CliResult result;
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(60000)) {
            m_process.kill();
            m_process.waitForFinished();
            return result;
        }
        result.exitCode = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
        result.out = QString::fromUtf8(m_process.readAllStandardOutput());
        result.err = m_err + QString::fromUtf8(m_process.readAllStandardError());
        return result;
    }
    const QString& Err() const { return m_err; }

private:
    QProcess m_process;
    QString m_err;
};

class SeriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        base = Path("base.tvc");
        link = Path("unit");
        log = Path("t.log.csv");
        ASSERT_EQ(RunCli({QStringLiteral("new"), base}).exitCode, 0);
    }
    QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QString Table(const char* csv) const
    {
        const QString path = Path("t.csv");
        WriteWholeFile(path, QByteArray(csv));
        return path;
    }
    // A unit at the link path; its configuration from image (default: a new one), what it receives to save.
    std::unique_ptr<Simulator> Plug(const QString& save, QStringList extra = {}) const
    {
        extra << QStringLiteral("--link") << link << QStringLiteral("--save") << save;
        auto sim = std::make_unique<Simulator>(extra);
        EXPECT_FALSE(sim->port.isEmpty());
        return sim;
    }
    // An image with the station name, as a file.
    QString UnitImage(const char* name, const char* station) const
    {
        const QString path = Path(name);
        EXPECT_EQ(RunCli({QStringLiteral("new"), path}).exitCode, 0);
        EXPECT_EQ(RunCli({QStringLiteral("set"), path, QStringLiteral("29=") + S(station)}).exitCode, 0);
        return path;
    }
    static QString Get(const QString& file, const char* id)
    {
        return RunCli({QStringLiteral("get"), file, QString::fromUtf8(id)}).out.trimmed();
    }
    // The log's lines below its header, each split into its fields, as a spreadsheet reads them back.
    QList<QStringList> LogLines() const
    {
        std::optional<SeriesProblem> problem;
        const std::vector<CsvRecord> records = ReadCsvRecords(ReadWholeFile(log).mid(3).toStdString(), ';', problem);
        EXPECT_FALSE(problem.has_value());
        QList<QStringList> lines;
        for (std::size_t i = 1; i < records.size(); ++i) {
            QStringList fields;
            for (const std::string& field : records[i].fields)
                fields << QString::fromStdString(CsvFieldText(field));
            lines << fields;
        }
        return lines;
    }
    // A log as a series writes it: its header, then these lines.
    void WriteLog(const QByteArray& lines) const
    {
        WriteWholeFile(log, "\xef\xbb\xbfZeile;Gerät;Beginn;Ende;Ergebnis;Meldung;Sicherung;SHA-256\r\n" + lines);
    }

    QTemporaryDir m_dir;
    QString base, link, log;
};

QString Sha256Of(const QString& file)
{
    return QString::fromLatin1(QCryptographicHash::hash(ReadWholeFile(file), QCryptographicHash::Sha256).toHex());
}

}  // namespace

// Three units, one after the other at one path: each gets its row, verified,
// backed up and logged with the image's checksum; the run waits for each to go.
TEST_F(SeriesTest, ThreeUnitsOneAfterAnotherAtOnePath)
{
    const QString table = Table("Gerät;29;2\nHaus 1;Tor 1;ja\nHaus 2;Tor 2;nein\nHaus 3;Tor 3;\n");
    CSeriesProcess run({base, table, QStringLiteral("--port"), link});
    for (int n = 1; n <= 3; ++n) {
        // The next unit comes once the run has seen the last one go.
        ASSERT_TRUE(run.WaitFor(QStringLiteral("Warten auf das nächste Gerät: Zeile %1 von 3").arg(n))) << run.Err().toStdString();
        const auto unit = Plug(Path(qPrintable(QStringLiteral("u%1.tvc").arg(n))));
        ASSERT_TRUE(run.WaitFor(QStringLiteral("Zeile %1 von 3 (Haus %1): ok").arg(n))) << run.Err().toStdString();
    }
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, S("Serie beendet: 3 von 3 Zeilen ok, 0 mit Fehler.\n"));
    EXPECT_EQ(result.err.count(S("Warten auf das nächste Gerät: Zeile 2 von 3 (Haus 2) …")), 1);
    EXPECT_EQ(result.err.count(S("wird geprüft")), 3);
    EXPECT_TRUE(ReadWholeFile(log).startsWith("\xef\xbb\xbfZeile;Gerät;Beginn;Ende;Ergebnis;Meldung;Sicherung;SHA-256;Schnittstelle\r\n"));
    const QList<QStringList> lines = LogLines();
    ASSERT_EQ(lines.size(), 3);
    for (int n = 1; n <= 3; ++n) {
        const QStringList& line = lines.at(n - 1);
        const QString unit = Path(qPrintable(QStringLiteral("u%1.tvc").arg(n)));
        ASSERT_EQ(line.size(), 9);
        EXPECT_EQ(line.at(0), QString::number(n));
        EXPECT_EQ(line.at(1), QStringLiteral("Haus %1").arg(n));
        EXPECT_EQ(line.at(4), QStringLiteral("ok"));
        EXPECT_TRUE(QFile::exists(line.at(6))) << line.at(6).toStdString();
        EXPECT_EQ(line.at(7), Sha256Of(unit));
        EXPECT_EQ(line.at(8), link);
        EXPECT_EQ(Get(unit, "29"), QStringLiteral("Tor %1").arg(n));
        EXPECT_EQ(Get(unit, "2"), n == 1 ? QStringLiteral("ja") : Get(base, "2")) << n;
        EXPECT_FALSE(Get(unit, "42").isEmpty());
    }
    EXPECT_EQ(Get(Path("u2.tvc"), "2"), QStringLiteral("nein"));
}

// A unit this series has written comes back: it is told and left alone, and
// the row waits for the next unit.
TEST_F(SeriesTest, SameUnitAgainIsNotWritten)
{
    const QString table = Table("Gerät;29\nA;Tor A\nB;Tor B\n");
    CSeriesProcess run({base, table, QStringLiteral("--port"), link, QStringLiteral("--no-verify")});
    {
        const auto first = Plug(Path("a.tvc"));
        ASSERT_TRUE(run.WaitFor(S("Zeile 1 von 2 (A): ok"))) << run.Err().toStdString();
    }
    ASSERT_TRUE(run.WaitFor(S("Warten auf das nächste Gerät: Zeile 2 von 2 (B) …")));
    {
        const auto again = Plug(Path("again.tvc"), {QStringLiteral("--image"), Path("a.tvc")});
        ASSERT_TRUE(run.WaitFor(S("Dieses Gerät wurde bereits mit Zeile 1 beschrieben. Bitte das nächste Gerät anschließen.")))
            << run.Err().toStdString();
    }
    ASSERT_TRUE(run.WaitFor(S("Warten auf das nächste Gerät: Zeile 2 von 2 (B) …"), 2));
    {
        const auto second = Plug(Path("b.tvc"));
        ASSERT_TRUE(run.WaitFor(S("Zeile 2 von 2 (B): ok"))) << run.Err().toStdString();
    }
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("again.tvc")));
    EXPECT_EQ(Get(Path("b.tvc"), "29"), QStringLiteral("Tor B"));
    EXPECT_EQ(LogLines().size(), 2);
}

// A store already holding as many backups as it keeps loses none to a series:
// the log names each backup, and a long series would prune its own first ones.
TEST_F(SeriesTest, ABackupOfTheSeriesCostsNoEarlierOne)
{
    const QString folder = DefaultBackupFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList earlier;
    for (int n = 0; n < BACKUP_KEEP; ++n) {
        QString path;
        ASSERT_TRUE(SaveBackup(folder, CConfigImage(), path).ok);
        earlier << path;
    }
    const QString table = Table("Gerät;29\nA;Tor A\n");
    CSeriesProcess run({base, table, QStringLiteral("--port"), link, QStringLiteral("--no-verify")});
    {
        const auto unit = Plug(Path("a.tvc"));
        ASSERT_TRUE(run.WaitFor(S("Zeile 1 von 1 (A): ok"))) << run.Err().toStdString();
    }
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    for (const QString& path : earlier)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    ASSERT_EQ(LogLines().size(), 1);
    const QString taken = LogLines().at(0).at(6);
    EXPECT_TRUE(QFile::exists(taken)) << taken.toStdString();
    EXPECT_EQ(ListBackups(folder).size(), BACKUP_KEEP + 1);
}

// --keep takes the station name from the unit; the table's cells still apply.
TEST_F(SeriesTest, KeepKeepsTheUnitsStationName)
{
    const QString table = Table("2\nja\n");
    CSeriesProcess run({base, table, QStringLiteral("--port"), link, QStringLiteral("--keep"), QStringLiteral("29"),
                        QStringLiteral("--no-verify")});
    const auto unit = Plug(Path("u.tvc"), {QStringLiteral("--image"), UnitImage("pforte.tvc", "Pforte")});
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(Get(Path("u.tvc"), "29"), QStringLiteral("Pforte"));
    EXPECT_EQ(Get(Path("u.tvc"), "2"), QStringLiteral("ja"));
    // The row is labelled by the table's own station name, the base's.
    EXPECT_TRUE(result.err.contains(QStringLiteral("Zeile 1 von 1 (%1): ok").arg(Get(base, "29")))) << result.err.toStdString();
}

// A unit that fails in the middle is logged with its message; the run goes
// on with the next unit once it is gone, and ends with status 1.
TEST_F(SeriesTest, FailingUnitInTheMiddleIsLoggedAndTheNextIsDone)
{
    const QString table = Table("Gerät;29\nA;Tor A\nB;Tor B\nC;Tor C\n");
    CSeriesProcess run({base, table, QStringLiteral("--port"), link, QStringLiteral("--no-verify")});
    {
        const auto unit = Plug(Path("a.tvc"));
        ASSERT_TRUE(run.WaitFor(S("Zeile 1 von 3 (A): ok"))) << run.Err().toStdString();
    }
    ASSERT_TRUE(run.WaitFor(S("Warten auf das nächste Gerät: Zeile 2 von 3 (B) …")));
    {
        const auto unit = Plug(Path("b.tvc"), {QStringLiteral("--open-timeout-at"), QStringLiteral("100")});
        ASSERT_TRUE(run.WaitFor(S("Zeile 2 von 3 (B): Fehler: Kommunikationsfehler! (Open Timeout)"))) << run.Err().toStdString();
        ASSERT_TRUE(run.WaitFor(S("Bitte das Gerät abziehen und das nächste anschließen."), 2));
    }
    ASSERT_TRUE(run.WaitFor(S("Warten auf das nächste Gerät: Zeile 3 von 3 (C) …")));
    {
        const auto unit = Plug(Path("c.tvc"));
        ASSERT_TRUE(run.WaitFor(S("Zeile 3 von 3 (C): ok"))) << run.Err().toStdString();
    }
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.endsWith(S("Serie beendet: 2 von 3 Zeilen ok, 1 mit Fehler.\n"))) << result.err.toStdString();
    const QList<QStringList> lines = LogLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(1).at(4), QStringLiteral("Fehler"));
    EXPECT_TRUE(lines.at(1).at(5).startsWith(S("Kommunikationsfehler! (Open Timeout) Bitte starten Sie"))) << lines.at(1).at(5).toStdString();
    EXPECT_TRUE(lines.at(1).at(7).isEmpty());
    EXPECT_FALSE(QFile::exists(Path("b.tvc")));
    EXPECT_EQ(Get(Path("c.tvc"), "29"), QStringLiteral("Tor C"));
}

// Ctrl+C while the run waits for the second unit; --resume then skips the
// row logged ok, knows its unit again from the log, and does the rest.
TEST_F(SeriesTest, ResumeAfterAStop)
{
    const QString table = Table("Gerät;29\nA;Tor A\nB;Tor B\n");
    {
        CSeriesProcess run({base, table, QStringLiteral("--port"), link, QStringLiteral("--no-verify")});
        {
            const auto unit = Plug(Path("a.tvc"));
            ASSERT_TRUE(run.WaitFor(S("Zeile 1 von 2 (A): ok"))) << run.Err().toStdString();
        }
        ASSERT_TRUE(run.WaitFor(S("Warten auf das nächste Gerät: Zeile 2 von 2 (B) …")));
        run.Interrupt();
        const CliResult stopped = run.Finish();
        EXPECT_EQ(stopped.exitCode, 1);
        EXPECT_TRUE(stopped.err.endsWith(S("Serie abgebrochen: 1 von 2 Zeilen ok, 0 mit Fehler.\n"))) << stopped.err.toStdString();
    }
    CSeriesProcess resumed({base, table, QStringLiteral("--port"), link, QStringLiteral("--no-verify"), QStringLiteral("--resume")});
    ASSERT_TRUE(resumed.WaitFor(S("Zeile 1 von 2 (A): laut Protokoll schon ok, übersprungen")));
    {
        const auto again = Plug(Path("again.tvc"), {QStringLiteral("--image"), Path("a.tvc")});
        ASSERT_TRUE(resumed.WaitFor(S("Dieses Gerät wurde bereits mit Zeile 1 beschrieben."))) << resumed.Err().toStdString();
    }
    ASSERT_TRUE(resumed.WaitFor(S("Warten auf das nächste Gerät: Zeile 2 von 2 (B) …"), 2));
    {
        const auto unit = Plug(Path("b.tvc"));
        ASSERT_TRUE(resumed.WaitFor(S("Zeile 2 von 2 (B): ok"))) << resumed.Err().toStdString();
    }
    const CliResult result = resumed.Finish();
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("again.tvc")));
    const QList<QStringList> lines = LogLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).at(0), QStringLiteral("1"));
    EXPECT_EQ(lines.at(1).at(0), QStringLiteral("2"));
}

// Ctrl+C during a row's read cancels the read as for a single read; the log
// says where the series stopped, and nothing reached the unit.
TEST_F(SeriesTest, CancelDuringAReadIsLoggedAsCancelled)
{
    const QString table = Table("Gerät;29\nA;Tor A\nB;Tor B\n");
    CSeriesProcess run({base, table, QStringLiteral("--port"), link});
    const auto unit = Plug(Path("a.tvc"));
    ASSERT_TRUE(run.WaitFor(S("Zeile 1 von 2 (A): Gerät meldet sich, Konfiguration wird gelesen"))) << run.Err().toStdString();
    run.Interrupt();
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(S("Zeile 1 von 2 (A): abgebrochen: Die Übertragung wurde abgebrochen."))) << result.err.toStdString();
    EXPECT_TRUE(result.err.endsWith(S("Serie abgebrochen: 0 von 2 Zeilen ok, 0 mit Fehler.\n"))) << result.err.toStdString();
    const QList<QStringList> lines = LogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0).at(4), QStringLiteral("abgebrochen"));
    EXPECT_TRUE(lines.at(0).at(6).isEmpty());
    EXPECT_FALSE(QFile::exists(Path("a.tvc")));
}

// SIGTERM in the middle of a row's write ends the series as Ctrl+C does: the
// row is logged "abgebrochen" with the backup taken before the write.
TEST_F(SeriesTest, TerminateDuringAWriteIsLoggedWithTheBackup)
{
    const QString table = Table("Gerät;29\nA;Tor A\nB;Tor B\n");
    const QString trace = Path("trace.log");
    CSeriesProcess run({base, table, QStringLiteral("--port"), link, QStringLiteral("--trace"), trace});
    // A slow unit: the write lasts seconds after the signal.
    const auto unit = Plug(Path("a.tvc"), {QStringLiteral("--pair-delay"), QStringLiteral("5")});
    QElapsedTimer waited;
    waited.start();
    while (!SentAfter(ReadWholeFile(trace), "open_write", 20)) {
        ASSERT_LT(waited.elapsed(), 120000) << run.Err().toStdString();
        QThread::msleep(5);
    }
    run.Interrupt(SIGTERM);
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(S("Zeile 1 von 2 (A): abgebrochen: Die Übertragung wurde abgebrochen."))) << result.err.toStdString();
    EXPECT_TRUE(result.err.endsWith(S("Serie abgebrochen: 0 von 2 Zeilen ok, 0 mit Fehler.\n"))) << result.err.toStdString();
    const QList<QStringList> lines = LogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0).at(4), QStringLiteral("abgebrochen"));
    EXPECT_FALSE(lines.at(0).at(6).isEmpty());
    EXPECT_TRUE(QFile::exists(lines.at(0).at(6))) << lines.at(0).at(6).toStdString();
    EXPECT_TRUE(result.err.contains(S("Zeile 1 von 2 (A): Sicherung: ") + lines.at(0).at(6))) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("a.tvc")));
}

// A second series, and any transfer, on the port a series runs on is refused
// at once, whether named by a link or by the device it leads to, and names
// the running series; killed, that series leaves no claim behind.
TEST_F(SeriesTest, APortInUseIsRefusedUntilItsSeriesEnds)
{
    const QString table = Table("Gerät;29\nA;Tor A\nB;Tor B\n");
    const auto unit = Plug(Path("a.tvc"));
    CSeriesProcess run({base, table, QStringLiteral("--port"), link, QStringLiteral("--no-verify")});
    ASSERT_TRUE(run.WaitFor(S("Zeile 1 von 2 (A): ok"))) << run.Err().toStdString();
    const QByteArray written = ReadWholeFile(Path("a.tvc"));
    const QString other = Path("other.log.csv");
    for (const QString& port : {link, unit->port}) {
        const QString refusal = S("Die Schnittstelle %1 ist belegt: Eine andere Übertragung oder Serie dieses Programms benutzt sie "
                                  "(Prozess %2, tolvarin-cli).")
                                    .arg(port)
                                    .arg(run.Pid());
        const QList<QStringList> commands = {
            {QStringLiteral("series"), base, table, QStringLiteral("--log"), other},
            {QStringLiteral("write"), base},
            {QStringLiteral("read"), Path("r.tvc")},
        };
        for (const QStringList& command : commands) {
            const CliResult refused = RunCli(command + QStringList{QStringLiteral("--port"), port}, 20000);
            EXPECT_EQ(refused.exitCode, 1) << command.first().toStdString() << ": " << refused.err.toStdString();
            EXPECT_TRUE(refused.err.contains(refusal)) << command.first().toStdString() << ": " << refused.err.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_FALSE(QFile::exists(Path("r.tvc")));
    EXPECT_EQ(ReadWholeFile(Path("a.tvc")), written);
    run.Kill();
    const CliResult after = RunCli({QStringLiteral("read"), Path("r.tvc"), QStringLiteral("--port"), link});
    EXPECT_EQ(after.exitCode, 0) << after.err.toStdString();
    EXPECT_EQ(LogLines().size(), 1);
}

// --next enter: the next unit counts as connected once Enter is pressed,
// whether the last one is gone or not.
TEST_F(SeriesTest, NextEnterWaitsForEnter)
{
    const QString table = Table("Gerät;29\nA;Tor A\nB;Tor B\n");
    CSeriesProcess run({base, table, QStringLiteral("--port"), link, QStringLiteral("--no-verify"), QStringLiteral("--next"),
                        QStringLiteral("enter")});
    {
        const auto unit = Plug(Path("a.tvc"));
        ASSERT_TRUE(run.WaitFor(S("Bitte das nächste Gerät anschließen und bestätigen."))) << run.Err().toStdString();
    }
    const auto unit = Plug(Path("b.tvc"));
    run.Enter();
    ASSERT_TRUE(run.WaitFor(S("Zeile 2 von 2 (B): ok"))) << run.Err().toStdString();
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(Get(Path("b.tvc"), "29"), QStringLiteral("Tor B"));
}

// A dry run saves one configuration per row, named after its label, and
// nothing at all when the table has an error or a file is in the way.
TEST_F(SeriesTest, DryRunSavesOneFilePerRow)
{
    const QString out = Path("out/sub");
    const QString table = Table("Gerät;29;2\nHaus/1;Tor 1;ja\nHaus/1;Tor 2;\n");
    const CliResult result = RunCli({QStringLiteral("series"), base, table, QStringLiteral("--dry-run"), out});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("Haus_1 (2).tvc"), QStringLiteral("Haus_1.tvc")}));
    EXPECT_EQ(Get(out + QStringLiteral("/Haus_1.tvc"), "29"), QStringLiteral("Tor 1"));
    EXPECT_EQ(Get(out + QStringLiteral("/Haus_1.tvc"), "2"), QStringLiteral("ja"));
    EXPECT_EQ(Get(out + QStringLiteral("/Haus_1 (2).tvc"), "29"), QStringLiteral("Tor 2"));
    EXPECT_EQ(Get(out + QStringLiteral("/Haus_1 (2).tvc"), "2"), Get(base, "2"));

    // Files in the way: refused before anything is saved, replaced with --force.
    const QByteArray before = ReadWholeFile(out + QStringLiteral("/Haus_1 (2).tvc"));
    QFile::remove(out + QStringLiteral("/Haus_1.tvc"));
    const CliResult refused = RunCli({QStringLiteral("series"), base, table, QStringLiteral("--dry-run"), out});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/Haus_1.tvc")));
    EXPECT_EQ(RunCli({QStringLiteral("series"), base, table, QStringLiteral("--dry-run"), out, QStringLiteral("--force")}).exitCode, 0);
    EXPECT_EQ(ReadWholeFile(out + QStringLiteral("/Haus_1 (2).tvc")), before);

    const QString empty = Path("empty");
    const CliResult bad = RunCli({QStringLiteral("series"), base, Table("Gerät;29;2\nA;X;ja\nB;Y;vielleicht\n"),
                                  QStringLiteral("--dry-run"), empty});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, QStringLiteral("%1: Zeile 3, Spalte „2“: unbekannter Wert\n").arg(Path("t.csv")));
    EXPECT_FALSE(QFile::exists(empty));
}

// Whatever is wrong before the first unit ends the run before any port is opened.
TEST_F(SeriesTest, RefusesBeforeTheFirstUnit)
{
    const QString table = Table("Gerät;29\nA;Tor A\nA2;Tor A\n");
    struct Case {
        QStringList args;
        int exitCode;
        QString err;
    };
    const QList<Case> cases = {
        {{QStringLiteral("--port"), link, QStringLiteral("--log"), Path("missing/log.csv")}, 1,
         S("Das Protokoll %1 kann nicht geschrieben werden: Der Ordner %2 existiert nicht.").arg(Path("missing/log.csv"), Path("missing"))},
        {{QStringLiteral("--keep"), QStringLiteral("29")}, 2, S("--keep 29: die Tabelle setzt diesen Parameter in der Spalte „29“")},
        {{QStringLiteral("--keep"), QStringLiteral("29x")}, 2, S("--keep: \"29x\" ist keine Parameter-ID")},
        {{QStringLiteral("--check"), QStringLiteral("--match"), QStringLiteral("29,x")}, 2, S("--match: \"x\" ist keine Parameter-ID")},
        {{QStringLiteral("--next"), QStringLiteral("later")}, 2, S("--next erwartet disconnect oder enter")},
        {{Path("c.csv")}, 2, S("series erwartet eine Konfiguration und eine Tabelle")},
        {{QStringLiteral("--port"), link, QStringLiteral("--port"), link, QStringLiteral("--check")}, 2,
         S("--port mehrmals gilt nicht mit --check und --capture")},
        {{QStringLiteral("--match"), QStringLiteral("29")}, 2, S("--match und --format gelten nur mit --check")},
        {{QStringLiteral("--format"), QStringLiteral("tsv")}, 2, S("--match und --format gelten nur mit --check")},
        {{QStringLiteral("--columns"), QStringLiteral("29")}, 2, S("--columns gilt nur mit --capture")},
        {{QStringLiteral("--force")}, 2, S("--force gilt nur mit --dry-run")},
        {{QStringLiteral("--check"), QStringLiteral("--resume")}, 2, S("--check gilt nicht mit --resume")},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(QStringList{QStringLiteral("series"), base, table} + c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.err)) << result.err.toStdString();
        // The duplicate station name is only a warning.
        if (c.exitCode == 1) {
            EXPECT_TRUE(result.err.contains(S("Warnung: Zeile 3: derselbe Stationsname „Tor A“ wie in Zeile 2"))) << result.err.toStdString();
        }
    }
}

// The log's last line cut short, as a lost battery leaves it: --resume tells
// so and does that row again; the new entry starts on a line of its own, so
// that the next --resume finds every row. Labels that a spreadsheet would take
// for formulas are logged as text and still known again.
TEST_F(SeriesTest, ResumeAfterALogLineCutShort)
{
    const QString table = Table("Gerät;29\n=1+1;Tor A\n-B;Tor B\n");
    // All of row 1 but its line end.
    WriteLog("1;\"'=1+1\";2026-12-16 00:10:32;2026-12-16 00:11:07;ok;Gut.;/b/1.tvc;" + QByteArray(64, 'a'));
    const QStringList args{base, table, QStringLiteral("--port"), link, QStringLiteral("--no-verify"), QStringLiteral("--resume")};
    {
        CSeriesProcess run(args);
        ASSERT_TRUE(run.WaitFor(S("Warten auf das nächste Gerät: Zeile"))) << run.Err().toStdString();
        EXPECT_TRUE(run.Err().contains(
            S("Warnung: Die letzte Zeile des Protokolls %1 ist unvollständig (ohne Zeilenende) und wird nicht berücksichtigt.\n").arg(log)))
            << run.Err().toStdString();
        for (const char* label : {"=1+1", "-B"}) {
            const int n = *label == '=' ? 1 : 2;
            ASSERT_TRUE(run.WaitFor(S("Warten auf das nächste Gerät: Zeile %1 von 2").arg(n))) << run.Err().toStdString();
            const auto unit = Plug(Path(label));
            ASSERT_TRUE(run.WaitFor(S("Zeile %1 von 2 (%2): ok").arg(n).arg(S(label)))) << run.Err().toStdString();
        }
        const CliResult result = run.Finish();
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    }
    const QByteArray written = ReadWholeFile(log);
    EXPECT_TRUE(written.contains(QByteArray(64, 'a') + ";\r\n1;\"'=1+1\";")) << written.toStdString();
    EXPECT_TRUE(written.contains("\r\n2;\"'-B\";")) << written.toStdString();
    const QList<QStringList> lines = LogLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).size(), 9);  // a cell more than any entry has
    EXPECT_EQ(lines.at(1).mid(0, 2), (QStringList{S("1"), S("=1+1")}));
    EXPECT_EQ(lines.at(2).mid(0, 2), (QStringList{S("2"), S("-B")}));

    // A unit at the port, which a run that finds every row done leaves alone.
    const auto spare = Plug(Path("spare.tvc"));
    CSeriesProcess again(args);
    const CliResult result = again.Finish();
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("spare.tvc")));
    EXPECT_TRUE(result.err.contains(S("Zeile 1 von 2 (=1+1): laut Protokoll schon ok, übersprungen\n"))) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(S("Zeile 2 von 2 (-B): laut Protokoll schon ok, übersprungen\n"))) << result.err.toStdString();
    EXPECT_FALSE(result.err.contains(S("Warnung"))) << result.err.toStdString();
}

// A log that cannot be read stops the run before the first unit, resuming or
// not: neither the rows done nor where the next entry may go are known.
TEST_F(SeriesTest, ALogThatCannotBeReadStopsTheRun)
{
    if (!StraceCanInject())
        GTEST_SKIP() << "strace cannot inject faults here";
    const QString table = Table("Gerät;29\nA;Tor A\nB;Tor B\n");
    WriteLog("1;A;2026-12-16 00:10:32;2026-12-16 00:11:07;ok;Gut.;/b/1.tvc;" + QByteArray(64, 'a') + "\r\n");
    const QByteArray before = ReadWholeFile(log);
    const auto unit = Plug(Path("u.tvc"));
    for (const bool resume : {true, false}) {
        SCOPED_TRACE(resume ? "--resume" : "from the start");
        QStringList args{QStringLiteral("series"), base, table, QStringLiteral("--port"), link, QStringLiteral("--no-verify")};
        if (resume)
            args << QStringLiteral("--resume");
        const CliResult result = RunWithFaultOnPath(log, CliProgramPath(), QStringLiteral("read:error=EIO"), args);
        EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(S("Das Protokoll %1 kann nicht gelesen werden: Systemmeldung: Input/output error.\n").arg(log)))
            << result.err.toStdString();
        EXPECT_FALSE(result.err.contains(S("Warten auf das nächste Gerät"))) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("u.tvc")));
        EXPECT_EQ(ReadWholeFile(log), before);
    }
}

// Every file name of a dry run is checked before the first file is saved:
// a label too long for one (255 bytes with ".tvc" here) saves nothing.
TEST_F(SeriesTest, DryRunRefusesANameTooLongBeforeSavingAny)
{
    const QByteArray umlauts = QString(126, QChar(0xC4)).toUtf8();  // two bytes each
    const struct {
        QByteArray label;
        bool fits;
    } cases[] = {
        {QByteArray(251, 'x'), true},
        {QByteArray(252, 'x'), false},
        {umlauts.mid(2) + 'x', true},
        {umlauts, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.size());
        const QString out = Path("lang");
        QDir(out).removeRecursively();
        const QString table = Table(QByteArray("Gerät;29\nA;Tor A\n") + c.label + ";Tor B\n");
        const CliResult result = RunCli({QStringLiteral("series"), base, table, QStringLiteral("--dry-run"), out});
        const QStringList saved = QDir(out).entryList(QDir::Files | QDir::Hidden);
        if (c.fits) {
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
            EXPECT_EQ(saved.size(), 2);
        } else {
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err, S("%1/%2.tvc: Der Dateiname ist zu lang.\n").arg(out, QString::fromUtf8(c.label)));
            EXPECT_TRUE(saved.isEmpty()) << saved.join(QLatin1Char(' ')).toStdString();
        }
    }
}

// Two --port: one lane each, every step after its port, each row's port in
// the log; a resume then goes on at a port the first run never had.
TEST_F(SeriesTest, TwoPortsAtOnceAndAResumeOnAnother)
{
    const QString table = Table("Gerät;29\nA;Tor A\nB;Tor B\nC;Tor C\n");
    const QString link2 = Path("unit2");
    const auto first = Plug(Path("a.tvc"));
    auto second = std::make_unique<Simulator>(QStringList{QStringLiteral("--link"), link2, QStringLiteral("--save"), Path("b.tvc")});
    CSeriesProcess run({base, table, QStringLiteral("--port"), link, QStringLiteral("--port"), link2, QStringLiteral("--no-verify")});
    ASSERT_TRUE(run.WaitFor(S("): ok"), 2)) << run.Err().toStdString();
    run.Interrupt();
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(link + S(": Zeile "))) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(link2 + S(": Zeile "))) << result.err.toStdString();
    QList<QStringList> lines = LogLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ((QSet<QString>{lines.at(0).at(8), lines.at(1).at(8)}), (QSet<QString>{link, link2}));
    EXPECT_EQ((QSet<QString>{lines.at(0).at(0), lines.at(1).at(0)}), (QSet<QString>{QStringLiteral("1"), QStringLiteral("2")}));

    // The third unit at a third port; the two written ones are skipped.
    second.reset();
    const QString link3 = Path("unit3");
    Simulator third({QStringLiteral("--link"), link3, QStringLiteral("--save"), Path("c.tvc")});
    CSeriesProcess resumed({base, table, QStringLiteral("--port"), link3, QStringLiteral("--resume"), QStringLiteral("--no-verify")});
    const CliResult done = resumed.Finish();
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    lines = LogLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(2).at(0), QStringLiteral("3"));
    EXPECT_EQ(lines.at(2).at(8), link3);
    EXPECT_EQ(Get(Path("c.tvc"), "29"), QStringLiteral("Tor C"));
}

// A unit swapped in without the port ever vanishing is served: a look at it
// or Enter (whichever comes first) takes it as the next.
TEST_F(SeriesTest, AUnitSwappedInWithoutThePortVanishingIsServed)
{
    const QString table = Table("Gerät;29\nA;Tor A\nB;Tor B\n");
    auto unit = Plug(Path("a.tvc"));
    CSeriesProcess run({base, table, QStringLiteral("--port"), link, QStringLiteral("--no-verify")});
    ASSERT_TRUE(run.WaitFor(S("Mit Enter (im Fenster: „Nächstes Gerät“) wird das angeschlossene Gerät als nächstes beschrieben.")))
        << run.Err().toStdString();
    // The link is replaced at once by one to the next unit: the port never vanishes.
    auto next = std::make_unique<Simulator>(QStringList{QStringLiteral("--save"), Path("b.tvc")});
    const QString swapped = Path("swap");
    ASSERT_TRUE(QFile::link(next->port, swapped));
    ASSERT_EQ(::rename(QFile::encodeName(swapped).constData(), QFile::encodeName(link).constData()), 0);
    run.Enter();
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(Get(Path("b.tvc"), "29"), QStringLiteral("Tor B"));
}

// --check reads each unit and finds its row by the station name: one that
// matches, one without a row, one that differs (listed as diff lists it).
// The units refuse any write and would save one: nothing reaches them.
TEST_F(SeriesTest, CheckComparesEachUnitWithItsRowAndNeverWrites)
{
    const QString table = Table("Gerät;29;15\nA;Tor A;35\nB;Tor B;\n");
    const QString a = UnitImage("a-in.tvc", "Tor A");
    ASSERT_EQ(RunCli({QStringLiteral("set"), a, QStringLiteral("15=35")}).exitCode, 0);
    const QString b = UnitImage("b-in.tvc", "Tor B");
    ASSERT_EQ(RunCli({QStringLiteral("set"), b, QStringLiteral("15=40")}).exitCode, 0);
    const QString stranger = UnitImage("x-in.tvc", "Fremd");
    CSeriesProcess run({base, table, QStringLiteral("--check"), QStringLiteral("--port"), link});
    QStringList logs;
    for (const QString& image : {a, stranger, b}) {
        ASSERT_TRUE(run.WaitFor(S("Warten auf das nächste Gerät"), static_cast<int>(logs.size()) + 1)) << run.Err().toStdString();
        const auto unit = Plug(Path("written.tvc"), {QStringLiteral("--image"), image, QStringLiteral("--refuse-write")});
        ASSERT_TRUE(run.WaitFor(S("Gerät „"), static_cast<int>(logs.size()) + 1)) << run.Err().toStdString();
        if (image != b) {
            ASSERT_TRUE(run.WaitFor(S("Bitte das Gerät abziehen"), static_cast<int>(logs.size()) + 1));
        }
        logs << unit->Log();
    }
    const CliResult result = run.Finish();
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    const QString relay = Get(base, "15");
    EXPECT_EQ(result.out, S("Gerät „Tor A“: Zeile 1 (A): stimmt überein\n"
                            "Gerät „Fremd“: keine Zeile passt\n"
                            "Gerät „Tor B“: Zeile 2 (B): weicht ab\n"
                            "  15 20 Relaistimer (in 100 ms): 40 -> %1\n"
                            "Prüfung beendet: 3 Geräte, 1 stimmen überein, 1 weichen ab, 1 ohne Zeile, 0 nicht gelesen; 2 von 2 Zeilen gefunden.\n")
                              .arg(relay));
    EXPECT_FALSE(QFile::exists(Path("written.tvc")));
    for (const QString& unitLog : logs)
        EXPECT_FALSE(unitLog.contains(QStringLiteral("open_write"))) << unitLog.toStdString();
    EXPECT_FALSE(QFile::exists(log));
}

// --capture writes one row per unit (the same unit twice gives one), with
// the columns that differ from a new configuration; a series of that table
// on a new configuration builds the units again, and --check of it finds
// them equal.
TEST_F(SeriesTest, CaptureGivesATableThatSeriesTakesBack)
{
    const QString a = UnitImage("a-in.tvc", "Tor A");
    ASSERT_EQ(RunCli({QStringLiteral("set"), a, QStringLiteral("15=35"), QStringLiteral("20=- 12 dB")}).exitCode, 0);
    const QString b = UnitImage("b-in.tvc", "Tor B/2");
    const QString captured = Path("building.csv");
    {
        CSeriesProcess run({QStringLiteral("--capture"), captured, QStringLiteral("--port"), link});
        int n = 0;
        for (const QString& image : {a, a, b}) {
            ASSERT_TRUE(run.WaitFor(S("Warten auf das nächste Gerät"), ++n)) << run.Err().toStdString();
            const auto unit = Plug(Path("written.tvc"), {QStringLiteral("--image"), image, QStringLiteral("--refuse-write")});
            ASSERT_TRUE(run.WaitFor(S("Bitte das Gerät abziehen"), n)) << run.Err().toStdString();
        }
        ASSERT_TRUE(run.WaitFor(S("Warten auf das nächste Gerät"), ++n));
        run.Interrupt();
        const CliResult result = run.Finish();
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(S("Dieses Gerät steht schon in Zeile 1 der Tabelle."))) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(S("Erfassung beendet: 2 Geräte erfasst"))) << result.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Path("written.tvc")));
    const QByteArray csv = ReadWholeFile(captured);
    EXPECT_TRUE(csv.startsWith("\xef\xbb\xbf" "15 Relaistimer (in 100 ms);20 Lautsprecher Lautstärke;29 Stationsname\r\n")) << csv.toStdString();
    ASSERT_EQ(csv.count("\r\n"), 3) << csv.toStdString();
    const QString fresh = Path("fresh.tvc");
    ASSERT_EQ(RunCli({QStringLiteral("new"), fresh}).exitCode, 0);
    const CliResult dry = RunCli({QStringLiteral("series"), fresh, captured, QStringLiteral("--dry-run"), Path("out")});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    const QStringList built = QDir(Path("out")).entryList({QStringLiteral("*.tvc")}, QDir::Files, QDir::Name);
    ASSERT_EQ(built.size(), 2);
    // Each unit is built again by exactly one row, byte for byte.
    for (const QString& unit : {a, b}) {
        int equal = 0;
        for (const QString& file : built)
            equal += RunCli({QStringLiteral("diff"), unit, QDir(Path("out")).filePath(file)}).exitCode == 0 ? 1 : 0;
        EXPECT_EQ(equal, 1) << unit.toStdString();
    }

    CSeriesProcess check({fresh, captured, QStringLiteral("--check"), QStringLiteral("--format"), QStringLiteral("json"),
                          QStringLiteral("--port"), link});
    {
        ASSERT_TRUE(check.WaitFor(S("Warten auf das nächste Gerät"))) << check.Err().toStdString();
        const auto unit = Plug(Path("written.tvc"), {QStringLiteral("--image"), a, QStringLiteral("--refuse-write")});
        ASSERT_TRUE(check.WaitFor(S("stimmt überein"))) << check.Err().toStdString();
    }
    ASSERT_TRUE(check.WaitFor(S("Warten auf das nächste Gerät"), 2));
    check.Interrupt();
    const CliResult result = check.Finish();
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(S("{\n  \"format\": 1,\n"))) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(S("\"result\": \"match\""))) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(S("\"all_match\": true"))) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(S("\"unseen\": [\n    {\"row\": 2, "))) << result.out.toStdString();
}
