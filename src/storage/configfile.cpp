/*
 * Moves configurations between memory and disk, either as the raw image bytes or as text. The
 * saving functions hand a byte array to ReplaceFile and pass its result through SaveFailure, which
 * puts the headline before the reason. The loading functions ask StatFile what the path names,
 * turn away what cannot be an ordinary file, and then read a bounded number of bytes. The caller's
 * image or byte array is assigned at the very end, so a failed load leaves it as it was.
 */
#include "configfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

// A message that names the file names it whole, folder included, and once:
// callers do not put the path before it again.
FileResult NamingFailure(const char* text, const QString& path)
{
    // text is a source string marked with QT_TRANSLATE_NOOP. It is looked up here and its %1
    // becomes the path; namesFile then makes FileMessage pass the message on unchanged.
    FileResult result{false, QCoreApplication::translate("FileMessages", text).arg(QDir::toNativeSeparators(path))};
    result.namesFile = true;
    return result;
}

// The headline the user knows, then why.
QString WithReason(const char* headline, const QString& reason)
{
    return QCoreApplication::translate("FileMessages", headline) + QLatin1Char(' ') + reason;
}

FileResult SaveFailure(const QString& path, const FileResult& result)
{
    if (result.ok)
        return result;
    // Tested before the general failure: the new content is already in place, so the plain
    // headline would tell the user something untrue. The flag is set again in the new result for
    // the caller.
    if (result.replaced)
        return {false, UnconfirmedSaveText(path, result.message), true};
    return {false, WithReason(SAVE_FAILED, result.message)};
}

FileResult NotRegular(const QString& path, FileKind kind)
{
    return {false, WithReason(OPEN_FAILED, NotRegularReason(path, kind))};
}

}  // namespace

QByteArray ConfigFileBytes(const CConfigImage& image)
{
    // This QByteArray constructor copies the bytes, so the result does not depend on how long
    // image lives.
    return QByteArray(reinterpret_cast<const char*>(image.data.data()), static_cast<qsizetype>(image.data.size()));
}

FileResult SaveConfigFile(const QString& path, const CConfigImage& image, LinkPolicy links, FolderSync folderSync)
{
    return SaveFailure(path, ReplaceFile(path, ConfigFileBytes(image), links, FileAccess::Shared, folderSync));
}

FileResult SaveTextFile(const QString& path, const std::string& text)
{
    // The length is passed along, so a zero byte inside the text does not cut it short.
    return SaveFailure(path, ReplaceFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size()))));
}

FileResult LoadTextFile(const QString& path, QByteArray& bytes)
{
    const FileStatus status = StatFile(path);
    if (status.kind == FileKind::Missing)
        return NamingFailure(QT_TRANSLATE_NOOP("FileMessages", "%1 wurde nicht gefunden."), path);
    // Inaccessible goes on to the open below, whose failure gives the message about denied access;
    // NotRegularReason has no text for that kind.
    if (status.kind != FileKind::Regular && status.kind != FileKind::Inaccessible)
        return NotRegular(path, status.kind);
    QFile file;
    int error = 0;
    if (!OpenForReading(file, path, error))
        return NamingFailure(QT_TRANSLATE_NOOP("FileMessages", "Zugriff auf %1 wurde verweigert."), path);
    return ReadConfigText(file, bytes);
}

FileResult ReadConfigText(QIODevice& device, QByteArray& bytes)
{
    // One byte more than the limit tells a text that just fits from one that is too long: 1048576
    // bytes pass, while a full buffer of 1048577 is refused. The buffer may start uninitialized
    // because truncate() below keeps just the bytes that were read.
    QByteArray read(MaxConfigTextSize + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < read.size()) {
        // A pipe may deliver less than was asked for, so each round continues behind what has
        // already arrived.
        const qint64 n = device.read(read.data() + got, read.size() - got);
        if (n < 0)
            return {false, QCoreApplication::translate("FileMessages", OPEN_FAILED)};
        if (n == 0)
            break;
        got += n;
    }
    if (got > MaxConfigTextSize)
        return {false, QCoreApplication::translate("FileMessages", "Der Text ist größer als 1 MB (%1 Bytes); so lang ist kein Text "
                                                                   "einer Konfiguration.")
                           .arg(MaxConfigTextSize)};
    read.truncate(got);
    bytes = read;
    return {};
}

