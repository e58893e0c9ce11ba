#include "backupstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "safefile.h"
#include "valuetext.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

constexpr std::int32_t STATION_PARAM = 29;
const char* const STAMP_FORMAT = "yyyy-MM-dd_HH-mm-ss";
// Larger files are no backup of the program's, and are not read for the checksum.
constexpr qint64 MAX_BACKUP_SIZE = 65536;
// Far more than any index holds (a line is about 100 bytes); a larger one is not read.
constexpr qint64 MAX_INDEX_SIZE = 64 * 1024 * 1024;

// The moment at the start of a backup's name.
const QRegularExpression& BackupPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})_.*\\.tvc$"));
    return pattern;
}

QByteArray Checksum(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// A file's checksum when it may still be one of the program's backups: a
// regular file (no link, which the program never makes) of a backup's size.
QByteArray ChecksumOf(const QString& path)
{
    QByteArray bytes;
    if (StatFile(path, LinkPolicy::Refuse).kind != FileKind::Regular
        || !ReadFileBytes(path, bytes, {LinkPolicy::Refuse, MAX_BACKUP_SIZE}).ok)
        return {};
    return Checksum(bytes);
}

QString IndexPath(const QDir& dir) { return dir.filePath(QString::fromLatin1(BACKUP_INDEX)); }

FileResult IndexFailure(const QDir& dir, const QString& reason)
{
    return {false, QCoreApplication::translate("FileMessages", "Der Index der Sicherungen %1 kann nicht gelesen werden.")
                           .arg(QDir::toNativeSeparators(IndexPath(dir)))
                       + QLatin1Char(' ') + reason};
}

struct INDEXENTRY {
    QByteArray checksum;
    QString name;
};

// The index: one line per backup, the checksum of its content, a tab and its
// file name. A line of any other shape is ignored. A missing index lists
// nothing; one that cannot be read whole is a failure, since writing a new
// one would forget the backups it lists.
FileResult ReadIndex(const QDir& dir, std::vector<INDEXENTRY>& entries)
{
    entries.clear();
    const QString path = IndexPath(dir);
    const FileStatus status = StatFile(path, LinkPolicy::Refuse);
    if (status.kind == FileKind::Missing)
        return {};
    // Told as what it is before anything opens it: a socket cannot be opened, a device may act on it.
    if (status.kind != FileKind::Regular && status.kind != FileKind::Inaccessible)
        return IndexFailure(dir, NotRegularReason(path, status.kind));
    // Read whole, once: a failed read ends here instead of being tried again.
    QByteArray text;
    if (const FileResult read = ReadFileBytes(path, text, {LinkPolicy::Refuse, MAX_INDEX_SIZE}); !read.ok)
        return IndexFailure(dir, read.error == EACCES || read.error == EPERM ? AccessDeniedReason(QString::fromLatin1(BACKUP_INDEX))
                                                                            : read.message);
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype tab = line.indexOf('\t');
        if (line.startsWith('#') || tab != 64)
            continue;
        const QString name = QString::fromUtf8(line.mid(tab + 1));
        if (!name.contains(QLatin1Char('/')) && BackupPattern().match(name).hasMatch())
            entries.push_back({line.left(tab), name});
    }
    return {};
}

FileResult WriteIndex(const QDir& dir, const std::vector<INDEXENTRY>& entries)
{
    QByteArray text = "# Sicherungen, die Tolvarin angelegt hat (SHA-256 des Inhalts, Tabulator, Dateiname).\n"
                      "# Nur diese Dateien löscht das Programm, und nur solange sie unverändert sind.\n";
    for (const INDEXENTRY& entry : entries)
        text += entry.checksum + '\t' + entry.name.toUtf8() + '\n';
    return ReplaceFile(IndexPath(dir), text, LinkPolicy::Refuse, FileAccess::Private);
}

// The listed entries whose file still holds what the program wrote there, oldest first.
std::vector<INDEXENTRY> OwnBackups(const QDir& dir, const std::vector<INDEXENTRY>& listed)
{
    std::vector<std::pair<QDateTime, INDEXENTRY>> found;
    for (const INDEXENTRY& entry : listed) {
        const QString path = dir.filePath(entry.name);
        const bool listedTwice = std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.second.name == entry.name; });
        if (!listedTwice && ChecksumOf(path) == entry.checksum)
            found.push_back({QFileInfo(path).lastModified(), entry});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.name < b.second.name;
    });
    std::vector<INDEXENTRY> entries;
    for (auto& f : found)
        entries.push_back(std::move(f.second));
    return entries;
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
#ifdef Q_OS_UNIX
    // A folder that cannot be looked at (a loop of symbolic links, a name too
    // long, no right to search a folder above it) is there, but unusable.
    struct stat status {};
    const int error = ::stat(NativeFromPath(folder).constData(), &status) == 0 ? 0 : errno;
    if (error != 0 && error != ENOENT && error != ENOTDIR)
        return {false, QCoreApplication::translate("FileMessages", "Der Ordner für die Sicherungen %1 kann nicht benutzt werden. %2")
                           .arg(shown, SystemReason(error))};
