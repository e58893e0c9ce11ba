#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

#include "filestatus.h"

// Who may read a file the program makes: as the umask says, or the user
// alone (0600, in folders of 0700), for files that hold the unit's PIN.
enum class FileAccess { Shared, Private };

// Opens path for reading under its native name (QFile alone would re-encode a
// name that is not UTF-8 and miss the file). On failure error holds errno;
// ELOOP for a link that is refused.
bool OpenForReading(QFile& file, const QString& path, int& error, LinkPolicy links = LinkPolicy::Follow);
// What ReadFileBytes takes besides the content of a regular file.
struct ReadLimits {
    // Refuse: a link at path is refused as what it is (error ELOOP).
    LinkPolicy links = LinkPolicy::Follow;
    // A larger file is refused (error EFBIG), unread when its size tells;
    // negative: any size.
    qint64 maxSize = -1;
};
// The whole of a regular file under its native name, read once. Anything
// else is refused without waiting for a FIFO's writer; the message is the
// reason alone, and error holds the errno behind it where there is one.
FileResult ReadFileBytes(const QString& path, QByteArray& bytes, const ReadLimits& limits = {});
// Whether two paths name the same existing file.
bool IsSameFile(const QString& a, const QString& b);

// Whether ReplaceFile could write path now: the folder exists and may be
// written, and the target is missing or a regular file that may be written.
// The message is the reason alone, without a headline.
FileResult CheckReplaceable(const QString& path, LinkPolicy links = LinkPolicy::Follow);

// Replaces the file's content with bytes, all or nothing: the data goes to a
// new file in the same folder, which is synced and then renamed over the
// target. An existing file keeps its permissions and, where the process may
// set them, its owner and group; a symbolic link keeps pointing to it. Other
// hard links keep the old content. On failure the old file is untouched, no
// temporary file is left behind, and the message is the reason alone; except
// when only the folder's sync after the rename failed: then replaced is set.
// With LinkPolicy::Refuse a link at path is refused instead; with
// FileAccess::Private a new file is the user's alone, and an existing one
// loses what it allowed others.
// With FolderSync::Later the caller syncs the folder itself (SyncFolder) once
// after many files: the files are on the disk, their new names not yet.
enum class FolderSync { Now, Later };
FileResult ReplaceFile(const QString& path, const QByteArray& bytes, LinkPolicy links = LinkPolicy::Follow,
                       FileAccess access = FileAccess::Shared, FolderSync folderSync = FolderSync::Now);
// Makes the names in folder survive a crash; the message is the reason alone.
// Where a file system cannot sync a folder, that counts as done.
FileResult SyncFolder(const QString& folder);

// Makes folder and the folders above it that are missing; with
// FileAccess::Private the new ones are the user's alone. Existing folders
// keep their modes. The message is the reason alone.
FileResult MakeFolder(const QString& folder, FileAccess access);

// Runs rewrite, which replaces the file at path by other means (QSettings
// does), so that the file is the user's alone: a missing one is made empty
// first, with its missing folders, as FileAccess::Private says; an existing
// one loses what it allowed others, and a stricter mode the user gave it
// stays after the rewrite. Where files have no such modes, only rewrite runs.
void RewritePrivately(const QString& path, const std::function<void()>& rewrite);

// Adds record (one whole line, ending in '\n') to the end of the file at
// path, made when missing, so that it is either wholly on the disk when this
// returns ok or not there at all: under an exclusive lock on the file, in one
// write at its end, then synced. A write cut short (a full disk) is taken
// back. A last line that an earlier writer left unfinished (a crash) is ended
// first, so that the new record stands on a line of its own. Writers in other
// processes that use this never mix their records. The message is the reason
// alone.
FileResult AppendRecordDurably(const QString& path, const QByteArray& record, FileAccess access = FileAccess::Shared);

// What to tell when ReplaceFile's result has replaced set: the file holds the
// new content, but it is not known to be on the disk; then the reason.
QString UnconfirmedSaveText(const QString& path, const QString& reason);

// A file that only grows, as a log does: opened for appending and created
// when missing. Anything but a regular file is refused at once, without
// waiting for a FIFO's reader or opening a device. The first write that fails
// is kept and the later ones are dropped, so that a full disk is told once.
class CAppendFile {
public:
    CAppendFile() = default;
    ~CAppendFile();
    CAppendFile(const CAppendFile&) = delete;
    CAppendFile& operator=(const CAppendFile&) = delete;

    // The message is the reason alone, without a headline. A file made with
    // FileAccess::Private is the user's alone; an existing one keeps its mode.
    FileResult Open(const QString& path, FileAccess access = FileAccess::Shared);
    bool IsOpen() const;
    // Writes all of bytes, or keeps the reason it could not.
    void Append(const QByteArray& bytes);
    // Has what was appended put on the disk; a failure counts as a write error.
    void Sync();
    // The file's size now (0 when not open).
    qint64 Size() const;
    // The first write's failure; empty while every write arrived.
    const QString& WriteError() const { return m_writeError; }

private:
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    QFile m_file;
#endif
    QString m_writeError;
};