// Goes through SaveFailure like a real save, so that both word a failure the same way.
FileResult CheckConfigFileWritable(const QString& path) { return SaveFailure(path, CheckReplaceable(path)); }

FileResult LoadConfigFile(const QString& path, CConfigImage& image)
{
    // The image's present size decides how much is read, so the caller must pass an image that
    // already has its full size.
    const qsizetype wanted = static_cast<qsizetype>(image.data.size());
    QByteArray bytes(wanted, '\0');
    qsizetype got = 0;
#ifdef Q_OS_UNIX
    // Looked at before opening, so that no device is opened; checked again on
    // the open descriptor, in case the name was swapped in between. Opening
    // without blocking keeps a FIFO from waiting for a writer.
    const FileStatus status = StatFile(path);
    // Missing and Inaccessible are let through: the open below fails for them, and its errno picks
    // the message.
    if (status.kind != FileKind::Regular && status.kind != FileKind::Missing && status.kind != FileKind::Inaccessible)
        return NotRegular(path, status.kind);
    // O_NOCTTY keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the
    // descriptor out of programs started later.
    const int fd = open(NativeFromPath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a part of the path used as a folder is something else, as in
        // a.tvc/b.tvc where a.tvc is a file. For the user the file is not there either.
        if (errno == ENOENT || errno == ENOTDIR)
            return NamingFailure(QT_TRANSLATE_NOOP("FileMessages", "%1 wurde nicht gefunden."), path);
        if (errno == EACCES || errno == EPERM)
            return NamingFailure(QT_TRANSLATE_NOOP("FileMessages", "Zugriff auf %1 wurde verweigert."), path);
        return {false, QCoreApplication::translate("FileMessages", OPEN_FAILED)};
    }
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        return NotRegular(path, S_ISDIR(opened.st_mode) ? FileKind::Directory : FileKind::Device);
    }
    while (got < wanted) {
        const ssize_t n = read(fd, bytes.data() + got, static_cast<size_t>(wanted - got));
        // A signal interrupted the read before any byte came; got is unchanged, so the same piece
        // is asked for again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            close(fd);
            return {false, QCoreApplication::translate("FileMessages", OPEN_FAILED)};
        }
        if (n == 0)
            break;
        got += n;
    }
    close(fd);
#else
    const FileStatus status = StatFile(path);
    // Outside Unix, StatFile does not report Inaccessible, so Missing is the one other kind that
    // goes on to the open.
    if (status.kind != FileKind::Regular && status.kind != FileKind::Missing)
        return NotRegular(path, status.kind);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return NamingFailure(QT_TRANSLATE_NOOP("FileMessages", "%1 wurde nicht gefunden."), path);
        return {false, QCoreApplication::translate("FileMessages", OPEN_FAILED)};
    }
    bytes = file.read(wanted);
    // A short result alone could be a short file or a failed read; error() tells them apart before
    // the length is judged.
    if (file.error() != QFileDevice::NoError)
        return {false, QCoreApplication::translate("FileMessages", OPEN_FAILED)};
    got = bytes.size();
#endif
    // Must come before the length check, which would otherwise refuse an empty file as an
    // unexpected format.
    if (got == 0)
        return {};
    if (got < wanted)
        return {false, QCoreApplication::translate("FileMessages", "Unerwartetes Dateiformat.")};
    std::copy(bytes.begin(), bytes.begin() + wanted, image.data.begin());
    return {};
}
