#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "backupstore.h"
#include "safefile.h"
#include "faultinjection.h"

#include "testfiles.h"

namespace {

std::unique_ptr<CConfigImage> Station(const std::string& name)
{
    auto image = std::make_unique<CConfigImage>();
    image->LoadDefaults();
    image->SetValueText(29, name);
    return image;
}

TEST(BackupStore, FileNameHoldsTheMomentAndAFileNameSafeStation)
{
    QTemporaryDir dir;
    const QDateTime when(QDate(2026, 12, 15), QTime(14, 3, 22));
    const struct {
        std::string station;
        const char* name;
    } cases[] = {
        {"Haus 7", "2026-12-15_14-03-22_Haus 7.tvc"},
        {"A/B:C*?", "2026-12-15_14-03-22_A_B_C__.tvc"},
        {"..", "2026-12-15_14-03-22_ohne Namen.tvc"},  // a leading dot would hide the file
        {"", "2026-12-15_14-03-22_ohne Namen.tvc"},
        // DEL and C1 controls (single bytes from the unit) would steer a terminal listing the folder.
        {"A\x7f" "B\x85" "C\x9b" "D\xa0" "E", "2026-12-15_14-03-22_A_B_C_D\u00a0E.tvc"},
        {"\x1b[31mrot", "2026-12-15_14-03-22__[31mrot.tvc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupFileName(dir.path(), when, *Station(c.station)), QString::fromUtf8(c.name)) << c.station;

    // A second backup within the same second gets a name of its own.
    WriteWholeFile(dir.filePath(QStringLiteral("2026-12-15_14-03-22_Haus 7.tvc")), "x");
    EXPECT_EQ(BackupFileName(dir.path(), when, *Station("Haus 7")), QStringLiteral("2026-12-15_14-03-22_Haus 7 (2).tvc"));
}

QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SetFileTime(const QString& path, const QDateTime& when)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// A folder holding BACKUP_KEEP backups the program took, their files' times
// running against their names' order: the first named is the newest.
class BackupFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < BACKUP_KEEP; ++i) {
            QString path;
            ASSERT_TRUE(SaveBackup(dir.path(), *Station("Alt " + std::to_string(i)), path).ok);
            taken << path;
        }
        ASSERT_EQ(ListBackups(dir.path()).size(), BACKUP_KEEP);
    }
    // Backup i's file gets base plus (BACKUP_KEEP - i) minutes.
    void AgeBackups(const QDateTime& base)
    {
        for (int i = 0; i < BACKUP_KEEP; ++i)
            SetFileTime(taken.at(i), base.addSecs(60 * (BACKUP_KEEP - i)));
    }
    QString SaveNew(const QString& keep = {})
    {
        QString path;
        const FileResult saved = SaveBackup(dir.path(), *Station("Neu"), path, keep);
        EXPECT_TRUE(saved.ok) << saved.message.toStdString();
        EXPECT_EQ(Contents(path).size(), ConfigImageSize);
        return path;
    }

    QTemporaryDir dir;
    QStringList taken;  // in the order taken
};

TEST_F(BackupFolderTest, PruningGoesByTheFilesTimesAndNeverTakesTheNewBackup)
{
    // Backups from a clock set ahead: by time the new backup is the oldest.
    const QDateTime cases[] = {QDateTime(QDate(2099, 1, 1), QTime(0, 0)), QDateTime(QDate(2020, 1, 1), QTime(0, 0))};
    for (const QDateTime& base : cases) {
        SCOPED_TRACE(base.toString(Qt::ISODate).toStdString());
        AgeBackups(base);
        const QString oldest = taken.takeLast();
        const QString path = SaveNew();
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_FALSE(QFileInfo::exists(oldest));
        const QStringList backups = ListBackups(dir.path());
        EXPECT_EQ(backups.size(), BACKUP_KEEP);
        EXPECT_TRUE(backups.contains(path));
        for (const QString& other : taken)
            EXPECT_TRUE(backups.contains(other)) << other.toStdString();
        taken.prepend(path);
    }
}

