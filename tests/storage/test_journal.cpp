// The journal of writes: what a record keeps, and that no crash, full disk or
// second writer costs an earlier record.
#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <iostream>
#include <set>

#include "journal.h"
#include "testfiles.h"

namespace {

JOURNALRECORD Record(int number, const QString& message = {})
{
    JOURNALRECORD record = NewJournalRecord(QStringLiteral("write"), QStringLiteral("1.0"));
    record.station = QStringLiteral("Haus %1").arg(number);
    record.port = QStringLiteral("/dev/ttyUSB0");
    record.outcome = JournalOutcome::Written;
    record.message = message.isEmpty() ? QString::number(number) : message;
    return record;
}

QString JournalPath(const QTemporaryDir& dir) { return QDir(dir.path()).filePath(QLatin1String(JOURNAL_FILE)); }

// The numbers of the records in the journal, in order; every line a record.
std::vector<int> Numbers(const QString& folder, int& damaged)
{
    const JOURNALREAD read = ReadJournal(folder);
    EXPECT_TRUE(read.result.ok) << read.result.message.toStdString();
    damaged = read.damaged;
    std::vector<int> numbers;
    for (const JOURNALRECORD& r : read.records)
        numbers.push_back(r.message.toInt());
    return numbers;
}

TEST(JournalTest, RecordsReadBackAsWrittenWhateverTheirTexts)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("neu/verlauf"));  // made when missing
    const QStringList messages{QStringLiteral("Zeile 1\nZeile 2\r\n\"zitiert\"\t\\"), QString::fromUtf8("Straße \x01\x1b[31m"),
                               QStringLiteral("{\"outcome\":\"refused\"}")};
    for (int i = 0; i < messages.size(); ++i) {
        JOURNALRECORD record = Record(i, messages[i]);
        record.outcome = JournalOutcome(i % 3);
        ASSERT_TRUE(AppendJournal(folder, record).ok);
    }
    const JOURNALREAD read = ReadJournal(folder);
    ASSERT_EQ(read.records.size(), messages.size());
    EXPECT_EQ(read.damaged, 0);
    for (int i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(read.records[i].message, messages[i]);
        EXPECT_EQ(read.records[i].station, QStringLiteral("Haus %1").arg(i));
        EXPECT_EQ(read.records[i].outcome, JournalOutcome(i % 3));
    }
    EXPECT_EQ(ReadWholeFile(QDir(folder).filePath(QLatin1String(JOURNAL_FILE))).count('\n'), messages.size()) << "one line a record";
#ifdef Q_OS_UNIX
    // Windows keeps access in ACLs, which QFileInfo does not read by default.
    EXPECT_EQ(QFileInfo(QDir(folder).filePath(QLatin1String(JOURNAL_FILE))).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
#endif
}

// A writer that died in the middle of its line (power lost before the data
// reached the disk) leaves an unfinished last line: the reader skips and
// counts it, and the next record stands on a line of its own.
TEST(JournalTest, AnUnfinishedLastLineIsSkippedAndTheNextRecordIsWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(AppendJournal(dir.path(), Record(1)).ok);
    const QByteArray whole = JournalLine(Record(2));
    QFile file(JournalPath(dir));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(whole.left(whole.size() / 2));
    file.close();
    ASSERT_TRUE(AppendJournal(dir.path(), Record(3)).ok);
    int damaged = 0;
    EXPECT_EQ(Numbers(dir.path(), damaged), (std::vector<int>{1, 3}));
    EXPECT_EQ(damaged, 1);
}

TEST(JournalTest, AnImagesDigestHidesThePin)
{
    CConfigImage a;
    CConfigImage b;
    a.SetValueText(PinParamId, "12345");
    b.SetValueText(PinParamId, "54321");
    EXPECT_EQ(ImageDigest(a), ImageDigest(b)) << "no digest tells one PIN from another";
    b.SetValueText(29, "Haus 7");
    EXPECT_NE(ImageDigest(a), ImageDigest(b));
    EXPECT_EQ(ImageDigest(a).size(), 64);
}

#ifdef Q_OS_UNIX
// Processes that append at once: every record arrives whole, none mixed.
TEST(JournalTest, WritersAtOnceNeverMixTheirRecords)
{
    QTemporaryDir dir;
    constexpr int Writers = 6;
    constexpr int Each = 60;
    // Long records: more than one page, so that an unlocked append could interleave.
    const QString padding(5000, QLatin1Char('x'));
    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < Each; ++i) {
                JOURNALRECORD record = Record(w * 1000 + i);
                record.station = padding;
                ok = AppendJournal(dir.path(), record).ok && ok;
            }
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    int damaged = 0;
    const std::vector<int> numbers = Numbers(dir.path(), damaged);
    EXPECT_EQ(damaged, 0);
    ASSERT_EQ(numbers.size(), std::size_t(Writers * Each));
    // Each writer's records in its own order.
    std::vector<int> next(Writers, 0);
    for (int n : numbers)
        EXPECT_EQ(n % 1000, next[std::size_t(n / 1000)]++);
}

// kill -9 at random moments of a writer that appends without pause: every
// record it completed before reads back, and no line is damaged.
TEST(JournalTest, KillNineAtAnyMomentKeepsEveryEarlierRecord)
{
    QTemporaryDir dir;
    constexpr int Rounds = 25;
    int total = 0;
    int damagedTotal = 0;
    for (int round = 0; round < Rounds; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0;; ++i)
                AppendJournal(dir.path(), Record(round * 100000 + i));
        }
        // Within the first appends or deep into a run; the machine's speed only moves the moment.
        usleep(useconds_t(QRandomGenerator::global()->bounded(1000, 40000)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        int damaged = 0;
        const std::vector<int> numbers = Numbers(dir.path(), damaged);
        damagedTotal += damaged;
        // The rounds' records one after another, each round's without a gap.
        int expected = 0;
        int expectedRound = 0;
        for (int n : numbers) {
            if (n / 100000 != expectedRound) {
                expectedRound = n / 100000;
                expected = 0;
            }
            ASSERT_EQ(n % 100000, expected++) << "round " << round;
        }
        total = int(numbers.size());
    }
    EXPECT_EQ(damagedTotal, 0);
    std::cout << "kill -9 rounds: " << Rounds << ", records kept: " << total << ", damaged lines: " << damagedTotal << '\n';
}

#endif

TEST(JournalTest, ARecordNeverAppendsThroughALinkNorToAFolderItCannotMake)
{
    QTemporaryDir dir;
#ifdef Q_OS_UNIX
    // QFile::link makes a shortcut file on Windows, not a link the file system follows.
    const QString target = dir.filePath(QStringLiteral("ziel"));
    WriteWholeFile(target, "fremd\n");
    ASSERT_TRUE(QFile::link(target, JournalPath(dir)));
    EXPECT_FALSE(AppendJournal(dir.path(), Record(1)).ok);
    EXPECT_EQ(ReadWholeFile(target), "fremd\n");
#endif
    WriteWholeFile(dir.filePath(QStringLiteral("datei")), "x");
    const FileResult blocked = AppendJournal(dir.filePath(QStringLiteral("datei/unter")), Record(1));
    EXPECT_FALSE(blocked.ok);
    EXPECT_FALSE(blocked.message.isEmpty());
}

}  // namespace