#endif
    if (!info.exists()) {
        // The program's own folder appears with the first backup; a folder the
        // user chose must be there, so that a typing error is not papered over.
        if (QDir::cleanPath(info.absoluteFilePath()) != QDir::cleanPath(DefaultBackupFolder()) || !MakeFolder(folder, FileAccess::Private).ok)
            return {false, QCoreApplication::translate("FileMessages", "Der Ordner für die Sicherungen %1 ist nicht vorhanden.").arg(shown)};
    } else if (!info.isDir()) {
        return {false, QCoreApplication::translate("FileMessages", "%1 ist kein Ordner; dorthin kann keine Sicherung geschrieben werden.").arg(shown)};
    }
    // Access rights alone do not tell (a read-only mount, an administrator):
    // only a file actually created proves the folder writable.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tolvarin-XXXXXX")));
    if (!probe.open())
        return {false, QCoreApplication::translate("FileMessages", "In den Ordner für die Sicherungen %1 kann nicht geschrieben werden.").arg(shown)};
    // The index is needed for the backup: one that cannot be read fails now, before the unit is asked.
    std::vector<INDEXENTRY> entries;
    return ReadIndex(QDir(folder), entries);
}

QString FileNameSafe(const QString& text)
{
    QString safe;
    for (const QChar c : text) {
        // Control characters (C0, DEL, C1) would reach every terminal that lists the folder.
        const char16_t u = c.unicode();
        const bool forbidden = u < 0x20 || (u >= 0x7F && u < 0xA0) || QStringLiteral("/\\:*?\"<>|").contains(c);
        safe += forbidden ? QLatin1Char('_') : c;
    }
    safe = safe.trimmed();
    // A leading dot would hide the file.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    return safe;
}

namespace {

QString BackupStationPart(const QString& station)
{
    const QString safe = FileNameSafe(station);
    return safe.isEmpty() ? QStringLiteral("ohne Namen") : safe;
}

}  // namespace

QString BackupFileName(const QString& folder, const QDateTime& when, const CConfigImage& image)
{
    const QString stem = when.toString(QString::fromLatin1(STAMP_FORMAT)) + QLatin1Char('_') + BackupStationPart(StationName(image));
    const QDir dir(folder);
    QString name = stem + QStringLiteral(".tvc");
    // A link, even a dangling one, takes its name too.
    for (int n = 2; StatFile(dir.filePath(name), LinkPolicy::Refuse).kind != FileKind::Missing; ++n)
        name = QStringLiteral("%1 (%2).tvc").arg(stem).arg(n);
    return name;
}

FileResult SaveBackup(const QString& folder, const CConfigImage& image, QString& path, const QString& keep, BackupPruning pruning)
{
    const QDir dir(folder);
    const QString index = QDir::toNativeSeparators(IndexPath(dir));
    path.clear();
    // Two programs taking backups at once must not lose each other's entries,
    // and a backup the index does not list would never be pruned.
    QLockFile lock(IndexPath(dir) + QStringLiteral(".lock"));
    if (!lock.tryLock(10000))
        return {false, QCoreApplication::translate("FileMessages", "Der Index der Sicherungen %1 kann nicht gesperrt werden.").arg(index)};
    std::vector<INDEXENTRY> listed;
    if (FileResult read = ReadIndex(dir, listed); !read.ok)
        return read;

    const QString name = BackupFileName(folder, QDateTime::currentDateTime(), image);
    path = dir.filePath(name);
    const QByteArray bytes = ConfigFileBytes(image);
    const FileResult saved = ReplaceFile(path, bytes, LinkPolicy::Refuse, FileAccess::Private);
    if (!saved.ok) {
        // A backup that may not be on the disk is no safeguard: it goes, and nothing is written.
        QString message = QCoreApplication::translate("FileMessages", SAVE_FAILED) + QLatin1Char(' ') + saved.message;
        if (saved.replaced && !QFile::remove(path))
            message += QLatin1Char(' ')
                       + QCoreApplication::translate("FileMessages", "Die nicht bestätigte Sicherung %1 konnte nicht gelöscht werden und ist noch vorhanden.")
                             .arg(QDir::toNativeSeparators(path));
        path.clear();
        return {false, message};
    }

    std::vector<INDEXENTRY> own = OwnBackups(dir, listed);
    std::erase_if(own, [&](const INDEXENTRY& entry) { return entry.name == name; });
    // The backup being written back carries its name here; a namesake elsewhere only keeps one more.
    const QString kept = keep.isEmpty() ? QString() : QFileInfo(keep).fileName();
    qsizetype prunable = std::count_if(own.begin(), own.end(), [&](const INDEXENTRY& entry) { return entry.name != kept; });
    // Oldest first, so the newest stay; pruned only once the new index is
    // written, so that a failed save never costs an old backup.
    std::vector<INDEXENTRY> remaining;
    QStringList pruned;
    for (const INDEXENTRY& entry : own) {
        if (pruning == BackupPruning::OldestBeyondKeep && entry.name != kept && prunable >= BACKUP_KEEP) {
            --prunable;
            pruned << dir.filePath(entry.name);
            continue;
        }
        remaining.push_back(entry);
    }
    remaining.push_back({Checksum(bytes), name});
    if (const FileResult written = WriteIndex(dir, remaining); !written.ok) {
        // Unlisted, the backup would be forgotten: it goes, and nothing is written.
        QFile::remove(path);
        path.clear();
        return {false, QCoreApplication::translate("FileMessages", "Die Sicherung kann nicht in den Index der Sicherungen %1 eingetragen werden.")
                               .arg(index)
                           + QLatin1Char(' ') + written.message};
    }
    for (const QString& old : pruned)
        QFile::remove(old);
    if (ChecksumOf(path) != Checksum(bytes)) {
        path.clear();
        return {false, QCoreApplication::translate("FileMessages", "Die neue Sicherung ist nicht mehr vorhanden.")};
    }
    return saved;
}

QStringList ListBackups(const QString& folder)
{
    const QDir dir(folder);
    std::vector<INDEXENTRY> listed;
    ReadIndex(dir, listed);
    QStringList backups;
    for (const INDEXENTRY& entry : OwnBackups(dir, listed))
        backups << dir.filePath(entry.name);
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