TEST_F(BackupFolderTest, OnlyTheProgramsOwnUnchangedBackupsArePruned)
{
    AgeBackups(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    // Older than every backup, yet none of them the program's to delete.
    const QDateTime ancient(QDate(2000, 1, 1), QTime(0, 0));
    const QStringList others = {dir.filePath(QStringLiteral("2020-01-01_00-00-00_golden.tvc")), dir.filePath(QStringLiteral("eigene.tvc")),
                                dir.filePath(QStringLiteral("2019-notiz.txt"))};
    for (const QString& other : others) {
        WriteWholeFile(other, Contents(taken.first()));
        SetFileTime(other, ancient);
    }
    // A backup the user saved something else over is the user's file now.
    const QString overwritten = taken.takeLast();
    WriteWholeFile(overwritten, "mine");
    SetFileTime(overwritten, ancient);

    // Backups of versions before the index: named alike, never listed.
    for (int i = 0; i < 3; ++i) {
        const QString old = dir.filePath(QStringLiteral("2021-01-01_00-0%1-00_alt.tvc").arg(i));
        WriteWholeFile(old, "old");
        SetFileTime(old, ancient);
    }

    // The overwritten one no longer counts: 49 own backups and a new one fit.
    SaveNew();
    EXPECT_EQ(ListBackups(dir.path()).size(), BACKUP_KEEP);
    EXPECT_EQ(Contents(overwritten), "mine");
    SaveNew();
    EXPECT_FALSE(QFileInfo::exists(taken.takeLast()));
    EXPECT_EQ(ListBackups(dir.path()).size(), BACKUP_KEEP);
    for (const QString& other : others)
        EXPECT_TRUE(QFileInfo::exists(other)) << other.toStdString();
    EXPECT_EQ(Contents(overwritten), "mine");
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("2021-*")}, QDir::Files).size(), 3);
    EXPECT_FALSE(ListBackups(dir.path()).contains(overwritten));
}

