/*
 * Replaces a file on Windows by way of a temporary one, so that a write that fails halfway leaves
 * the target as it was. The order is fixed: check the target, create the temporary file in the
 * same folder, write, flush, close, then move it over the target. Failures come back as a
 * FileResult with a text for the user, which names the folder when the temporary file cannot be
 * created.
 */
#include "safefile_win.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <string>

#include <windows.h>

namespace {

// The system's name for path; long paths get the prefix that lifts MAX_PATH.
std::wstring NativeName(const QString& path)
{
    // The prefix added below switches off the system's own path parsing, so the path must already
    // be absolute, free of ".." and written with backslashes.
    QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // MAX_PATH is 260, so the prefix is added from 248 characters on. A path that starts with two
    // backslashes names a share or has a prefix already, and this one would not fit in front of
    // it.
    if (native.size() >= MAX_PATH - 12 && !native.startsWith(QStringLiteral("\\\\")))
        native.prepend(QStringLiteral("\\\\?\\"));
    return native.toStdWString();
}

QString Reason(DWORD error)
{
    return SystemReason(int(error));
}

// Whether another program holds path open so that it cannot be replaced now.
bool HeldByAnotherProgram(const std::wstring& path)
{
    // Asks for the right to delete without deleting anything. As the probe itself shares
    // everything, a sharing violation means that another handle does not share deletion.
    const HANDLE probe = ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
        return false;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

QString HeldText(const QString& path)
{
    return QCoreApplication::translate("FileMessages", "%1 ist in einem anderen Programm geöffnet und bleibt unverändert. "
                                                       "Bitte schließen Sie die Datei dort und versuchen Sie es noch einmal.")
        .arg(QFileInfo(path).fileName());
}

}  // namespace

FileResult CheckReplaceableWindows(const QString& path)
{
    const FileStatus status = StatFile(path);
    if (status.kind != FileKind::Missing && status.kind != FileKind::Regular)
        return {false, NotRegularReason(path, status.kind)};
    const DWORD attributes = ::GetFileAttributesW(NativeName(path).c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the read-only bit too, so a failed query must be
    // ruled out before the mask is applied.
    if (status.kind == FileKind::Regular && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return {false, AccessDeniedReason(QFileInfo(path).fileName())};
    return {};
}

FileResult ReplaceFileWindows(const QString& path, const QByteArray& bytes)
{
    if (FileResult check = CheckReplaceableWindows(path); !check.ok)
        return check;
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const std::wstring target = NativeName(info.absoluteFilePath());

    // Beside the target, so that the move stays on one volume.
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
    // CREATE_NEW fails on a name already in use, so no existing file is overwritten. Only such a
    // clash leads to another random name, at most 16 in all.
    for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        // Cutting the name to 200 characters keeps the whole below the usual limit of 255: 1 + 200
        // + 1 + at most 7 digits in base 36 + 4 = 213.
        const QString name = QStringLiteral("%1/.%2.%3.tmp")
                                 .arg(folder, info.fileName().left(200),
                                      QString::number(QRandomGenerator::global()->generate(), 36));
        temp = NativeName(name);
        file = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        error = file == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
        if (error != ERROR_SUCCESS && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        const QString shown = QDir::toNativeSeparators(folder);
        if (error == ERROR_PATH_NOT_FOUND)
            return {false, MissingFolderReason(shown)};
        if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT)
            return {false, AccessDeniedReason(QCoreApplication::translate("FileMessages", "den Ordner %1").arg(shown))};
        return {false, Reason(error)};
    }

    // The error code is taken as an argument, before closing and deleting can overwrite it. The
    // handle is closed first because a file opened without sharing cannot be deleted.
    const auto fail = [&](DWORD failure) {
        if (file != INVALID_HANDLE_VALUE)
            ::CloseHandle(file);
        ::DeleteFileW(temp.c_str());
        return FileResult{false, Reason(failure)};
    };
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        // WriteFile counts in 32 bits, qsizetype may have 64. Empty bytes skip the loop and give
        // an empty file.
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 1 << 20));
        if (!::WriteFile(file, data, chunk, &written, nullptr) || written == 0)
            return fail(::GetLastError());
        data += written;
        left -= written;
    }
    if (!::FlushFileBuffers(file))
        return fail(::GetLastError());
    const BOOL closed = ::CloseHandle(file);
    // Set whether or not closing worked, so that fail does not close the handle twice.
    file = INVALID_HANDLE_VALUE;
    if (!closed)
        return fail(::GetLastError());

    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy.
    if (!::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = ::GetLastError();
        ::DeleteFileW(temp.c_str());
        // Replacing a file another program holds open fails with one of these.
        if ((error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED) &&
            HeldByAnotherProgram(target))
            return {false, HeldText(path)};
        if (error == ERROR_ACCESS_DENIED)
            return {false, AccessDeniedReason(info.fileName())};
        return {false, Reason(error)};
    }
    return {};
}
