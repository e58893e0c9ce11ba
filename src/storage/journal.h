#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include "configimage.h"
#include "safefile.h"

// The record of every write to a unit: one JSON object a line in the file
// JOURNAL_FILE of the journal's folder. A line is only ever added, whole and
// synced, under a lock (AppendRecordDurably), so that a crash, a full disk or
// two programs at once leave every earlier record as it was.

inline constexpr const char* JOURNAL_FILE = "journal.jsonl";
// The version of a record's fields, as in every record.
inline constexpr int JOURNAL_FORMAT = 1;

// How a write ended. Refused: nothing went to the unit (no unit answered,
// the image was refused, the backup could not be taken).
enum class JournalOutcome { Written, Failed, Refused };

struct JOURNALRECORD {
    QDateTime time;        // when the write ended
    QString user;
    QString host;
    QString port;
    QString version;       // of the program that wrote
    QString command;       // "window", "write", "restore", "series"
    QString station;       // of the image written
    QString before;        // SHA-256 of what the unit held before; empty when unknown
    QString written;       // SHA-256 of what was sent
    QString backup;        // the backup's path; empty when none
    QString verify;        // "off", "same", "different", "impossible"
    JournalOutcome outcome = JournalOutcome::Failed;
    QString message;
};

// ~/.local/share/Arvenic/TOLVARIN (the user's data folder).
QString DefaultJournalFolder();
// JOURNALFOLDER, else DefaultJournalFolder(), whether the journal is on or not.
QString JournalFolderSetting();
// JOURNAL (on when missing): JournalFolderSetting(), or empty while the
// journal is turned off.
QString JournalFolderFromSettings();

// SHA-256 of an image, in hex, with the PIN's bytes as zeros: the record
// tells images apart without giving a way to find the PIN.
QString ImageDigest(const CConfigImage& image);

// A record for now, with the user, the computer and the version filled in.
JOURNALRECORD NewJournalRecord(const QString& command, const QString& version);

QByteArray JournalLine(const JOURNALRECORD& record);
// Adds record to the journal in folder (made, the user's alone, when missing).
FileResult AppendJournal(const QString& folder, const JOURNALRECORD& record);

struct JOURNALREAD {
    QList<JOURNALRECORD> records;  // oldest first
    int damaged = 0;               // lines that are no record (an unfinished last line after a crash)
    FileResult result;             // a journal that is missing reads as empty
};
JOURNALREAD ReadJournal(const QString& folder);

// Whether any of the record's fields (time as shown, outcome in words
// included) holds text, whatever its case; an empty text is in every record.
bool JournalRecordContains(const JOURNALRECORD& record, const QString& text);

// "Unvollständige Zeilen im Verlauf, übergangen: 2", in the user's language.
QString JournalDamagedText(int damaged);

// "written", "failed", "refused".
QString JournalOutcomeKey(JournalOutcome outcome);
// "geschrieben", "fehlgeschlagen", "nicht begonnen", in the user's language.
QString JournalOutcomeText(JournalOutcome outcome);