TEST_F(BackupFolderTest, TheBackupBeingWrittenBackStaysAndTheNextOldestGoes)
{
    AgeBackups(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    const QString restoring = taken.at(BACKUP_KEEP - 1);
    const QString nextOldest = taken.at(BACKUP_KEEP - 2);
    const auto owned = Station("Haus 7");
    const CConfigImage& image = *owned;
    QString path;
    // Besides the one being written back there are the newest fifty.
    ASSERT_TRUE(SaveBackup(dir.path(), image, path, restoring).ok);
    EXPECT_EQ(ListBackups(dir.path()).size(), BACKUP_KEEP + 1);
    EXPECT_TRUE(QFileInfo::exists(nextOldest));
    ASSERT_TRUE(SaveBackup(dir.path(), image, path, restoring).ok);
    const QStringList backups = ListBackups(dir.path());
    ASSERT_EQ(backups.size(), BACKUP_KEEP + 1);
    EXPECT_EQ(backups.first(), restoring);
    EXPECT_EQ(backups.last(), path);
    EXPECT_FALSE(QFileInfo::exists(nextOldest));
    EXPECT_EQ(Contents(path), QByteArray(reinterpret_cast<const char*>(image.data.data()), qsizetype(image.data.size())));

    const BACKUPINFO info = DescribeBackup(path, image);
    EXPECT_EQ(info.station, QStringLiteral("Haus 7"));
    EXPECT_LE(qAbs(info.taken.secsTo(QDateTime::currentDateTime())), 5);
    // The index lock is gone again.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden).isEmpty());
}

// The inner run of a test that starts itself again under strace: with
// variable set, a backup into the folder it names must fail, and the reason
// goes to stdout for the outer run. True in the inner run.
bool FailedBackupInInnerRun(const char* variable)
{
    const QString inner = qEnvironmentVariable(variable);
    if (inner.isEmpty())
        return false;
    QString path;
    const FileResult saved = SaveBackup(inner, *Station("Haus 7"), path);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(path.isEmpty());
    std::fputs(saved.message.toUtf8().constData(), stdout);
    return true;
}

// A backup whose folder could not be synced after the rename may not be on
// the disk: it is removed and the save fails. Run twice: the outer run starts
// this test again under strace, which fails every fsync, and the inner run
// (TOLVARIN_BACKUP_FOLDER set) takes the backup.
TEST(BackupStore, FailedFolderSyncLeavesNoBackupBehind)
{
    if (FailedBackupInInnerRun("TOLVARIN_BACKUP_FOLDER"))
        return;
    if (!StraceCanInject())
        GTEST_SKIP() << "strace cannot inject faults here";
    QTemporaryDir dir;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TOLVARIN_BACKUP_FOLDER"), dir.path());
    const CliResult run = RunWithFault(QCoreApplication::applicationFilePath(), QStringLiteral("fsync:error=EIO"),
                                       {QStringLiteral("--gtest_filter=BackupStore.FailedFolderSyncLeavesNoBackupBehind")}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Fehler beim Speichern des Dokuments. Systemmeldung: Input/output error.")))
        << run.out.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(QLatin1Char(' ')).toStdString();
}

#ifdef Q_OS_UNIX
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t ModeOf(const QString& path)
{
    struct stat st {};
    return lstat(NativeFromPath(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}
#endif

#ifdef Q_OS_UNIX
// An index the program cannot read or must not write fails before anything
// is saved: a link would carry the write out of the folder, and a new index
// holding only the new backup would forget every earlier one. One far larger
// than any index is not read at all.
TEST(BackupStore, AnIndexOfTheWrongKindOrSizeFailsAndNothingIsLostOrWritten)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("F"));
    const QString index = folder + QLatin1Char('/') + QString::fromLatin1(BACKUP_INDEX);
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    const struct {
        const char* name;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"link", [&] { ASSERT_EQ(symlink("../victim.txt", NativeFromPath(index).constData()), 0); },
         "keine gewöhnliche Datei, sondern eine symbolische Verknüpfung"},
        {"dangling link", [&] { ASSERT_EQ(symlink("../fehlt.txt", NativeFromPath(index).constData()), 0); },
         "keine gewöhnliche Datei, sondern eine symbolische Verknüpfung"},
        {"folder", [&] { ASSERT_TRUE(QDir().mkdir(index)); }, "keine gewöhnliche Datei, sondern ein Ordner"},
        {"beyond 64 MiB", [&] { WriteWholeFile(index, "#"); ASSERT_TRUE(QFile::resize(index, (qint64(64) << 20) + 1)); },
         "Systemmeldung: File too large."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder));
        QString first;
        ASSERT_TRUE(SaveBackup(folder, *Station("Eins"), first).ok);
        const QByteArray listed = ReadWholeFile(index);
        ASSERT_TRUE(QFile::rename(index, dir.filePath(QStringLiteral("index"))));
        WriteWholeFile(victim, "victim");
        c.make();
        const QStringList before = Entries(folder);

        const QString expected = QStringLiteral("Der Index der Sicherungen %1 kann nicht gelesen werden.").arg(index);
        const FileResult ready = CheckBackupFolder(folder);
        EXPECT_FALSE(ready.ok);
        EXPECT_TRUE(ready.message.startsWith(expected)) << ready.message.toStdString();
        EXPECT_TRUE(ready.message.contains(QString::fromUtf8(c.reason))) << ready.message.toStdString();
        QString path;
        const FileResult saved = SaveBackup(folder, *Station("Zwei"), path);
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(saved.message.contains(expected)) << saved.message.toStdString();
        EXPECT_TRUE(path.isEmpty());
        EXPECT_EQ(ReadWholeFile(victim), "victim");
        EXPECT_EQ(Entries(folder), before) << "no new backup, no lock left";

        // Once the index is back, the first backup is still the program's.
        QFile::remove(index);
        QDir().rmdir(index);
        ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("index")), index));
        EXPECT_EQ(ReadWholeFile(index), listed);
        EXPECT_EQ(ListBackups(folder), QStringList{first});
    }
}
#endif

