#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "configfile.h"
#include "configimage.h"

// The folder of configurations read from the unit just before a write
// replaced them: one .tvc file per backup, named after the moment and the
// station, the newest BACKUP_KEEP kept. The program's own backups are listed
// in the folder's index file BACKUP_INDEX, with a checksum of their content:
// only a listed file that still holds what the program wrote is ever pruned,
// whatever else lies in the folder or however it is named.

inline constexpr int BACKUP_KEEP = 50;
inline constexpr const char* BACKUP_INDEX = ".tolvarin-backups";

// ~/.local/share/Arvenic/TOLVARIN/backups (the user's data folder).
QString DefaultBackupFolder();

// Ready to take a backup: the folder exists (the default one is created, the
// user's alone), a file can be written there and its index can be read.
// Checked before anything goes to the unit.
FileResult CheckBackupFolder(const QString& folder);

// "2026-12-15_14-03-22_Haus 7.tvc": the station name with every character a
// file name cannot hold and every control character replaced, a number added
// when the name is taken.
QString BackupFileName(const QString& folder, const QDateTime& when, const CConfigImage& image);

// Saves image atomically under a new name in folder and lists it in the
// index, then deletes the program's oldest backups (by the files' times)
// beyond BACKUP_KEEP, never the new one nor keep (a backup being written
// back). path receives the new file. Fails, with no new file left behind,
// unless the new backup is on the disk and listed; an index that cannot be
// read fails before anything is saved. A link in the folder is never
// followed, and the backups and the index are the user's alone.
// A series keeps every backup it takes: its log names each one, and a long
// series would otherwise prune its own first units' backups.
enum class BackupPruning { OldestBeyondKeep, None };
FileResult SaveBackup(const QString& folder, const CConfigImage& image, QString& path, const QString& keep = {},
                      BackupPruning pruning = BackupPruning::OldestBeyondKeep);

// The program's own backups in folder, oldest first (by the files' times).
QStringList ListBackups(const QString& folder);

// What a backup holds, for asking before it is written back.
struct BACKUPINFO {
    QString station;    // the configuration's station name, trimmed
    QDateTime taken;    // from the file name, else the file's time
};
BACKUPINFO DescribeBackup(const QString& path, const CConfigImage& image);

// text with every character a file name cannot hold and every control
// character replaced, trimmed, without leading dots; empty when nothing is left.
QString FileNameSafe(const QString& text);

// The station name of an image as text (UTF-8 from the unit's single bytes).
QString StationName(const CConfigImage& image);
