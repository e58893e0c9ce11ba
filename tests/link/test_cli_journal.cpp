// The journal as tolvarin-cli keeps it: every write to a simulated unit, a
// refused one too, listed by history; never the PIN; nothing lost when the
// disk is full.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <iostream>

#include "clirunner.h"
#include "configfile.h"
#include "faultinjection.h"
#include "journal.h"
#include "missingdevice.h"
#include "settings.h"
#include "simprocess.h"

namespace {

// Each test gets its own temporary directory with a valid configuration file and the path of a
// journal folder that does not exist yet. The command learns of that folder through the
// JOURNALFOLDER setting, so it must be set before the first command runs.
class CliJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CConfigImage image;
        image.SetValueText(29, "Haus 7");
        image.SetValueText(PinParamId, Pin);
        ASSERT_TRUE(SaveConfigFile(file, image).ok);
        WriteTextSetting(JOURNALFOLDER, folder);
    }
    void TearDown() override
    {
        // gtest runs this after a failed assertion too. JOURNAL is removed as well because one
        // test sets it to 0, and a value left behind would keep the journal off for the tests that
        // follow.
        RemoveSetting(JOURNALFOLDER);
        RemoveSetting(JOURNAL);
    }
    QJsonArray History(const QStringList& extra = {})
    {
        const CliResult run = RunCli(QStringList{QStringLiteral("history"), QStringLiteral("--format"), QStringLiteral("json")} + extra);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8()).object();
        EXPECT_EQ(document.value(QStringLiteral("format")).toInt(), 1);
        return document.value(QStringLiteral("records")).toArray();
    }
    QByteArray JournalBytes() const { return ReadWholeFile(QDir(folder).filePath(QLatin1String(JOURNAL_FILE))); }

    static constexpr const char* Pin = "73519";
    // file and folder are built from dir, so dir has to stay declared before them.
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("haus7.tvc"));
    QString folder = dir.filePath(QStringLiteral("verlauf"));
};

int PinOffset() { return ParamTable[CConfigImage::FindParam(PinParamId)].offset; }

