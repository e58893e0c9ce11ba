#include "safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#else
#include "safefile_win.h"
#endif

namespace {

QString DisplayName(const QString& path) { return QFileInfo(path).fileName(); }

// Unused where only the Windows layer refuses access (safefile_win.cpp).
[[maybe_unused]] QString AccessDenied(const QString& name) { return QCoreApplication::translate("FileMessages", "Zugriff auf %1 wurde verweigert.").arg(name); }

#ifdef Q_OS_UNIX

// Length of the valid UTF-8 sequence at s, or 0 when there is none.
qsizetype Utf8SequenceLength(const unsigned char* s, qsizetype available)
{
    const unsigned lead = s[0];
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || available < length)
        return 0;
    for (qsizetype k = 1; k < length; ++k) {
        if ((s[k] & 0xC0) != 0x80)
            return 0;
    }
    // Overlong forms, UTF-16 surrogates and code points above U+10FFFF.
    if ((lead == 0xE0 && s[1] < 0xA0) || (lead == 0xED && s[1] >= 0xA0) || (lead == 0xF0 && s[1] < 0x90) ||
        (lead == 0xF4 && s[1] >= 0x90))
        return 0;
    return length;
}

FileKind KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Device;
}

// Why the folder or the file may not be written, from access()'s errno.
QString WriteDeniedReason(int error, const QString& name)
{
    if (error == EROFS)
        return QCoreApplication::translate("FileMessages", "%1 liegt auf einem schreibgeschützten Datenträger.").arg(name);
    if (error == EACCES || error == EPERM)
        return AccessDenied(name);
    return SystemReason(error);
}

// A symbolic link is kept: what gets replaced is the file it points to.
QByteArray ResolvedTarget(const QByteArray& native)
{
    struct stat st {};
    if (lstat(native.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return native;
    char* real = realpath(native.constData(), nullptr);
    if (!real)
        return native;
    QByteArray resolved(real);
    std::free(real);
    return resolved;
}

QByteArray FolderOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : target.left(slash);
}

// The checks of CheckReplaceable on a resolved target; existing tells
// whether there is a file to replace, and with which status.
FileResult CheckTarget(const QString& path, const QByteArray& target, struct stat& existing, bool& exists)
{
    exists = stat(target.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return {false, NotRegularReason(path, KindOf(existing.st_mode))};
    const QByteArray folder = FolderOf(target);
    const QString folderName = PathFromNative(folder);
    struct stat folderStatus {};
    if (stat(folder.constData(), &folderStatus) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {false, QCoreApplication::translate("FileMessages", "Der Ordner %1 existiert nicht.").arg(folderName)};
        return {false, WriteDeniedReason(errno, folderName)};
    }
    if (!S_ISDIR(folderStatus.st_mode))
        return {false, QCoreApplication::translate("FileMessages", "Der Ordner %1 existiert nicht.").arg(folderName)};
    if (access(folder.constData(), W_OK | X_OK) != 0)
        return {false, WriteDeniedReason(errno, QCoreApplication::translate("FileMessages", "den Ordner %1").arg(folderName))};
    // A file the user may not write is not replaced behind its back.
    if (exists && access(target.constData(), W_OK) != 0)
        return {false, WriteDeniedReason(errno, DisplayName(path))};
    return {};
}

#endif

}  // namespace

QString SystemReason(int error)
{
    return QCoreApplication::translate("FileMessages", "Systemmeldung: %1.").arg(qt_error_string(error));
}

QString PathFromNative(const QByteArray& name)
{
#ifdef Q_OS_UNIX
    QString result;
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.constData());
    const qsizetype size = name.size();
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < size) {
        const qsizetype length = Utf8SequenceLength(bytes + i, size - i);
        if (length > 0) {
            i += length;
            continue;
        }
        result += QString::fromUtf8(name.constData() + runStart, i - runStart);
        result += QChar(static_cast<char16_t>(0xDC00 + bytes[i]));
        runStart = ++i;
    }
    result += QString::fromUtf8(name.constData() + runStart, size - runStart);
    return result;
