/*
 * Writes an image to the unit with optional steps around it: a backup read, a look at the unit's
 * content that the caller may decline, and a read back to compare. CSafeWrite runs them in order,
 * and whichever step ends the run hands its message to Finish, which adds the backup note, keeps
 * the journal record and tells the outer observer. Each transfer reports to its own
 * CPhaseObserver, so that no single phase ends the run for the caller. Comparing the unit without
 * a write, and recording a write refused beforehand, use the same helpers.
 */
#include "safewrite.h"

#include <QDir>

#include <optional>

#include "backupstore.h"
#include "journal.h"
#include "linkmessages.h"
#include "modeltranslation.h"
#include "portclaim.h"
#include "printable.h"
#include "portname.h"
#include "settings.h"
#include "tolvarinversion.h"
#include "valuetext.h"

namespace {

// One phase of the sequence: forwards progress to the whole sequence's
// observer under the phase's name and keeps the transfer's verdict, since
// only the sequence ends the observer's run.
class CPhaseObserver final : public CTransferObserver {
public:
    // A null phase passes the transfer's own status texts on unchanged. The outer observer is kept
    // by reference and must outlive this one.
    CPhaseObserver(CTransferObserver& outer, const char* phase) : m_outer(outer), m_phase(phase) {}

    void SetStatus(const QString& text) override
    {
        // Phases are told apart by the status text itself, so these must be the very texts the
        // transfers send. With a phase set, "starting" and "reading" both appear as that phase;
        // other texts go through.
        const bool transfers = text == LinkText(STATUS_STARTING) || text == LinkText(STATUS_READING);
        // Once set it stays set: later status texts do not undo that data went out.
        sending = sending || text == LinkText(STATUS_WRITING);
        m_outer.SetStatus(m_phase && transfers ? LinkText(m_phase) : text);
    }
    void SetRange(int low, int high) override { m_outer.SetRange(low, high); }
    void SetPosition(int position) override { m_outer.SetPosition(position); }
    // The verdict's flag is dropped here because the callers take success from the transfer's
    // return value.
    void Finished(bool, const QString& text) override { message = text; }
    bool CancelRequested() override { return m_outer.CancelRequested(); }
    void SetCancellable(bool cancellable) override { m_outer.SetCancellable(cancellable); }
    void CancelDeclined(const QString& text) override { m_outer.CancelDeclined(text); }

