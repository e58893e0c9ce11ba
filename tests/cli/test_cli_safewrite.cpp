// tolvarin-cli write's safeguards and verify, where no unit is needed: what
// fails before anything is sent, and the usage.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "clirunner.h"
#include "faultinjection.h"
#include "missingdevice.h"

namespace {

// Checks how tolvarin-cli write and verify fail when no unit can be reached. Missing is passed as
// the port, and the error for an absent port quotes that name. A failure whose text does not
// contain it therefore happened before the port was tried, which is how the backup tests prove
// their order of steps. The fixture supplies a fresh configuration file, and strace produces the
// read errors that an ordinary file would not give.
const QString Missing = MissingDevice();

class CliSafeWriteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(RunCli({QStringLiteral("new"), file}).exitCode, 0); }
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("konfig.tvc"));
};

TEST_F(CliSafeWriteTest, UnusableBackupFolderFailsBeforeThePortIsTried)
{
    const QByteArray original = ReadWholeFile(file);
    // One folder does not exist, the other is a regular file standing where a folder is needed.
    // Both must be named in the message.
    for (const QString& folder : {dir.filePath(QStringLiteral("fehlt")), file}) {
        const CliResult run = RunCli({QStringLiteral("write"), file, QStringLiteral("--backup=") + folder,
                                      QStringLiteral("--port"), Missing});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Die Sicherung ist fehlgeschlagen, deshalb wurde nichts in das Gerät "
                                                      "geschrieben.")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(folder)) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(Missing)) << "the port is not even opened";
    }
    EXPECT_EQ(ReadWholeFile(file), original);
}

// An index of the backup folder that cannot be read is a clear failure before
// the port is tried, and the index stays as it was: a read error used to loop
// for ever, and an index that could not be opened was replaced by one that
// listed only the new backup.
TEST_F(CliSafeWriteTest, UnreadableBackupIndexFailsBeforeThePortIsTried)
{
    if (!StraceCanInject())
        GTEST_SKIP() << "strace cannot inject faults here";
    const QString folder = dir.filePath(QStringLiteral("F"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString index = folder + QStringLiteral("/.tolvarin-backups");
    // One entry: 64 characters, a tab and the name of a backup. That backup is not created in the
    // folder, so the index is the only file there when the runs start.
    const QByteArray listed = QByteArray(64, 'a') + "\t2026-12-16_09-41-07_Haus 7.tvc\n";
    WriteWholeFile(index, listed);
    const QStringList args{QStringLiteral("write"), file, QStringLiteral("--backup=") + folder, QStringLiteral("--port"), Missing};
    // EACCES strikes when the index is opened, EIO when it is read after a successful open, so
    // both ways of failing are covered. The lambdas refer to index and args, which must outlive
    // the table; they run only in the loop below.
    const struct {
        const char* fault;
        std::function<CliResult()> run;
        const char* reason;
    } cases[] = {
        {"EACCES", [&] { return RunWithFaultOnPath(index, CliProgramPath(), QStringLiteral("openat:error=EACCES"), args); },
         "Zugriff auf .tolvarin-backups wurde verweigert."},
        {"EIO", [&] { return RunFailingAfterOpen(CliProgramPath(), QStringLiteral("read"), QStringLiteral("EIO"), QStringLiteral("/.tolvarin-backups"), args); },
         "Systemmeldung: Input/output error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const CliResult run = c.run();
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Die Sicherung ist fehlgeschlagen, deshalb wurde nichts in das Gerät "
                                                      "geschrieben.")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Der Index der Sicherungen %1 kann nicht gelesen werden. ").arg(index)
                                     + QString::fromUtf8(c.reason)))
            << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(Missing)) << "the port is not even opened";
        // A run that took the unreadable index for an empty one would have written it anew, and
        // the listed entry would be gone.
        EXPECT_EQ(ReadWholeFile(index), listed);
        // No new backup or temporary file may be left beside the index. QDir::Hidden is needed
        // because names with a leading dot are otherwise left out of the listing.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral(".tolvarin-backups")});
    }
}

TEST_F(CliSafeWriteTest, SwitchesAndUsage)
{
    // Exit code 2 stands for a call that is wrong in itself, 1 for a correct call that fails while
    // running. Only the last row gets as far as the port.
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{QStringLiteral("write"), file, QStringLiteral("--backup=")}, 2},
        {{QStringLiteral("write"), file, QStringLiteral("--verify=ja")}, 2},
        {{QStringLiteral("verify")}, 2},
        {{QStringLiteral("verify"), file, QStringLiteral("--backup")}, 2},
        // Only verify compares, so only verify takes --exact.
        {{QStringLiteral("write"), file, QStringLiteral("--exact")}, 2},
        {{QStringLiteral("read"), file, QStringLiteral("--exact")}, 2},
        // --no-backup after --backup: the last word counts, so the write fails at the port.
        {{QStringLiteral("write"), file, QStringLiteral("--backup=/nirgends"), QStringLiteral("--no-backup"),
          QStringLiteral("--port"), Missing},
         1},
    };
    for (const auto& c : cases) {
        const CliResult run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(QLatin1Char(' ')).toStdString() << "\n" << run.err.toStdString();
        // The exit code alone would not settle the --no-backup row, since an unusable backup
        // folder also gives 1. Only the message about the port shows that /nirgends was dropped.
        if (c.exitCode == 1) {
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("Die Schnittstelle %1 ist nicht vorhanden.\nKommunikationsfehler! (Open Write)").arg(Missing)))
                << run.err.toStdString();
        }
    }
    EXPECT_TRUE(RunCli({QStringLiteral("--help")}).out.contains(QStringLiteral("verify")));
}

TEST_F(CliSafeWriteTest, VerifyWithoutAUnitFails)
{
    // Runs verify once without and once with --exact; the switch must not change how an absent
    // port is reported.
    for (const QStringList& exact : {QStringList(), QStringList{QStringLiteral("--exact")}}) {
        const CliResult run = RunCli(QStringList{QStringLiteral("verify"), file, QStringLiteral("--port"), Missing} + exact);
        EXPECT_EQ(run.exitCode, 1);
        // The cause first, then the program's message.
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Die Schnittstelle %1 ist nicht vorhanden.\nKommunikationsfehler! (Daten nicht komplett)").arg(Missing)))
            << run.err.toStdString();
    }
}

}  // namespace
