/*
 * Reads, replaces and appends to files, on Unix with native calls on a descriptor, elsewhere
 * through Qt and the Windows helpers. A replacement runs from link resolution over the checks in
 * CheckTarget to a temporary file beside the target, which is synced and renamed into place before
 * the folder is synced. ReadFileBytes and the append functions test the type on the opened
 * descriptor, since the name may point elsewhere by then. Failures come back as a reason, often
 * built from errno. CAppendFile keeps the first write error between calls and needs a successful
 * Open before Append.
 */
#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#else
#include "safefile_win.h"
#endif

namespace {

QString DisplayName(const QString& path) { return QFileInfo(path).fileName(); }

#ifdef Q_OS_UNIX

// Why the folder or the file may not be written, from access()'s errno.
QString WriteDeniedReason(int error, const QString& name)
{
    // A read-only file system is told apart from missing rights: changing permissions would not
    // help there.
    if (error == EROFS)
        return QCoreApplication::translate("FileMessages", "%1 liegt auf einem schreibgeschützten Datenträger.").arg(name);
    if (error == EACCES || error == EPERM)
        return AccessDeniedReason(name);
    return SystemReason(error);
}

// A symbolic link that is followed is kept: what gets replaced is the file it points to.
QByteArray ResolvedTarget(const QByteArray& native, LinkPolicy links)
{
    struct stat st {};
    // lstat looks at the name itself; stat would report the file behind the link. With Refuse the
    // name stays unresolved, so that CheckTarget meets the link and turns it down as not regular.
    if (links == LinkPolicy::Refuse || lstat(native.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return native;
    // With a null buffer realpath allocates the result, which is freed below once QByteArray has
    // copied it.
    char* real = realpath(native.constData(), nullptr);
    if (!real)
        return native;
    QByteArray resolved(real);
    std::free(real);
    return resolved;
}

QByteArray FolderOf(const QByteArray& target)
{
    // /a/x gives /a, /x gives / and a bare x gives the current folder, so the result can be opened
    // as a folder each time.
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : target.left(slash);
}

// The checks of CheckReplaceable on a resolved target; existing tells
// whether there is a file to replace, and with which status.
FileResult CheckTarget(const QString& path, const QByteArray& target, LinkPolicy links, struct stat& existing, bool& exists)
{
    // A failed lookup leaves exists false whatever its cause; a folder that may not be searched is
    // still caught by the access check below.
    exists = (links == LinkPolicy::Refuse ? lstat(target.constData(), &existing) : stat(target.constData(), &existing)) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return {false, NotRegularReason(path, FileKindOf(existing.st_mode))};
    const QByteArray folder = FolderOf(target);
    const QString folderName = PathFromNative(folder);
    struct stat folderStatus {};
    if (stat(folder.constData(), &folderStatus) != 0) {
        // ENOTDIR means that something above the folder is no folder itself, which comes to the
        // same for the user.
        if (errno == ENOENT || errno == ENOTDIR)
            return {false, MissingFolderReason(folderName)};
        return {false, WriteDeniedReason(errno, folderName)};
    }
    if (!S_ISDIR(folderStatus.st_mode))
        return {false, MissingFolderReason(folderName)};
    // Making the temporary file and renaming it need write and search rights on the folder. The
    // target's own mode plays no part in a rename, hence the separate test after this one.
    if (access(folder.constData(), W_OK | X_OK) != 0)
        return {false, WriteDeniedReason(errno, QCoreApplication::translate("FileMessages", "den Ordner %1").arg(folderName))};
    // A file the user may not write is not replaced behind its back.
    if (exists && access(target.constData(), W_OK) != 0)
        return {false, WriteDeniedReason(errno, DisplayName(path))};
    return {};
}

#endif

}  // namespace

bool OpenForReading(QFile& file, const QString& path, int& error, LinkPolicy links)
{
#ifdef Q_OS_UNIX
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link. O_CLOEXEC
    // keeps the descriptor out of programs started later.
    const int fd = open(NativeFromPath(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC | (links == LinkPolicy::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0) {
        error = errno;
        return false;
    }
    // From here file owns the descriptor and closes it. If it does not take it, the descriptor is
    // closed by hand, and EIO stands in for the errno QFile does not give.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = EIO;
        close(fd);
        return false;
    }
    return true;
#else
    if (links == LinkPolicy::Refuse && QFileInfo(path).isSymLink()) {
        error = ELOOP;
        return false;
    }
    file.setFileName(path);
    // Qt gives no errno here, so a failed open is reported as EACCES whatever its cause.
    error = file.open(QIODevice::ReadOnly) ? 0 : EACCES;
    return error == 0;
#endif
}

namespace {

// A failed read with the errno behind it.
FileResult ReadFailure(int error, const QString& message)
{
    FileResult failed{false, message};
    failed.error = error;
    return failed;
}

}  // namespace

FileResult ReadFileBytes(const QString& path, QByteArray& bytes, const ReadLimits& limits)
{
    // Emptied first, so that a refused file leaves no older content in the caller's buffer.
    bytes.clear();
    const bool capped = limits.maxSize >= 0;
#ifdef Q_OS_UNIX
    const bool refuseLinks = limits.links == LinkPolicy::Refuse;
    // O_NONBLOCK lets the open of a FIFO return at once even without a writer; the type check on
    // the descriptor then refuses it.
    const int fd = open(NativeFromPath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (refuseLinks ? O_NOFOLLOW : 0));
    if (fd < 0) {
        const int error = errno;
        // ELOOP also stands for too long a chain of links, so it is read as a refused link only
        // where O_NOFOLLOW was set.
        return ReadFailure(error, error == ELOOP && refuseLinks ? NotRegularReason(path, FileKind::Link) : SystemReason(error));
    }
    // The errno comes in by value, before close can change it. Emptying bytes keeps a partial read
    // from the caller.
    const auto fail = [&](int error) {
        close(fd);
        bytes.clear();
        return ReadFailure(error, SystemReason(error));
    };
    struct stat opened {};
    if (fstat(fd, &opened) != 0)
        return fail(errno);
    if (!S_ISREG(opened.st_mode)) {
        close(fd);
        return {false, NotRegularReason(path, FileKindOf(opened.st_mode))};
    }
    if (capped && opened.st_size > limits.maxSize)
        return fail(EFBIG);
    // Only a hint: the size may change while reading, and the loop runs until read returns 0.
    bytes.reserve(static_cast<qsizetype>(opened.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(errno);
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<qsizetype>(got));
        // Grown since it was looked at.
        if (capped && bytes.size() > limits.maxSize)
            return fail(EFBIG);
    }
    close(fd);
    return {};
#else
    // A missing file passes this test, so that the open below fails and supplies the words for it.
    const FileStatus status = StatFile(path, limits.links);
    if (status.kind != FileKind::Regular && status.kind != FileKind::Missing)
        return ReadFailure(status.kind == FileKind::Link ? ELOOP : 0, NotRegularReason(path, status.kind));
    if (capped && status.size > limits.maxSize)
        return ReadFailure(EFBIG, SystemReason(EFBIG));
    QFile file(path);
    // Windows tells why only in words: a file that is there but will not open is taken as denied, as in OpenForReading.
    if (!file.open(QIODevice::ReadOnly))
        return ReadFailure(status.kind == FileKind::Missing ? ENOENT : EACCES, file.errorString());
    // One byte more than allowed is asked for: with a limit of 100, getting 101 bytes proves the
    // file too large without reading the rest.
    bytes = capped ? file.read(limits.maxSize + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return ReadFailure(EIO, file.errorString());
    }
    if (capped && bytes.size() > limits.maxSize) {
        bytes.clear();
        return ReadFailure(EFBIG, SystemReason(EFBIG));
    }
    return {};
#endif
}

bool IsSameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_UNIX
    struct stat first {}, second {};
    // Device and inode together identify a file, so hard links and symbolic links to it count as
    // the same. A path that cannot be looked up gives false.
    return stat(NativeFromPath(a).constData(), &first) == 0 && stat(NativeFromPath(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
#else
    const QFileInfo fa(a), fb(b);
    // canonicalFilePath is empty for a missing file; without the exists tests two missing files
    // would compare equal.
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
#endif
}

QString UnconfirmedSaveText(const QString& path, const QString& reason)
{
    // The reason is joined on after arg has run, so that a %1 inside it stays as it is.
    return QCoreApplication::translate("FileMessages", "%1 enthält bereits den neuen Inhalt, aber das System konnte nicht bestätigen, "
                                                       "dass er auf dem Datenträger gespeichert ist.")
               .arg(DisplayName(path))
        + QLatin1Char(' ') + reason;
}

FileResult CheckReplaceable(const QString& path, LinkPolicy links)
{
#ifdef Q_OS_UNIX
    struct stat existing {};
    bool exists = false;
    // The answer holds only for this moment, so ReplaceFile runs the same check again for itself.
    return CheckTarget(path, ResolvedTarget(NativeFromPath(path), links), links, existing, exists);
#else
    (void)links;
    return CheckReplaceableWindows(path);
#endif
}

namespace {

// 0, else the errno of a failed sync; a file system that cannot sync a folder counts as synced.
int SyncNativeFolder(const QByteArray& folder)
{
#ifdef Q_OS_UNIX
    const int folderFd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return 0;
    const int synced = fsync(folderFd);
    // Copied at once, because close may change errno.
    const int error = errno;
    close(folderFd);
    // EINVAL and ENOTSUP are how a file system says that it does not support the call; other
    // errors are real failures.
    return synced != 0 && error != EINVAL && error != ENOTSUP ? error : 0;
#else
    (void)folder;
    return 0;
#endif
}

}  // namespace

FileResult SyncFolder(const QString& folder)
{
    if (const int error = SyncNativeFolder(NativeFromPath(folder)); error != 0)
        return {false, SystemReason(error)};
    return {};
}

// The data is synced before the rename; otherwise a crash could leave the target's name on an
// incomplete file. Once the temporary file exists, each failure up to the rename goes through
// fail, which removes it. After the rename there is nothing left to undo.
FileResult ReplaceFile(const QString& path, const QByteArray& bytes, LinkPolicy links, FileAccess access, FolderSync folderSync)
{
#ifdef Q_OS_UNIX
    // From here on target is what gets replaced; path serves only the messages.
    const QByteArray target = ResolvedTarget(NativeFromPath(path), links);
    struct stat existing {};
    bool exists = false;
    if (FileResult check = CheckTarget(path, target, links, existing, exists); !check.ok)
        return check;
    const bool isPrivate = access == FileAccess::Private;

    // A hidden name beside the target, so that the rename stays on one file
    // system; short enough for any name the target may have.
    const QByteArray folder = FolderOf(target);
    // A dot, 200 bytes, a dot, up to 7 base-36 digits of a 32-bit number and .tmp make at most 213
    // bytes, below the usual limit of 255. Without a slash lastIndexOf gives -1, and the whole
    // name is taken.
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1).left(200);
    QByteArray temp;
    int fd = -1;
    // O_EXCL makes open fail with EEXIST when the name is taken, so no other file is written over.
    // Only then is another random name tried, up to 16 in all.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = folder + "/." + base + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // A file being replaced keeps its own mode below; until then the
        // copy is private. A new one gets the umask's mode, or stays private.
        fd = open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, exists || isPrivate ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return {false, errno == EACCES || errno == EPERM || errno == EROFS
                           ? WriteDeniedReason(errno, QCoreApplication::translate("FileMessages", "den Ordner %1").arg(PathFromNative(folder)))
                           : SystemReason(errno)};

    // fd is -1 once the file has been closed, so that a number the system may have given out again
    // is not closed a second time.
    const auto fail = [&](int error) {
        if (fd >= 0)
            close(fd);
        unlink(temp.constData());
        return FileResult{false, SystemReason(error)};
    };
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may take less than it was offered: of 100 bytes with 60 taken, the next round
        // offers the remaining 40.
        const ssize_t written = write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so EIO stands in; trying again could go on forever.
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
        // 0700 keeps the user's bits alone, so 0644 becomes 0600; 07777 keeps the whole mode with
        // the set-id and sticky bits. The umask does not apply to fchmod.
        if (fchmod(fd, existing.st_mode & (isPrivate ? 0700 : 07777)) != 0)
            return fail(errno);
    }
    if (fdatasync(fd) != 0)
        return fail(errno);
    const int closed = close(fd);
    fd = -1;
    // An interrupted close is no failure: the data was synced before, and on Linux the descriptor
    // is gone all the same.
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    // The rename takes effect in one step: other processes find the old file or the new one under
    // this name, never half of each.
    if (rename(temp.constData(), target.constData()) != 0)
        return fail(errno);

    // The new name must survive a crash too. The rename is done: the old
    // content is gone, whatever is said now.
    if (folderSync == FolderSync::Now) {
        // The last member sets replaced, which tells the caller that the new content is already in
        // place despite the failure.
        if (const int error = SyncNativeFolder(folder); error != 0)
            return {false, SystemReason(error), true};
    }
    return {};
#else
    (void)links;
    (void)access;
    (void)folderSync;
    return ReplaceFileWindows(path, bytes);
#endif
}

FileResult MakeFolder(const QString& folder, FileAccess access)
{
#ifdef Q_OS_UNIX
    // Made absolute and cleaned of dots and double slashes, so that each slash found below ends
    // the name of a folder.
    const QByteArray native = NativeFromPath(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
    // Each missing folder from the top down, so that none is ever more open than asked.
    for (qsizetype end = native.indexOf('/', 1); ; end = native.indexOf('/', end + 1)) {
        // For /a/b/c the parts are /a, /a/b and, when no slash is left, the whole path. The search
        // starts at 1 to step over the root.
        const QByteArray part = end < 0 ? native : native.left(end);
        // EEXIST is accepted without asking what exists: a file in a folder's place makes the next
        // mkdir fail with ENOTDIR, or is found after the loop when it is the last part.
        if (mkdir(part.constData(), access == FileAccess::Private ? 0700 : 0777) != 0 && errno != EEXIST)
            return {false, SystemReason(errno)};
        if (end < 0)
            break;
    }
    struct stat made {};
    if (stat(native.constData(), &made) != 0)
        return {false, SystemReason(errno)};
    if (!S_ISDIR(made.st_mode))
        return {false, SystemReason(ENOTDIR)};
    return {};
#else
    (void)access;
    if (!QDir().mkpath(folder))
        return {false, MissingFolderReason(folder)};
    return {};
#endif
}

void RewritePrivately(const QString& path, const std::function<void()>& rewrite)
{
#ifdef Q_OS_UNIX
    // Private before the rewrite, so that the copy that replaces the file is
    // never readable by others, not even for a moment.
    const QByteArray native = NativeFromPath(path);
    // Neither this step nor the open below ends the call when it fails: rewrite runs in any case.
    MakeFolder(PathFromNative(FolderOf(native)), FileAccess::Private);
    // O_EXCL makes a missing file with mode 0600 and fails on an existing one, which is left to
    // the chmod below.
    const int fd = open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd >= 0)
        close(fd);
    struct stat existing {};
    const bool regular = stat(native.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    // 0644 gives 0600, while a stricter 0400 stays 0400. The value counts only when regular is
    // true.
    const mode_t mode = existing.st_mode & 0700;
    if (regular && (existing.st_mode & 07777) != mode)
        chmod(native.constData(), mode);
    rewrite();
    // A rewrite may hand the owner back rights the user took away.
    struct stat rewritten {};
    // Looked up again by name, since rewrite may have put a new file there with a mode of its own.
    if (regular && stat(native.constData(), &rewritten) == 0 && S_ISREG(rewritten.st_mode) && (rewritten.st_mode & 07777) != mode)
        chmod(native.constData(), mode);
#else
    (void)path;
    rewrite();
#endif
}

CAppendFile::~CAppendFile()
{
#ifdef Q_OS_UNIX
    // Closes without a sync; what has to be on the disk needs a call of Sync first.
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

FileResult CAppendFile::Open(const QString& path, FileAccess access)
{
    const FileStatus status = StatFile(path);
    // Looking before opening keeps a device from being opened at all. Inaccessible passes, so that
    // the open below can give the exact reason.
    if (status.kind != FileKind::Missing && status.kind != FileKind::Regular && status.kind != FileKind::Inaccessible)
        return {false, NotRegularReason(path, status.kind)};
#ifdef Q_OS_UNIX
    // Not blocking: a FIFO swapped in after the look above fails instead of waiting for a reader.
    const QByteArray native = NativeFromPath(path);
    const int fd = open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                        access == FileAccess::Private ? 0600 : 0666);
    if (fd < 0) {
        const int error = errno;
        // O_CREAT makes a missing file, so these errors point to the folder instead.
        if (error == ENOENT || error == ENOTDIR) {
            const QByteArray folder = FolderOf(native);
            return {false, MissingFolderReason(PathFromNative(folder))};
        }
        if (error == EISDIR)
            return {false, NotRegularReason(path, FileKind::Directory)};
        // With O_NONBLOCK, opening a FIFO for writing gives ENXIO while it has no reader. One that
        // has a reader opens and is refused by the type check below.
        if (error == ENXIO)
            return {false, NotRegularReason(path, FileKind::Fifo)};
        return {false, WriteDeniedReason(error, DisplayName(path))};
    }
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        return {false, NotRegularReason(path, FileKindOf(opened.st_mode))};
    }
    // The flag served only the open. The others stay, O_APPEND among them, which puts each write
    // at the end.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Set after the last check, so that a refused file does not make IsOpen true.
    m_fd = fd;
#else
    (void)access;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return {false, m_file.errorString()};
#endif
    return {};
}

void CAppendFile::Sync()
{
    // After a failed write there is no sync, and the first reason is kept.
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
    // Asked of the system rather than counted, so it includes what was in the file before and what
    // others appended.
    struct stat status {};
    return fstat(m_fd, &status) == 0 ? static_cast<qint64>(status.st_size) : 0;
#else
    return m_file.size();
#endif
}

void CAppendFile::Append(const QByteArray& bytes)
{
    // No method clears the kept error, so the object stays silent after it even when there is room
    // again.
    if (!IsOpen() || !m_writeError.isEmpty())
        return;
#ifdef Q_OS_UNIX
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(m_fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        // What was written before the failure stays in the file; unlike AppendRecordDurably, this
        // cuts nothing back.
        if (written <= 0) {
            m_writeError = SystemReason(written < 0 ? errno : EIO);
            return;
        }
        data += written;
        left -= written;
    }
#else
    // Flushing each time brings a write error to light here rather than at a later call.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        m_writeError = m_file.errorString();
#endif
}
// The lock spans finding the end, writing and syncing. As each call opens the file anew and flock
// belongs to that opening, threads of one process exclude each other as well.
FileResult AppendRecordDurably(const QString& path, const QByteArray& record, FileAccess access)
{
    const FileStatus status = StatFile(path, LinkPolicy::Refuse);
    if (status.kind != FileKind::Missing && status.kind != FileKind::Regular && status.kind != FileKind::Inaccessible)
        return {false, NotRegularReason(path, status.kind)};
#ifdef Q_OS_UNIX
    const QByteArray native = NativeFromPath(path);
    // Opened for reading too, because the last byte is looked at before writing.
    const int fd = open(native.constData(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC,
                        access == FileAccess::Private ? 0600 : 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {false, MissingFolderReason(PathFromNative(FolderOf(native)))};
        if (error == ELOOP)
            return {false, NotRegularReason(path, FileKind::Link)};
        return {false, WriteDeniedReason(error, DisplayName(path))};
    }
    const auto fail = [fd](int error) {
        close(fd);
        return FileResult{false, SystemReason(error)};
    };
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        return {false, NotRegularReason(path, FileKindOf(opened.st_mode))};
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Waits until the holder lets go. The lock is advisory: it holds off only writers that take it
    // too.
    while (flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return fail(errno);
    // The size under the lock is where this record starts.
    if (fstat(fd, &opened) != 0)
        return fail(errno);
    // The size from the first fstat may be out of date, as another writer can have added a record
    // while this one waited; cutting back to it would delete that record.
    const off_t start = opened.st_size;
    QByteArray bytes = record;
    // Starts as a line end, so that an empty file or a failed read adds no break. In a file of 10
    // bytes the byte at offset 9 is read.
    char last = '\n';
    if (start > 0 && pread(fd, &last, 1, start - 1) == 1 && last != '\n')
        bytes.prepend('\n');
    ssize_t written = -1;
    do
        written = write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    while (written < 0 && errno == EINTR);
    if (written != bytes.size()) {
        // A short write sets no errno; ENOSPC names the usual cause. Saved here, because the calls
        // below may change errno.
        const int error = written < 0 ? errno : ENOSPC;
        // Half a record would be read as a damaged one: none is better.
        if (ftruncate(fd, start) == 0)
            fdatasync(fd);
        return fail(error);
    }
    if (fdatasync(fd) != 0)
        return fail(errno);
    close(fd);  // and with it the lock
    return {};
#else
    // Without the system's locks and syncs: one write of the whole record,
    // flushed; Windows appends each write of a file opened so at its end.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return {false, SystemReason(file.errorString())};
    const qint64 start = file.size();
    QByteArray bytes = record;
    // The seek serves only the read; the write goes to the end regardless.
    if (start > 0 && file.seek(start - 1) && file.read(1) != "\n")
        bytes.prepend('\n');
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The reason is taken before resize, which may set an error of its own.
        const FileResult failed{false, SystemReason(file.errorString())};
        file.resize(start);
        return failed;
    }
    (void)access;
    return {};
#endif
}