// Each way a write ends leaves its record, in order, with what it knew.
TEST_F(CliJournalTest, EveryWriteLeavesOneRecordAndHistoryListsIt)
{
    const QString backups = dir.filePath(QStringLiteral("sicherungen"));
    ASSERT_TRUE(QDir().mkpath(backups));
    // Only one byte will differ from the valid file, so the station name stays readable and the
    // loop can expect Haus 7 for this case too.
    QByteArray refusedImage = ReadWholeFile(file);
    refusedImage[1276] = 0;  // a filler byte: not a configuration
    const QString refusedFile = dir.filePath(QStringLiteral("fremd.tvc"));
    WriteWholeFile(refusedFile, refusedImage);
    struct Case {
        const char* name;
        QStringList sim;
        QStringList args;  // after the file
        int exitCode;
        // refused means that the write was not begun, as with a missing port or no greeting;
        // failed means that it broke off, as with the open timeout at 100.
        const char* outcome;
        // off also covers a check that was asked for but not reached: the open timeout case passes
        // --verify and still expects off.
        const char* verify;
        bool backup;
    } cases[] = {
        {"verified", {}, {QStringLiteral("--verify"), QStringLiteral("--backup=") + backups}, 0, "written", "same", true},
        // The unit stores a PIN digit wrong: the message names the PIN, never its digits.
        {"stored wrong", {QStringLiteral("--store-wrong-at"), QString::number(PinOffset() + 2)}, {QStringLiteral("--verify")}, 1,
         "written", "different", false},
        {"no greeting", {QStringLiteral("--no-greeting")}, {}, 1, "refused", "off", false},
        {"open timeout", {QStringLiteral("--open-timeout-at"), QStringLiteral("100")}, {QStringLiteral("--verify")}, 1, "failed", "off", false},
        {"missing port", {}, {QStringLiteral("--port"), MissingDevice()}, 1, "refused", "off", false},
        {"refused image", {}, {}, 1, "refused", "off", false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator sim(c.sim);
        ASSERT_FALSE(sim.port.isEmpty());
        const bool refused = QLatin1String(c.name) == QLatin1String("refused image");
        QStringList args{QStringLiteral("write"), refused ? refusedFile : file};
        if (!c.args.contains(QStringLiteral("--port")))
            args << QStringLiteral("--port") << sim.port;
        const CliResult run = RunCli(args + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        const QJsonArray records = History();
        // The records of all cases pile up in one journal, so the third case has to find 3. ASSERT
        // stops here because last() would otherwise give an older record or none.
        ASSERT_EQ(records.size(), index + 1);
        const QJsonObject r = records.last().toObject();
        EXPECT_EQ(r.value(QStringLiteral("outcome")).toString(), QLatin1String(c.outcome));
        EXPECT_EQ(r.value(QStringLiteral("verify")).toString(), QLatin1String(c.verify));
        EXPECT_EQ(r.value(QStringLiteral("command")).toString(), QStringLiteral("write"));
        EXPECT_EQ(r.value(QStringLiteral("station")).toString(), QStringLiteral("Haus 7"));
        EXPECT_EQ(r.value(QStringLiteral("written_sha256")).toString().size(), 64);
        EXPECT_FALSE(r.value(QStringLiteral("message")).toString().isEmpty());
        EXPECT_FALSE(r.value(QStringLiteral("host")).toString().isEmpty());
        const QString backup = r.value(QStringLiteral("backup")).toString();
        // Compared as two booleans, so a backup path where none is due fails just as a missing one
        // does.
        EXPECT_EQ(!backup.isEmpty(), c.backup);
        if (c.backup) {
            // What the unit held before, as the backup holds it.
            CConfigImage held;
            ASSERT_TRUE(LoadConfigFile(backup, held).ok);
            EXPECT_EQ(r.value(QStringLiteral("before_sha256")).toString(), ImageDigest(held));
        }
        ++index;
    }
    // The digests are hex of chance: any four digits turn up in one now and then.
    const QString withoutDigests = QString::fromUtf8(JournalBytes()).remove(QRegularExpression(QStringLiteral("\\b[0-9a-f]{64}\\b")));
    EXPECT_FALSE(withoutDigests.contains(QLatin1String(Pin)));
    EXPECT_FALSE(withoutDigests.contains(QLatin1String("7351"))) << "nor the PIN the unit stored wrong";
    // The unit's name is matched without regard to case, and --since takes a day alone or with a
    // time. A filter that matches nothing gives an empty list and still exit code 0, which
    // History() checks.
    EXPECT_EQ(History({QStringLiteral("--unit"), QStringLiteral("haus 7")}).size(), index);
    EXPECT_EQ(History({QStringLiteral("--unit"), QStringLiteral("Haus 8")}).size(), 0);
    EXPECT_EQ(History({QStringLiteral("--since"), QStringLiteral("2999-01-01")}).size(), 0);
    EXPECT_EQ(History({QStringLiteral("--since"), QStringLiteral("2000-01-01T00:00")}).size(), index);
    // One line a record below the header, whatever the messages hold.
    const CliResult tsv = RunCli({QStringLiteral("history"), QStringLiteral("--format"), QStringLiteral("tsv")});
    // Six cases give 6 records and a header, so 7 line ends; a raw line break inside a message
    // would make it more.
    EXPECT_EQ(tsv.out.count(QLatin1Char('\n')), index + 1) << tsv.out.toStdString();
    const CliResult text = RunCli({QStringLiteral("history")});
    EXPECT_EQ(text.out.count(QLatin1Char('\n')), index + 1) << text.out.toStdString();
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Zeit\tStation\t")));
    // The three refused cases: no greeting, missing port and refused image.
    EXPECT_EQ(text.out.count(QStringLiteral("\tnicht begonnen\t")), 3);
    // A value that is no date ends with 2, unlike the 1 of a write that failed.
    EXPECT_EQ(RunCli({QStringLiteral("history"), QStringLiteral("--since"), QStringLiteral("gestern")}).exitCode, 2);
}

TEST_F(CliJournalTest, TheSettingTurnsTheJournalOff)
{
    WriteSetting(JOURNAL, 0);
    const CliResult run = RunCli({QStringLiteral("write"), file, QStringLiteral("--port"), MissingDevice()});
    EXPECT_EQ(run.exitCode, 1);
    // With the journal on, a missing port leaves a refused record, as the test above shows; here
    // not even the folder is made.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// A full disk, a write cut short or a sync that fails: the command says the
// write is not on record and fails, and every earlier record stays readable.
TEST_F(CliJournalTest, AFullDiskLosesNoEarlierRecordAndIsTold)
{
    if (!StraceCanInject())
        GTEST_SKIP() << "strace cannot inject faults here";
    const QStringList args{QStringLiteral("write"), file, QStringLiteral("--port"), MissingDevice()};
    // Puts one sound record in the journal first, so that the first fault already has something it
    // could harm.
    ASSERT_EQ(RunCli(args).exitCode, 1);
    const QString journal = QDir(folder).filePath(QLatin1String(JOURNAL_FILE));
    const struct {
        const char* inject;
        bool kept;  // the record may have reached the file
    } faults[] = {{"write:error=ENOSPC", false}, {"write:retval=9", false}, {"write:error=EDQUOT", false}, {"fdatasync:error=EIO", true}};
    constexpr int Rounds = 3;
    int rounds = 0;
    int intact = 0;
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.inject);
        for (int round = 0; round < Rounds; ++round) {
            // Read anew in each round, as a record kept by an earlier fdatasync round is part of
            // what must survive the next.
            const QByteArray before = ReadWholeFile(journal);
            const CliResult run = RunWithFaultOnPath(journal, CliProgramPath(), QString::fromLatin1(fault.inject), args);
            ++rounds;
            EXPECT_EQ(run.exitCode, 1);
            // The missing port alone makes the exit code 1, so this message is what shows that the
            // command noticed the fault.
            EXPECT_TRUE(run.err.contains(QStringLiteral("Der Verlauf in %1 hat diesen Schreibvorgang nicht aufgenommen.").arg(folder)))
                << run.err.toStdString();
            const QByteArray after = ReadWholeFile(journal);
            EXPECT_TRUE(after.startsWith(before));
            if (!fault.kept) {
                EXPECT_EQ(after, before);
            }
            const JOURNALREAD read = ReadJournal(folder);
            EXPECT_EQ(read.damaged, 0);
            intact += read.damaged == 0 && after.startsWith(before);
        }
    }
    std::cout << "ENOSPC/short write/EIO rounds: " << rounds << ", journal intact after: " << intact << '\n';
}

}  // namespace

