#include "backupstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "valuetext.h"

namespace {

constexpr std::int32_t STATION_PARAM = 29;
const char* const STAMP_FORMAT = "yyyy-MM-dd_HH-mm-ss";

// Only files of this shape count as backups: whatever else the user keeps in
// the folder is never pruned.
const QRegularExpression& BackupPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})_.*\\.tvc$"));
    return pattern;
}

QString SafeForFileName(const QString& text)
{
    QString safe;
    for (const QChar c : text) {
        const bool forbidden = c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
        safe += forbidden ? QLatin1Char('_') : c;
    }
    safe = safe.trimmed();
    // A leading dot would hide the file.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    return safe.isEmpty() ? QStringLiteral("ohne Namen") : safe;
}

}  // namespace

QString DefaultBackupFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Arvenic/TOLVARIN/backups"));
}

FileResult CheckBackupFolder(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    if (folder.trimmed().isEmpty())
        return {false, QCoreApplication::translate("FileMessages", "Es ist kein Ordner für die Sicherungen eingestellt.")};
    const QFileInfo info(folder);
    if (!info.exists()) {
        // The program's own folder appears with the first backup; a folder the
        // user chose must be there, so that a typing error is not papered over.
        if (QDir::cleanPath(info.absoluteFilePath()) != QDir::cleanPath(DefaultBackupFolder()) || !QDir().mkpath(folder))
            return {false, QCoreApplication::translate("FileMessages", "Der Ordner für die Sicherungen %1 ist nicht vorhanden.").arg(shown)};
    } else if (!info.isDir()) {
        return {false, QCoreApplication::translate("FileMessages", "%1 ist kein Ordner; dorthin kann keine Sicherung geschrieben werden.").arg(shown)};
    }
    // Access rights alone do not tell (a read-only mount, an administrator):
    // only a file actually created proves the folder writable.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tolvarin-XXXXXX")));
    if (!probe.open())
        return {false, QCoreApplication::translate("FileMessages", "In den Ordner für die Sicherungen %1 kann nicht geschrieben werden.").arg(shown)};
    return {};
}

QString BackupFileName(const QString& folder, const QDateTime& when, const CConfigImage& image)
{
    const QString stem = when.toString(QString::fromLatin1(STAMP_FORMAT)) + QLatin1Char('_') + SafeForFileName(StationName(image));
    const QDir dir(folder);
    QString name = stem + QStringLiteral(".tvc");
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("%1 (%2).tvc").arg(stem).arg(n);
    return name;
}

FileResult SaveBackup(const QString& folder, const CConfigImage& image, QString& path, const QString& keep)
{
    path = QDir(folder).filePath(BackupFileName(folder, QDateTime::currentDateTime(), image));
    FileResult saved = SaveConfigFile(path, image);
    if (!saved.ok) {
        path.clear();
        return saved;
    }
    // Pruned only now, so that a failed save never costs an old backup.
    QStringList backups = ListBackups(folder);
    if (!keep.isEmpty())
        backups.removeAll(QDir(folder).filePath(QFileInfo(keep).fileName()));
    for (int i = 0; i + BACKUP_KEEP < backups.size(); ++i)
        QFile::remove(backups.at(i));
    return saved;
}

QStringList ListBackups(const QString& folder)
{
    const QDir dir(folder);
    QStringList backups;
    // The names begin with the moment, so their order is the backups' order.
    for (const QString& name : dir.entryList({QStringLiteral("*.tvc")}, QDir::Files, QDir::Name)) {
        if (BackupPattern().match(name).hasMatch())
            backups << dir.filePath(name);
    }
    return backups;
}

BACKUPINFO DescribeBackup(const QString& path, const CConfigImage& image)
{
    BACKUPINFO info;
    info.station = StationName(image);
    const QRegularExpressionMatch match = BackupPattern().match(QFileInfo(path).fileName());
    if (match.hasMatch())
        info.taken = QDateTime::fromString(match.captured(1), QString::fromLatin1(STAMP_FORMAT));
    if (!info.taken.isValid())
        info.taken = QFileInfo(path).lastModified();
    return info;
}

QString StationName(const CConfigImage& image)
{
    std::string text;
    image.GetValueText(STATION_PARAM, text);
    return QString::fromStdString(Latin1ToUtf8(text)).trimmed();
}
