/*
 * Keeps the journal of writes to a unit and reads it back. A record starts in NewJournalRecord, is
 * completed by the caller, becomes one line of JSON in JournalLine and is added to the file by
 * AppendJournal. ReadJournal goes the other way, line by line through ParseRecord, which looks up
 * the keys that JournalLine writes, so a key must be changed in both. The folder comes from the
 * settings, and an empty one from JournalFolderFromSettings means that the journal is off.
 */
#include "journal.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>

#include "paramtable.h"
#include "settings.h"

QString DefaultJournalFolder()
{
    // GenericDataLocation does not contain the application's name, so the folder stays the same
    // whatever name the running program has set.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Arvenic/TOLVARIN"));
}

QString JournalFolderFromSettings()
{
    // Preset with the default, which stands when the setting is missing. Any stored value but 0
    // counts as on.
    std::int32_t on = DEFAULT_JOURNAL;
    ReadSetting(JOURNAL, on);
    return on == 0 ? QString() : JournalFolderSetting();
}

QString JournalFolderSetting()
{
    const std::optional<QString> folder = ReadTextSetting(JOURNALFOLDER);
    // A folder setting of nothing but spaces counts as not set.
    return folder && !folder->trimmed().isEmpty() ? folder->trimmed() : DefaultJournalFolder();
}

QString ImageDigest(const CConfigImage& image)
{
    // Works on a copy, because the PIN's bytes are overwritten below and the caller's image must
    // keep them.
    std::vector<std::uint8_t> bytes = image.data;
    const int index = CConfigImage::FindParam(PinParamId);
    // A negative index means that the table has no such parameter; the digest then covers the
    // bytes as they are. The bounds check in the loop allows for an image shorter than the table
    // describes.
    if (index >= 0)
        for (int i = 0; i < ParamTable[index].size; ++i)
            if (std::size_t(ParamTable[index].offset + i) < bytes.size())
                bytes[std::size_t(ParamTable[index].offset + i)] = 0;
    // Two images that differ in nothing but the PIN get the same digest, 64 hex digits long.
    return QString::fromLatin1(QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                                        QCryptographicHash::Sha256)
                                   .toHex());
}

JOURNALRECORD NewJournalRecord(const QString& command, const QString& version)
{
    // The outcome starts as Failed, so a record counts as a success only once the caller has said
    // so.
    JOURNALRECORD record;
    record.time = QDateTime::currentDateTime();
    // The names are tried from the outside in: USER, then LOGNAME, then USERNAME, each when the
    // one before is not set.
    record.user = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME", qEnvironmentVariable("USERNAME")));
    record.host = QSysInfo::machineHostName();
    record.version = version;
    record.command = command;
    record.verify = QStringLiteral("off");
    return record;
}

QString JournalOutcomeKey(JournalOutcome outcome)
{
    switch (outcome) {
    case JournalOutcome::Written: return QStringLiteral("written");
    case JournalOutcome::Refused: return QStringLiteral("refused");
    case JournalOutcome::Failed: break;
    }
    // Reached for Failed, and also for a value outside the enumeration.
    return QStringLiteral("failed");
}

QString JournalOutcomeText(JournalOutcome outcome)
{
    // For display, in the user's language. The file holds JournalOutcomeKey instead, so that a
    // journal can be read whatever language wrote it.
    switch (outcome) {
    case JournalOutcome::Written: return QCoreApplication::translate("FileMessages", "geschrieben");
    case JournalOutcome::Refused: return QCoreApplication::translate("FileMessages", "nicht begonnen");
    case JournalOutcome::Failed: break;
    }
    return QCoreApplication::translate("FileMessages", "fehlgeschlagen");
}