namespace {

// A series records each unit it writes, with what the series read and backed up first.
TEST_F(CliJournalTest, ASeriesWriteIsOnRecordWithTheUnitsBackup)
{
    const QString link = dir.filePath(QStringLiteral("geraet"));
    const QString table = dir.filePath(QStringLiteral("t.csv"));
    // The heading names parameter 29, so the row for Haus 1 puts Tor 1 in place of the Haus 7 from
    // the file, and the record has to show the value for this unit.
    WriteWholeFile(table, "Gerät;29\nHaus 1;Tor 1\n");
    Simulator sim({QStringLiteral("--link"), link});
    ASSERT_FALSE(sim.port.isEmpty());
    const CliResult run = RunCli({QStringLiteral("series"), file, table, QStringLiteral("--port"), link});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray records = History();
    ASSERT_EQ(records.size(), 1);
    const QJsonObject r = records.first().toObject();
    EXPECT_EQ(r.value(QStringLiteral("command")).toString(), QStringLiteral("series"));
    EXPECT_EQ(r.value(QStringLiteral("station")).toString(), QStringLiteral("Tor 1"));
    EXPECT_EQ(r.value(QStringLiteral("outcome")).toString(), QStringLiteral("written"));
    // Neither --verify nor --backup was passed: a series compares and backs up without being
    // asked.
    EXPECT_EQ(r.value(QStringLiteral("verify")).toString(), QStringLiteral("same"));
    CConfigImage held;
    ASSERT_TRUE(LoadConfigFile(r.value(QStringLiteral("backup")).toString(), held).ok);
    EXPECT_EQ(r.value(QStringLiteral("before_sha256")).toString(), ImageDigest(held));
    // The unit held other contents before, so equal digests would mean that both fields describe
    // the same image.
    EXPECT_NE(r.value(QStringLiteral("before_sha256")), r.value(QStringLiteral("written_sha256")));
}

}  // namespace
