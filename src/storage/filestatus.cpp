/*
 * Finds out what a path names and words the reasons why a file cannot be used. On Unix, StatFile
 * turns the path into the file system's bytes with NativeFromPath, asks stat or lstat, and sorts
 * the mode with FileKindOf; elsewhere QFileInfo answers. NotRegularReason puts the resulting kind
 * into words for the user. PathFromNative and NativeFromPath belong together: the escape that one
 * writes for a stray byte is the one the other undoes, so they must change together.
 */
#include "filestatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_UNIX

// Length of the valid UTF-8 sequence at s, or 0 when there is none.
qsizetype Utf8SequenceLength(const unsigned char* s, qsizetype available)
{
    // Reads s[0] without looking at available: the caller must offer at least one byte, as the
    // loop in PathFromNative does.
    const unsigned lead = s[0];
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    // 0xC0 and 0xC1 could begin nothing but overlong forms, and 0x80 to 0xBF are continuation
    // bytes, so none of them counts as a lead.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // A sequence cut off by the end of the name counts as invalid, which also keeps the loop below
    // from reading past the end.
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

#endif

}  // namespace

QString FileMessage(const QString& path, const FileResult& result)
{
    // Both values go into a single arg() call, so a "%2" inside the path is not taken for a
    // placeholder.
    return result.namesFile ? result.message : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), result.message);
}

QString PathFromNative(const QByteArray& name)
{
#ifdef Q_OS_UNIX
    QString result;
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.constData());
    const qsizetype size = name.size();
    // Start of the valid bytes that are not decoded yet. They are converted in one piece when a
    // stray byte or the end of the name is reached.
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < size) {
        const qsizetype length = Utf8SequenceLength(bytes + i, size - i);
        if (length > 0) {
            i += length;
            continue;
        }
        result += QString::fromUtf8(name.constData() + runStart, i - runStart);
        // ASCII bytes are valid by themselves, so a stray byte is at least 0x80 and lands in
        // U+DC80 to U+DCFF. The bytes 61 FF 62 become "a", U+DCFF, "b".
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
        // A low surrogate after a high one is half of an ordinary character, not an escape:
        // U+1F480 is stored as D83D DC80 and must be encoded as a whole.
        const bool escaped = unit >= 0xDC80 && unit <= 0xDCFF && (i == 0 || !path.at(i - 1).isHighSurrogate());
        if (!escaped)
            continue;
        // The text before the escape is encoded without it, since toUtf8() cannot turn a lone
        // surrogate back into its byte. U+DCFF then gives 0xFF again.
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

QString SystemReason(int error) { return SystemReason(qt_error_string(error)); }

QString SystemReason(const QString& text) { return QCoreApplication::translate("FileMessages", "Systemmeldung: %1.").arg(text); }

QString AccessDeniedReason(const QString& name)
{
    return QCoreApplication::translate("FileMessages", "Zugriff auf %1 wurde verweigert.").arg(name);
}

QString MissingFolderReason(const QString& folder)
{
    return QCoreApplication::translate("FileMessages", "Der Ordner %1 existiert nicht.").arg(folder);
}

#ifdef Q_OS_UNIX
FileKind FileKindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return FileKind::Link;
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    // Character and block devices, and whatever else the tests above did not match.
    return FileKind::Device;
}
#endif

FileStatus StatFile(const QString& path, LinkPolicy links)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    const QByteArray native = NativeFromPath(path);
    if ((links == LinkPolicy::Refuse ? lstat(native.constData(), &st) : stat(native.constData(), &st)) != 0) {
        // Saved at once, before another call can change errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {FileKind::Missing, 0};
        return {FileKind::Inaccessible, 0, error};
    }
    const FileKind kind = FileKindOf(st.st_mode);
    // For other kinds st_size is no length of readable content, so 0 is reported.
    return {kind, kind == FileKind::Regular ? static_cast<qint64>(st.st_size) : 0};
#else
    const QFileInfo info(path);
    // Asked before exists(), which follows the link: a link to a file that is gone would otherwise
    // be reported as Missing.
    if (links == LinkPolicy::Refuse && info.isSymLink())
        return {FileKind::Link, 0};
    if (!info.exists())
        return {FileKind::Missing, 0};
    if (info.isDir())
        return {FileKind::Directory, 0};
    return {info.isFile() ? FileKind::Regular : FileKind::Device, info.size()};
#endif
}

QString NotRegularReason(const QString& path, FileKind kind)
{
    // Each kind in the switch either sets this or returns, so it is not null when it is translated
    // below. A new FileKind needs a case of its own.
    const char* what = nullptr;
    switch (kind) {
    case FileKind::Directory: what = QT_TRANSLATE_NOOP("FileMessages", "ein Ordner"); break;
    case FileKind::Device: what = QT_TRANSLATE_NOOP("FileMessages", "eine Gerätedatei"); break;
    case FileKind::Fifo: what = QT_TRANSLATE_NOOP("FileMessages", "eine benannte Pipe (FIFO)"); break;
    case FileKind::Socket: what = QT_TRANSLATE_NOOP("FileMessages", "ein Socket"); break;
    case FileKind::Link: what = QT_TRANSLATE_NOOP("FileMessages", "eine symbolische Verknüpfung"); break;
    case FileKind::Missing:
    case FileKind::Regular:
    case FileKind::Inaccessible: return QString();
    }
    return QCoreApplication::translate("FileMessages", "%1 ist keine gewöhnliche Datei, sondern %2.")
        .arg(QFileInfo(path).fileName(), QCoreApplication::translate("FileMessages", what));
}
