#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "imagediff.h"
#include "unittransfer.h"

// The safeguards around a write to the unit: a backup of what the unit held,
// taken before anything is sent, and a read back compared with what was sent.
struct SAFEWRITEOPTIONS {
    bool backup = false;
    QString backupFolder;  // empty: DefaultBackupFolder()
    bool verify = false;
    QString restoring;     // the backup being written back: never pruned meanwhile
    // The journal: the folder (empty: off; unset: JournalFolderFromSettings()),
    // what wrote ("window", "write", "restore", "series"; empty: "write") and, where the
    // caller read the unit and backed it up itself, ImageDigest of what it held and the backup.
    std::optional<QString> journalFolder;
    QString command;
    QString heldDigest;
    QString heldBackup;
};

// The look before a write: asked, from the transfer's thread, with what the
// unit holds once it is read (for the backup, or for the look alone when
// always) and before anything is sent; false sends nothing. Unset: no
// question, and no read for it.
struct WRITELOOK {
    bool always = false;
    std::function<bool(const CConfigImage& unit)> confirm;
};

// PREVIEWBEFOREWRITE: the look also without a backup.
bool PreviewFromSettings();

// BACKUPBEFOREWRITE, VERIFYAFTERWRITE and BACKUPFOLDER.
SAFEWRITEOPTIONS SafeWriteFromSettings();
// The folder backups go to: the setting, else the user's data folder.
QString BackupFolderFromSettings();

struct SAFEWRITERESULT {
    bool success = false;      // every requested step succeeded, the journal's record too
    QString message;           // the one final message, as observer.Finished got it
    QString backupPath;        // the backup this write took; empty when none
    bool verifyFailed = false; // read back, and the unit holds other data than was sent
    bool written = false;      // the unit activated the data (image holds what was sent)
    QString journalError;      // why the write's record is missing from the journal; empty when it is there
    bool declined = false;     // confirm said no: nothing was sent
};

// Backup (when asked): checks the folder, reads the unit and saves its image;
// on any failure nothing is sent. Then confirm, with the unit as read (for a
// backup, or for the preview alone). Then WriteToUnit (the stamps stay in image,
// which afterwards holds exactly what was sent). Verify (when asked): reads
// the unit back once it has restarted and compares. Reports every phase to
// observer and calls its Finished once, last. With both safeguards off this
// is WriteToUnit, texts included. Blocking and threading as WriteToUnit.
SAFEWRITERESULT WriteToUnitSafely(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options,
                                  const SAFEWRITEOPTIONS& safe, const WRITELOOK& look = {});

// Records a write that was refused before anything went to the unit (an
// image the user did not confirm), as WriteToUnitSafely records the others.
// The reason the record could not be kept, or empty.
QString JournalRefusedWrite(const CConfigImage& image, const TRANSFEROPTIONS& options, const SAFEWRITEOPTIONS& safe,
                            const QString& message);

// Reads the unit (no write) and compares it with expected; Finished names the
// differences, then the unit's date and time stamps. The stamps are compared
// only when exact, since every write sets them. True when the read succeeded
// and nothing differs. unit, when given, receives what was read (nothing when
// the read failed), for a caller that reports the comparison in its own form.
bool VerifyUnit(const CConfigImage& expected, const QString& expectedName, CTransferObserver& observer,
                const TRANSFEROPTIONS& options = {}, bool exact = false, std::optional<CConfigImage>* unit = nullptr);

// "Im Gerät gespeichert am 15.12.2026 um 14:03", from the unit's image.
QString UnitStampsText(const CConfigImage& unit);

// One line per difference: parameters with their description and both value
// texts, then bytes outside every parameter by offset.
QString DifferencesText(const ImageDifferences& differences);
