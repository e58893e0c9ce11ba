#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "backupstore.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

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
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupFileName(dir.path(), when, *Station(c.station)), QString::fromUtf8(c.name)) << c.station;

    // A second backup within the same second gets a name of its own.
    WriteFile(dir.filePath(QStringLiteral("2026-12-15_14-03-22_Haus 7.tvc")), "x");
    EXPECT_EQ(BackupFileName(dir.path(), when, *Station("Haus 7")), QStringLiteral("2026-12-15_14-03-22_Haus 7 (2).tvc"));
}

TEST(BackupStore, SavingKeepsTheNewestFiftyAndNothingElseIsTouched)
{
    QTemporaryDir dir;
    for (int i = 0; i < BACKUP_KEEP + 2; ++i)
        WriteFile(dir.filePath(QStringLiteral("2020-01-01_00-%1-00_alt.tvc").arg(i, 2, 10, QLatin1Char('0'))), "old");
    WriteFile(dir.filePath(QStringLiteral("eigene.tvc")), "mine");
    WriteFile(dir.filePath(QStringLiteral("2019-notiz.txt")), "note");

    const auto owned = Station("Haus 7");
    const CConfigImage& image = *owned;
    QString path;
    // The oldest is being written back, so it stays and the next two go.
    const QString restoring = dir.filePath(QStringLiteral("2020-01-01_00-00-00_alt.tvc"));
    ASSERT_TRUE(SaveBackup(dir.path(), image, path, restoring).ok);
    const QStringList backups = ListBackups(dir.path());
    ASSERT_EQ(backups.size(), BACKUP_KEEP + 1);
    EXPECT_EQ(backups.last(), path);
    EXPECT_EQ(backups.at(0), restoring);
    EXPECT_TRUE(backups.at(1).endsWith(QStringLiteral("2020-01-01_00-03-00_alt.tvc"))) << backups.at(1).toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("eigene.tvc"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("2019-notiz.txt"))));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray(reinterpret_cast<const char*>(image.data.data()), qsizetype(image.data.size())));

    const BACKUPINFO info = DescribeBackup(path, image);
    EXPECT_EQ(info.station, QStringLiteral("Haus 7"));
    EXPECT_LE(qAbs(info.taken.secsTo(QDateTime::currentDateTime())), 5);
}

TEST(BackupStore, FolderMustBeThereAndWritable)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("datei")), "x");
    const struct {
        QString folder;
        const char* reason;  // empty: ready
    } cases[] = {
        {dir.filePath(QStringLiteral("fehlt")), "ist nicht vorhanden"},
        {dir.filePath(QStringLiteral("datei")), "ist kein Ordner"},
        {QString(), "kein Ordner für die Sicherungen eingestellt"},
        {dir.path(), ""},
        {DefaultBackupFolder(), ""},  // the program's own folder is made on first use
    };
    for (const auto& c : cases) {
        const FileResult result = CheckBackupFolder(c.folder);
        EXPECT_EQ(result.ok, *c.reason == '\0') << c.folder.toStdString();
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.reason))) << result.message.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("fehlt"))));
    EXPECT_TRUE(QFileInfo(DefaultBackupFolder()).isDir());
    EXPECT_TRUE(DefaultBackupFolder().endsWith(QStringLiteral("/Arvenic/TOLVARIN/backups")));
    // The probe leaves nothing behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