#ifdef Q_OS_UNIX
// A backup holds the unit's PIN: the user's alone, also in a folder the
// program makes; a stricter mode the user gave the index stays.
TEST(BackupStore, BackupsAndTheirIndexAreTheUsersAlone)
{
    const QString folder = DefaultBackupFolder();
    QDir(folder).removeRecursively();
    const QString parent = QFileInfo(folder).path();
    QDir().rmdir(parent);
    const mode_t saved = umask(022);
    ASSERT_TRUE(CheckBackupFolder(folder).ok);
    QString path;
    ASSERT_TRUE(SaveBackup(folder, *Station("Haus 7"), path).ok);
    umask(saved);
    const QString index = folder + QLatin1Char('/') + QString::fromLatin1(BACKUP_INDEX);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(parent), 0700u) << "every folder the program makes";
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ModeOf(index), 0600u);

    // A folder and an index of looser modes: the index is made private, the user's folder stays.
    QTemporaryDir dir;
    ASSERT_EQ(chmod(NativeFromPath(dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(SaveBackup(dir.path(), *Station("A"), path).ok);
    const QString other = dir.filePath(QString::fromLatin1(BACKUP_INDEX));
    ASSERT_EQ(chmod(NativeFromPath(other).constData(), 0644), 0);
    ASSERT_TRUE(SaveBackup(dir.path(), *Station("B"), path).ok);
    EXPECT_EQ(ModeOf(other), 0600u);
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ModeOf(dir.path()), 0755u);
    if (geteuid() == 0) {  // only root can still write it
        ASSERT_EQ(chmod(NativeFromPath(other).constData(), 0400), 0);
        ASSERT_TRUE(SaveBackup(dir.path(), *Station("C"), path).ok);
        EXPECT_EQ(ModeOf(other), 0400u);
        EXPECT_EQ(ListBackups(dir.path()).size(), 3);
    }
}
#endif

// The index fails the save with its reason, and every backup in the folder
// stays listed: a read error used to be retried for ever, and a backup the
// index could not list was kept unlisted, never to be pruned. Run twice, as
// above: the inner run (TOLVARIN_INDEX_FOLDER set) takes the backup.
TEST(BackupStore, AnIndexFaultFailsTheSaveAndForgetsNoBackup)
{
    if (FailedBackupInInnerRun("TOLVARIN_INDEX_FOLDER"))
        return;
    if (!StraceCanInject())
        GTEST_SKIP() << "strace cannot inject faults here";
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList args{QStringLiteral("--gtest_filter=BackupStore.AnIndexFaultFailsTheSaveAndForgetsNoBackup")};
    const struct {
        const char* fault;
        std::function<CliResult(const QProcessEnvironment&)> run;
        const char* message;
    } cases[] = {
        // Every read from the index's opening on fails.
        {"read", [&](const QProcessEnvironment& environment) {
             return RunFailingAfterOpen(program, QStringLiteral("read"), QStringLiteral("EIO"), QLatin1Char('/') + QString::fromLatin1(BACKUP_INDEX),
                                        args, environment);
         },
         "Der Index der Sicherungen %1 kann nicht gelesen werden. Systemmeldung: Input/output error."},
        // The first rename puts the backup in place, the second the index.
        {"rename", [&](const QProcessEnvironment& environment) {
             return RunWithFault(program, QStringLiteral("rename,renameat,renameat2:error=EIO:when=2"), args, environment);
         },
         "Die Sicherung kann nicht in den Index der Sicherungen %1 eingetragen werden. Systemmeldung: Input/output error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        QTemporaryDir dir;
        QString first;
        ASSERT_TRUE(SaveBackup(dir.path(), *Station("Eins"), first).ok);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("TOLVARIN_INDEX_FOLDER"), dir.path());
        const CliResult run = c.run(environment);
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.message).arg(dir.filePath(QString::fromLatin1(BACKUP_INDEX))))) << run.out.toStdString();
        QStringList inFolder;
        for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("*.tvc")}, QDir::Files))
            inFolder << dir.filePath(name);
        QStringList listed = ListBackups(dir.path());
        listed.sort();
        EXPECT_EQ(listed, inFolder);
        EXPECT_TRUE(listed.contains(first));
    }
}

TEST(BackupStore, FolderMustBeThereAndWritable)
{
    QTemporaryDir dir;
    WriteWholeFile(dir.filePath(QStringLiteral("datei")), "x");
    const struct {
        QString folder;
        const char* reason;  // empty: ready
    } cases[] = {
        {dir.filePath(QStringLiteral("fehlt")), "ist nicht vorhanden"},
        {dir.filePath(QStringLiteral("datei")), "ist kein Ordner"},
        {QString(), "kein Ordner für die Sicherungen eingestellt"},
        {dir.path(), ""},
        {DefaultBackupFolder(), ""},  // the program's own folder is made on first use
        // A loop is there but unusable, and is never made anew.
        {dir.filePath(QStringLiteral("schleife")),
         "Der Ordner für die Sicherungen %1 kann nicht benutzt werden. Systemmeldung: Too many levels of symbolic links."},
    };
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("schleife")), dir.filePath(QStringLiteral("ring"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("ring")), dir.filePath(QStringLiteral("schleife"))));
    for (const auto& c : cases) {
        const FileResult result = CheckBackupFolder(c.folder);
        EXPECT_EQ(result.ok, *c.reason == '\0') << c.folder.toStdString();
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.reason).replace(QStringLiteral("%1"), c.folder)))
            << result.message.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("fehlt"))));
    EXPECT_TRUE(QFileInfo(DefaultBackupFolder()).isDir());
    EXPECT_TRUE(DefaultBackupFolder().endsWith(QStringLiteral("/Arvenic/TOLVARIN/backups")));
    // The probe leaves nothing behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