QByteArray JournalLine(const JOURNALRECORD& r)
{
    QJsonObject o;
    o[QStringLiteral("format")] = JOURNAL_FORMAT;
    // A local time is written in ISO form without its offset. Converting it to the offset it
    // already has keeps the clock time and adds the offset, as in 14:00:00.000+02:00, so the
    // moment stays clear in another time zone.
    o[QStringLiteral("time")] = r.time.toOffsetFromUtc(r.time.offsetFromUtc()).toString(Qt::ISODateWithMs);
    o[QStringLiteral("user")] = r.user;
    o[QStringLiteral("host")] = r.host;
    o[QStringLiteral("port")] = r.port;
    o[QStringLiteral("version")] = r.version;
    o[QStringLiteral("command")] = r.command;
    o[QStringLiteral("station")] = r.station;
    o[QStringLiteral("before_sha256")] = r.before;
    o[QStringLiteral("written_sha256")] = r.written;
    o[QStringLiteral("backup")] = r.backup;
    o[QStringLiteral("verify")] = r.verify;
    o[QStringLiteral("outcome")] = JournalOutcomeKey(r.outcome);
    o[QStringLiteral("message")] = r.message;
    // Compact JSON escapes every line break: one record, one line.
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

FileResult AppendJournal(const QString& folder, const JOURNALRECORD& record)
{
    // The folder has to exist before the file in it can be opened; if it cannot be made, that
    // failure is the answer and nothing is appended.
    if (const FileResult made = MakeFolder(folder, FileAccess::Private); !made.ok)
        return made;
    return AppendRecordDurably(QDir(folder).filePath(QLatin1String(JOURNAL_FILE)), JournalLine(record), FileAccess::Private);
}

namespace {

bool ParseRecord(const QByteArray& line, JOURNALRECORD& r)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject o = document.object();
    // A key that is missing or holds no string gives an empty text, so a record without some
    // fields can still be read.
    const auto text = [&](const char* key) { return o.value(QLatin1String(key)).toString(); };
    r.time = QDateTime::fromString(text("time"), Qt::ISODateWithMs);
    // The time is the one field a record cannot do without; a JSON object without a valid one
    // counts as damaged.
    if (!r.time.isValid())
        return false;
    r.user = text("user");
    r.host = text("host");
    r.port = text("port");
    r.version = text("version");
    r.command = text("command");
    r.station = text("station");
    r.before = text("before_sha256");
    r.written = text("written_sha256");
    r.backup = text("backup");
    r.verify = text("verify");
    const QString outcome = text("outcome");
    // An unknown word is read as Failed, so that it does not pass for a successful write.
    r.outcome = outcome == QLatin1String("written")   ? JournalOutcome::Written
                : outcome == QLatin1String("refused") ? JournalOutcome::Refused
                                                      : JournalOutcome::Failed;
    r.message = text("message");
    return true;
}

}  // namespace

JOURNALREAD ReadJournal(const QString& folder)
{
    JOURNALREAD read;
    const QString path = QDir(folder).filePath(QLatin1String(JOURNAL_FILE));
    // No file yet means no writes yet: an empty list with a good result. Other kinds go on to
    // ReadFileBytes, whose failure is handed to the caller.
    if (StatFile(path).kind == FileKind::Missing)
        return read;
    QByteArray bytes;
    read.result = ReadFileBytes(path, bytes);
    if (!read.result.ok)
        return read;
    // Each record ends with a line break, so splitting leaves an empty piece at the end: two
    // records give three pieces. Blank pieces are skipped and not counted as damaged.
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        // Made anew for each line, since ParseRecord can fail after it has already set the time.
        JOURNALRECORD record;
        if (ParseRecord(line, record))
            read.records.append(record);
        else
            ++read.damaged;
    }
    return read;
}

bool JournalRecordContains(const JOURNALRECORD& r, const QString& text)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return true;
    // The fields are compared as the user sees them: the time is local and in the German order,
    // and the outcome is the translated text, not the key from the file.
    const QStringList fields{r.time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), r.station, r.port, r.command,
                             JournalOutcomeText(r.outcome), r.user, r.host, r.version, r.backup, r.message, r.before, r.written};
    return std::any_of(fields.begin(), fields.end(), [&](const QString& f) { return f.contains(wanted, Qt::CaseInsensitive); });
}

QString JournalDamagedText(int damaged)
{
    return QCoreApplication::translate("FileMessages", "Unvollständige Zeilen im Verlauf, übergangen: %1").arg(damaged);
}
