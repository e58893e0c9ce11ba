#pragma once

#include <QByteArray>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/types.h>
#endif

// What a path names and why a file cannot serve: the facts and texts that
// the file layer (safefile.h, which callers include) and its Windows part
// both judge by, so that neither needs the other for them.

// The outcome of a file operation.
struct FileResult {
    bool ok = true;
    QString message;  // German, for the user, when !ok
    // !ok although the file already holds the new content: only the system's
    // confirmation that it is on the disk is missing.
    bool replaced = false;
    // The message names the file itself ("/home/a/b.tvc wurde nicht gefunden."),
    // so that a caller does not name it again in front of it.
    bool namesFile = false;
    // The errno behind a failure where the operation tells it (ReadFileBytes
    // does), for a caller that words a cause its own way; 0 otherwise.
    int error = 0;
};

// "PATH: MESSAGE", or the message alone when it names the file itself.
QString FileMessage(const QString& path, const FileResult& result);

// Paths as the file system spells them. A name that is not valid UTF-8 keeps
// each stray byte as a lone surrogate (U+DC80 to U+DCFF), so that it survives
// the trip through a QString and names the same file again.
QString PathFromNative(const QByteArray& name);
QByteArray NativeFromPath(const QString& path);

// How a file is reached through a symbolic link at its name. A file the user
// named may be a link, which keeps pointing where it did; a file the program
// names inside a folder it was given (a backup, its index, a dry run's
// output) never is: a link there could carry a write out of the folder, so
// it is refused.
enum class LinkPolicy { Follow, Refuse };

// "Systemmeldung: TEXT." for an errno value.
QString SystemReason(int error);
// The same for the system's text itself, as a QFile's errorString() has it.
QString SystemReason(const QString& text);
// "Zugriff auf NAME wurde verweigert."; name as the user should read it.
QString AccessDeniedReason(const QString& name);
// "Der Ordner FOLDER existiert nicht."
QString MissingFolderReason(const QString& folder);

// Link only where links are not followed.
enum class FileKind { Missing, Regular, Directory, Device, Fifo, Socket, Inaccessible, Link };

struct FileStatus {
    FileKind kind = FileKind::Missing;
    qint64 size = 0;
    int error = 0;  // why it is Inaccessible (errno; ENAMETOOLONG: the name is too long for the file system)
};

// What the path names: with LinkPolicy::Refuse a symbolic link is itself a
// Link, else the file it points to.
FileStatus StatFile(const QString& path, LinkPolicy links = LinkPolicy::Follow);

#ifdef Q_OS_UNIX
// The kind of a file from its st_mode.
FileKind FileKindOf(mode_t mode);
#endif

// Why a file of this kind cannot hold a configuration or a report; empty for
// a regular or missing file.
QString NotRegularReason(const QString& path, FileKind kind);