    QString message;
    bool sending = false;  // the unit took the write's opening: data went to it

private:
    CTransferObserver& m_outer;
    const char* m_phase;
};

QString WithoutTrailingLines(QString text)
{
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// A folder given in the options wins even when it is empty; KeepRecord then writes no journal
// instead of falling back to the settings.
QString JournalFolder(const SAFEWRITEOPTIONS& safe)
{
    return safe.journalFolder ? *safe.journalFolder : JournalFolderFromSettings();
}

JOURNALRECORD WriteRecord(const CConfigImage& image, const TRANSFEROPTIONS& options, const SAFEWRITEOPTIONS& safe)
{
    JOURNALRECORD record = NewJournalRecord(safe.command.isEmpty() ? QStringLiteral("write") : safe.command, QLatin1String(TOLVARIN_VERSION));
    record.port = (options.port.isEmpty() ? PortFromSettings() : PortFromText(options.port)).device;
    record.station = StationName(image);
    record.before = safe.heldDigest;
    // Starts from the worst case: "impossible" stands unless Verify gets to compare the images and
    // replaces it with "same" or "different".
    record.verify = safe.verify ? QStringLiteral("impossible") : QStringLiteral("off");
    return record;
}

// The record is on the disk before the caller may say the write succeeded.
QString KeepRecord(const SAFEWRITEOPTIONS& safe, const JOURNALRECORD& record)
{
    const QString folder = JournalFolder(safe);
    // No folder means no journal is kept, which is no error: the empty text lets a write still
    // count as a success.
    if (folder.isEmpty())
        return {};
    const FileResult kept = AppendJournal(folder, record);
    return kept.ok ? QString() : LinkText(MSG_JOURNAL_FAILED).arg(QDir::toNativeSeparators(folder), kept.message);
}

}  // namespace

QString JournalRefusedWrite(const CConfigImage& image, const TRANSFEROPTIONS& options, const SAFEWRITEOPTIONS& safe,
                            const QString& message)
{
    JOURNALRECORD record = WriteRecord(image, options, safe);
    record.written = ImageDigest(image);
    // WriteRecord may have put "impossible" here, but a refused write has nothing to verify.
    record.verify = QStringLiteral("off");
    record.outcome = JournalOutcome::Refused;
    record.message = message;
    return KeepRecord(safe, record);
}

QString BackupFolderFromSettings()
{
    const std::optional<QString> folder = ReadTextSetting(BACKUPFOLDER);
    return folder && !folder->trimmed().isEmpty() ? folder->trimmed() : DefaultBackupFolder();
}

SAFEWRITEOPTIONS SafeWriteFromSettings()
{
    // Both start at 0, so a switch counts as off unless the settings give a value other than 0.
    std::int32_t backup = 0;
    std::int32_t verify = 0;
    ReadSetting(BACKUPBEFOREWRITE, backup);
    ReadSetting(VERIFYAFTERWRITE, verify);
    SAFEWRITEOPTIONS safe;
    safe.backup = backup != 0;
    safe.backupFolder = BackupFolderFromSettings();
    safe.verify = verify != 0;
    return safe;
}

QString DifferencesText(const ImageDifferences& differences)
{
    QStringList lines;
    // The three texts go into one arg call, so that a "%1" inside a value is printed as it is and
    // not taken for a placeholder.
    for (const ParamDifference& d : differences.params)
        lines << QCoreApplication::translate("LinkMessages", "%1: erwartet \"%2\", im Gerät \"%3\"")
                     .arg(ParamDescriptionText(*d.row), ValueTextOf(*d.row, d.before), ValueTextOf(*d.row, d.after));
    // Offset 10 with 5 expected and 31 found gives "Byte 0x00a: erwartet 0x05, im Gerät 0x1f".
    for (const ByteDifference& d : differences.bytes)
        lines << QCoreApplication::translate("LinkMessages", "Byte 0x%1: erwartet 0x%2, im Gerät 0x%3")
                     .arg(d.offset, 3, 16, QLatin1Char('0'))
                     .arg(d.before, 2, 16, QLatin1Char('0'))
                     .arg(d.after, 2, 16, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

bool PreviewFromSettings()
{
    std::int32_t preview = 0;
    ReadSetting(PREVIEWBEFOREWRITE, preview);
    return preview != 0;
}

namespace {

// One safe write: the backup, the write and the verify, each ending the whole
// with its message and its record in the journal.
class CSafeWrite {
public:
    // Holds references to all its arguments, so it must not outlive the call that made it. The
    // record is begun here and completed in Finish.
    CSafeWrite(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options,
               const SAFEWRITEOPTIONS& safe, const WRITELOOK& look)
        : m_image(image), m_observer(observer), m_options(options), m_safe(safe), m_look(look),
          m_record(WriteRecord(image, options, safe))
    {
    }

    // Every path ends in Finish exactly once, which gives one Finished to the observer and at most
    // one journal record. Meant for a single call, since result and record are not reset.
    SAFEWRITERESULT Run()
    {
        if (const std::optional<QString> refusal = BeforeWrite())
            return Finish(false, *refusal);
        CPhaseObserver writing(m_observer, nullptr);
        const bool wrote = WriteToUnit(m_image, writing, m_options);
        // Must be set before Finish, where Outcome uses it to tell a write broken off midway from
        // one that never began.
        m_writeStarted = writing.sending;
        if (!wrote)
            return Finish(false, writing.message);
        // Set before the verify, so that a failure there still reports the data as written.
        m_result.written = true;
        if (!m_safe.verify)
            return Finish(true, writing.message);
        return Verify();
    }

private:
    // The backup and the look before the write: why the write must not go
    // ahead, empty when it may.
    std::optional<QString> BeforeWrite()
    {
        // The look costs no extra transfer when a backup is read anyway. Without a backup the unit
        // is read for it only when always is set; otherwise confirm is not called.
        const bool look = m_look.confirm && (m_safe.backup || m_look.always);
        CConfigImage current;
        if (m_safe.backup) {
            if (std::optional<QString> refusal = Backup(current))
                return refusal;
        } else if (look) {
            CPhaseObserver reading(m_observer, nullptr);
            if (!ReadFromUnit(current, reading, m_options))
                return reading.message;
            m_record.before = ImageDigest(current);
        }
        // Between the phases the line is quiet and the transfers poll no more.
        if ((m_safe.backup || look) && m_observer.CancelRequested())
            return LinkText(MSG_NOTHING_WRITTEN);
        // Declining gives the same message as a cancel; only the declined flag tells them apart.
        if (look && !m_look.confirm(current)) {
            m_result.declined = true;
            return LinkText(MSG_NOTHING_WRITTEN);
        }
        return std::nullopt;
    }

    // Reads the unit into current and keeps it as the backup.
    std::optional<QString> Backup(CConfigImage& current)
    {
        const QString folder = m_safe.backupFolder.isEmpty() ? DefaultBackupFolder() : m_safe.backupFolder;
        // Checked before the read, so that an unusable folder is reported without a transfer
        // first.
        const FileResult ready = CheckBackupFolder(folder);
        if (!ready.ok)
            return LinkText(MSG_BACKUP_FAILED).arg(ready.message);
        CPhaseObserver reading(m_observer, STATUS_BACKUP);
        if (!ReadFromUnit(current, reading, m_options))
            return LinkText(MSG_BACKUP_FAILED).arg(WithoutTrailingLines(reading.message));
        const FileResult saved = SaveBackup(folder, current, m_result.backupPath, m_safe.restoring);
        if (!saved.ok)
            return LinkText(MSG_BACKUP_FAILED).arg(saved.message);
        // Replaces the digest the caller held with that of the content just read; a backup that
        // fails earlier leaves the held one in the record.
        m_record.before = ImageDigest(current);
        return std::nullopt;
    }

    SAFEWRITERESULT Verify()
    {
        CPhaseObserver verifying(m_observer, STATUS_VERIFYING);
        CConfigImage stored;
        // A failed read back does not mean that the write failed: verifyFailed stays false and the
        // record keeps "impossible".
        if (!ReadFromUnitWhenBack(stored, verifying, m_options))
            return Finish(false, LinkText(MSG_VERIFY_IMPOSSIBLE).arg(WithoutTrailingLines(verifying.message)));
        const ImageDifferences differences = DiffImages(m_image, stored);
        m_record.verify = differences.None() ? QStringLiteral("same") : QStringLiteral("different");
        if (differences.None())
            return Finish(true, LinkText(MSG_WRITE_VERIFIED));
        m_result.verifyFailed = true;
        return Finish(false, LinkText(MSG_VERIFY_DIFFERENT) + QLatin1Char('\n') + DifferencesText(differences));
    }

    // Written needs either success or a finished comparison that found differences. A write whose
    // read back failed counts as Failed, as does one that broke off after sending began; an end
    // before that, such as a declined look, is Refused.
    JournalOutcome Outcome(bool success) const
    {
        if (m_result.written)
            return success || m_result.verifyFailed ? JournalOutcome::Written : JournalOutcome::Failed;
        return m_writeStarted ? JournalOutcome::Failed : JournalOutcome::Refused;
    }

    SAFEWRITERESULT Finish(bool success, QString message)
    {
        // The note is added on failure too, since a backup already saved is of use then.
        if (!m_result.backupPath.isEmpty())
            message = WithoutTrailingLines(message) + QStringLiteral("\n\n")
                      + LinkText(MSG_BACKUP_NOTE).arg(QDir::toNativeSeparators(m_result.backupPath));
        m_record.time = QDateTime::currentDateTime();
        m_record.written = ImageDigest(m_image);
        // A backup made in this run goes before one the caller already held.
        m_record.backup = m_result.backupPath.isEmpty() ? m_safe.heldBackup : m_result.backupPath;
        m_record.outcome = Outcome(success);
        if (!m_result.written)
            m_record.verify = QStringLiteral("off");
        m_record.message = message;
        // Kept after the record is complete, so a journal error reaches the result and the
        // observer but not the record itself.
        m_result.journalError = KeepRecord(m_safe, m_record);
        // A write that is not on record is no success, whatever the unit holds.
        if (!m_result.journalError.isEmpty()) {
            message = WithoutTrailingLines(message) + QStringLiteral("\n\n") + m_result.journalError;
            success = false;
        }
        m_result.success = success;
        m_result.message = message;
        m_observer.Finished(success, message);
        return m_result;
    }

    CConfigImage& m_image;
    CTransferObserver& m_observer;
    const TRANSFEROPTIONS& m_options;
    const SAFEWRITEOPTIONS& m_safe;
    const WRITELOOK& m_look;
    SAFEWRITERESULT m_result;
    JOURNALRECORD m_record;
    bool m_writeStarted = false;
};

}  // namespace

SAFEWRITERESULT WriteToUnitSafely(CConfigImage& image, CTransferObserver& observer, const TRANSFEROPTIONS& options,
                                  const SAFEWRITEOPTIONS& safe, const WRITELOOK& lookBefore)
{
    // One claim from the backup to the verify, so that no other transfer comes
    // in between; refused, each transfer below is refused and says so.
    const CPortClaim claim(TransferPort(options));
    // The temporary runs to its end within this statement, while the claim and the referenced
    // arguments are still alive.
    return CSafeWrite(image, observer, options, safe, lookBefore).Run();
}

QString UnitStampsText(const CConfigImage& unit)
{
    // The unit's bytes, whatever they are, neither steer the terminal nor hide behind a zero.
    const auto text = [&](std::int32_t id) { return Printable(QString::fromStdString(TextFieldText(unit, id))).trimmed(); };
    return LinkText(MSG_UNIT_STAMPS).arg(text(STAMP_DATE_PARAM), text(STAMP_TIME_PARAM));
}

bool VerifyUnit(const CConfigImage& expected, const QString& expectedName, CTransferObserver& observer,
                const TRANSFEROPTIONS& options, bool exact, std::optional<CConfigImage>* unit)
{
    CPhaseObserver reading(observer, STATUS_VERIFYING);
    CConfigImage stored;
    if (!ReadFromUnit(stored, reading, options)) {
        observer.Finished(false, reading.message);
        return false;
    }
    // Filled before the comparison, so the caller gets the unit's content even when it differs;
    // after a failed read unit is left untouched.
    if (unit)
        unit->emplace().data = stored.data;
    // Without exact the stamps do not count as a difference; the message shows the unit's stamps
    // in either case.
    const ImageDifferences differences = exact ? DiffImages(expected, stored) : DiffImagesWithoutStamps(expected, stored);
    const QString stamps = UnitStampsText(stored);
    if (differences.None()) {
        observer.Finished(true, LinkText(MSG_UNIT_EQUAL).arg(expectedName) + QLatin1Char('\n') + stamps);
        return true;
    }
    observer.Finished(false, LinkText(MSG_UNIT_DIFFERENT).arg(expectedName) + QLatin1Char('\n') + DifferencesText(differences)
                                 + QStringLiteral("\n\n") + stamps);
    return false;
}