#else
    return QFile::decodeName(name);
#endif
}

QByteArray NativeFromPath(const QString& path)
{
#ifdef Q_OS_UNIX
    QByteArray result;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path.at(i).unicode();
        const bool escaped = unit >= 0xDC80 && unit <= 0xDCFF && (i == 0 || !path.at(i - 1).isHighSurrogate());
        if (!escaped)
            continue;
        result += QStringView(path).mid(runStart, i - runStart).toUtf8();
        result += static_cast<char>(unit - 0xDC00);
        runStart = i + 1;
    }
    result += QStringView(path).mid(runStart).toUtf8();
    return result;
#else
    return QFile::encodeName(path);
#endif
}

bool OpenForReading(QFile& file, const QString& path, int& error)
{
#ifdef Q_OS_UNIX
    const int fd = open(NativeFromPath(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = EIO;
        close(fd);
        return false;
    }
    return true;
#else
    file.setFileName(path);
    error = file.open(QIODevice::ReadOnly) ? 0 : EACCES;
    return error == 0;
#endif
}

bool IsSameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_UNIX
    struct stat first {}, second {};
    return stat(NativeFromPath(a).constData(), &first) == 0 && stat(NativeFromPath(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
#else
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
#endif
}

FileStatus StatFile(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (stat(NativeFromPath(path).constData(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Inaccessible, 0};
    const FileKind kind = KindOf(st.st_mode);
    return {kind, kind == FileKind::Regular ? static_cast<qint64>(st.st_size) : 0};
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {FileKind::Missing, 0};
    if (info.isDir())
        return {FileKind::Directory, 0};
    return {info.isFile() ? FileKind::Regular : FileKind::Device, info.size()};
#endif
}

QString NotRegularReason(const QString& path, FileKind kind)
{
    const char* what = nullptr;
    switch (kind) {
    case FileKind::Directory: what = QT_TRANSLATE_NOOP("FileMessages", "ein Ordner"); break;
    case FileKind::Device: what = QT_TRANSLATE_NOOP("FileMessages", "eine Gerätedatei"); break;
    case FileKind::Fifo: what = QT_TRANSLATE_NOOP("FileMessages", "eine benannte Pipe (FIFO)"); break;
    case FileKind::Socket: what = QT_TRANSLATE_NOOP("FileMessages", "ein Socket"); break;
    case FileKind::Missing:
    case FileKind::Regular:
    case FileKind::Inaccessible: return QString();
    }
    return QCoreApplication::translate("FileMessages", "%1 ist keine gewöhnliche Datei, sondern %2.").arg(DisplayName(path), QCoreApplication::translate("FileMessages", what));
}

QString UnconfirmedSaveText(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("FileMessages", "%1 enthält bereits den neuen Inhalt, aber das System konnte nicht bestätigen, "
                                                       "dass er auf dem Datenträger gespeichert ist.")
               .arg(DisplayName(path))
        + QLatin1Char(' ') + reason;
}

FileResult CheckReplaceable(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat existing {};
    bool exists = false;
    return CheckTarget(path, ResolvedTarget(NativeFromPath(path)), existing, exists);
#else
    return CheckReplaceableWindows(path);
#endif
}

FileResult ReplaceFile(const QString& path, const QByteArray& bytes)
{
#ifdef Q_OS_UNIX
    const QByteArray target = ResolvedTarget(NativeFromPath(path));
    struct stat existing {};
    bool exists = false;
    if (FileResult check = CheckTarget(path, target, existing, exists); !check.ok)
        return check;

    // A hidden name beside the target, so that the rename stays on one file
    // system; short enough for any name the target may have.
    const QByteArray folder = FolderOf(target);
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1).left(200);
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = folder + "/." + base + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // A file being replaced keeps its own mode below; until then the
        // copy is private. A new one gets the umask's mode.
        fd = open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return {false, errno == EACCES || errno == EPERM || errno == EROFS
                           ? WriteDeniedReason(errno, QCoreApplication::translate("FileMessages", "den Ordner %1").arg(PathFromNative(folder)))
                           : SystemReason(errno)};

    const auto fail = [&](int error) {
        if (fd >= 0)
            close(fd);
        unlink(temp.constData());
        return FileResult{false, SystemReason(error)};
    };
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(written < 0 ? errno : EIO);
        data += written;
        left -= written;
    }
    if (exists) {
        // Owner first: changing it clears the set-id bits that the mode restores.
        if ((existing.st_uid != geteuid() || existing.st_gid != getegid()) &&
            fchown(fd, existing.st_uid, existing.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0) {
            // Not permitted: the file becomes the user's, as any new file would.
        }
        if (fchmod(fd, existing.st_mode & 07777) != 0)
            return fail(errno);
    }
    if (fdatasync(fd) != 0)
        return fail(errno);
    const int closed = close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    if (rename(temp.constData(), target.constData()) != 0)
        return fail(errno);

    // The new name must survive a crash too; some file systems cannot sync a folder.
    const int folderFd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        const int synced = fsync(folderFd);
        const int error = errno;
        close(folderFd);
        // The rename is done: the old content is gone, whatever is said now.
        if (synced != 0 && error != EINVAL && error != ENOTSUP)
            return {false, SystemReason(error), true};
    }
    return {};
#else
    return ReplaceFileWindows(path, bytes);
#endif
}

CAppendFile::~CAppendFile()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        close(m_fd);
#endif
}

bool CAppendFile::IsOpen() const
{
#ifdef Q_OS_UNIX
    return m_fd >= 0;
#else
    return m_file.isOpen();
#endif
}

FileResult CAppendFile::Open(const QString& path)
{
    const FileStatus status = StatFile(path);
    if (status.kind != FileKind::Missing && status.kind != FileKind::Regular && status.kind != FileKind::Inaccessible)
        return {false, NotRegularReason(path, status.kind)};
#ifdef Q_OS_UNIX
    // Not blocking: a FIFO swapped in after the look above fails instead of waiting for a reader.
    const QByteArray native = NativeFromPath(path);
    const int fd = open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            const QByteArray folder = FolderOf(native);
            return {false, QCoreApplication::translate("FileMessages", "Der Ordner %1 existiert nicht.").arg(PathFromNative(folder))};
        }
        if (error == EISDIR)
            return {false, NotRegularReason(path, FileKind::Directory)};
        if (error == ENXIO)
            return {false, NotRegularReason(path, FileKind::Fifo)};
        return {false, WriteDeniedReason(error, DisplayName(path))};
    }
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        return {false, NotRegularReason(path, KindOf(opened.st_mode))};
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
#else
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return {false, m_file.errorString()};
#endif
    return {};
}

void CAppendFile::Sync()
{
    if (!IsOpen() || !m_writeError.isEmpty())
        return;
#ifdef Q_OS_UNIX
    if (fdatasync(m_fd) != 0)
        m_writeError = SystemReason(errno);
#else
    if (!m_file.flush())
        m_writeError = m_file.errorString();
#endif
}

qint64 CAppendFile::Size() const
{
    if (!IsOpen())
        return 0;
#ifdef Q_OS_UNIX
    struct stat status {};
    return fstat(m_fd, &status) == 0 ? static_cast<qint64>(status.st_size) : 0;
#else
    return m_file.size();
#endif
}

void CAppendFile::Append(const QByteArray& bytes)
{
    if (!IsOpen() || !m_writeError.isEmpty())
        return;
#ifdef Q_OS_UNIX
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(m_fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_writeError = SystemReason(written < 0 ? errno : EIO);
            return;
        }
        data += written;
        left -= written;
    }
#else
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        m_writeError = m_file.errorString();
#endif
}