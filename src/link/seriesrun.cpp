#include "seriesrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <optional>

#include "backupstore.h"
#include "journal.h"
#include "linkmessages.h"
#include "modeltranslation.h"
#include "portprobe.h"
#include "safewrite.h"
#include "seriesport.h"

namespace {

QString RunText(const char* text) { return QCoreApplication::translate("SeriesRun", text); }

// Every step names the row: its number among the rows, the rows, its label.
const char* const STEP_WAITING = QT_TRANSLATE_NOOP("SeriesRun", "Warten auf das nächste Gerät: Zeile %1 von %2 (%3) …");
const char* const STEP_READING = QT_TRANSLATE_NOOP("SeriesRun", "Zeile %1 von %2 (%3): Gerät meldet sich, Konfiguration wird gelesen");
const char* const STEP_BACKUP = QT_TRANSLATE_NOOP("SeriesRun", "Zeile %1 von %2 (%3): Sicherung: %4");
const char* const STEP_WRITING = QT_TRANSLATE_NOOP("SeriesRun", "Zeile %1 von %2 (%3): wird geschrieben");
const char* const STEP_VERIFYING = QT_TRANSLATE_NOOP("SeriesRun", "Zeile %1 von %2 (%3): wird geprüft");
const char* const STEP_OK = QT_TRANSLATE_NOOP("SeriesRun", "Zeile %1 von %2 (%3): ok");
const char* const STEP_FAILED = QT_TRANSLATE_NOOP("SeriesRun", "Zeile %1 von %2 (%3): Fehler: %4");
const char* const STEP_CANCELLED = QT_TRANSLATE_NOOP("SeriesRun", "Zeile %1 von %2 (%3): abgebrochen: %4");
const char* const STEP_SKIPPED = QT_TRANSLATE_NOOP("SeriesRun", "Zeile %1 von %2 (%3): laut Protokoll schon ok, übersprungen");
const char* const MSG_ALREADY_WRITTEN =
    QT_TRANSLATE_NOOP("SeriesRun", "Dieses Gerät wurde bereits mit Zeile %1 beschrieben. Bitte das nächste Gerät anschließen.");
const char* const MSG_LOG_FAILED = QT_TRANSLATE_NOOP("SeriesRun", "Das Protokoll %1 kann nicht geschrieben werden: %2");
const char* const MSG_LOG_UNREADABLE = QT_TRANSLATE_NOOP("SeriesRun", "Das Protokoll %1 kann nicht gelesen werden: %2");
const char* const MSG_LOG_CUT =
    QT_TRANSLATE_NOOP("SeriesRun", "Warnung: Die letzte Zeile des Protokolls %1 ist unvollständig (ohne Zeilenende) und wird nicht berücksichtigt.");
const char* const MSG_LOG_STOPPED =
    QT_TRANSLATE_NOOP("SeriesRun", "Das Protokoll %1 kann nicht geschrieben werden: %2 Die Serie wurde angehalten.");
const char* const MSG_DONE = QT_TRANSLATE_NOOP("SeriesRun", "Serie beendet: %1 von %2 Zeilen ok, %3 mit Fehler.");
const char* const MSG_STOPPED = QT_TRANSLATE_NOOP("SeriesRun", "Serie abgebrochen: %1 von %2 Zeilen ok, %3 mit Fehler.");

// The log's words stay German in every language, as the other data formats do.
const char* const RESULT_OK = "ok";
const char* const RESULT_FAILED = "Fehler";
const char* const RESULT_CANCELLED = "abgebrochen";
const char* const LOG_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
constexpr char LOG_SEPARATOR = ';';
constexpr int LOG_FIELDS = 8;
const char* const UTF8_BOM = "\xef\xbb\xbf";

// A message on one line of the log and of stderr.
QString OneLine(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\\s*\\n+\\s*"));
    QString line = text.trimmed();
    line.replace(breaks, QStringLiteral(" "));
    return line;
}

QByteArray LogLine(const SERIESLOGENTRY& entry)
{
    const auto field = [](const QString& text) { return CsvField(text.toStdString(), LOG_SEPARATOR); };
    const char* result = entry.result == SeriesResult::Ok ? RESULT_OK : entry.result == SeriesResult::Failed ? RESULT_FAILED : RESULT_CANCELLED;
    std::string line = std::to_string(entry.row);
    for (const std::string& f : {field(entry.label), field(entry.begin.toString(QLatin1String(LOG_TIME_FORMAT))),
                                 field(entry.end.toString(QLatin1String(LOG_TIME_FORMAT))), std::string(result),
                                 field(OneLine(entry.message)), field(QDir::toNativeSeparators(entry.backup)), field(entry.sha256)})
        line += LOG_SEPARATOR + f;
    line += "\r\n";
    return QByteArray::fromStdString(line);
}

class CSeriesRunner {
public:
    CSeriesRunner(const CConfigImage& base, const SeriesTable& table, const SERIESOPTIONS& options, CSeriesObserver& observer)
        : m_base(base), m_table(table), m_options(options), m_observer(observer),
          m_unitPort(options.transfer, options.next, options.probeIntervalMs, observer)
    {
        m_summary.rows = static_cast<int>(table.rows.size());
    }

    SERIESSUMMARY Run()
    {
        if (!Prepare())
            return Finish();
        for (std::size_t i = 0; i < m_table.rows.size() && !m_end; ++i)
            RunRow(i);
        return Finish();
    }

private:
    using Wait = CSeriesPort::Wait;

    QString RowText(const char* format, std::size_t row, const QString& detail = {}) const
    {
        const QString label = QString::fromStdString(m_table.rows[row].label);
        const QString number = QString::number(row + 1);
        const QString rows = QString::number(m_table.rows.size());
        return detail.isNull() ? RunText(format).arg(number, rows, label) : RunText(format).arg(number, rows, label, detail);
    }

    bool Prepare()
    {
        // A port that can never serve, or that another run holds, would have the series wait for ever.
        if (const QString refusal = m_unitPort.Claim(); !refusal.isEmpty())
            return Stop(refusal);
        const FileResult opened = m_log.Open(m_options.logPath);
        if (!opened.ok)
            return Stop(RunText(MSG_LOG_FAILED).arg(QDir::toNativeSeparators(m_options.logPath), opened.message));
        // Read whether resuming or not: a new entry must not run into a line cut short.
        SERIESLOG log;
        const FileResult read = ReadSeriesLog(m_options.logPath, log);
        if (!read.ok)
            return Stop(RunText(MSG_LOG_UNREADABLE).arg(QDir::toNativeSeparators(m_options.logPath), read.message));
        if (log.cutShort)
            m_observer.Warning(RunText(MSG_LOG_CUT).arg(QDir::toNativeSeparators(m_options.logPath)));
        QByteArray start = log.mend;
        if (log.empty)
            start += (m_log.Size() == 0 ? QByteArray(UTF8_BOM) : QByteArray()) + SERIES_LOG_HEADER + "\r\n";
        if (!start.isEmpty()) {
            m_log.Append(start);
            m_log.Sync();
        }
        if (!m_log.WriteError().isEmpty())
            return Stop(RunText(MSG_LOG_FAILED).arg(QDir::toNativeSeparators(m_options.logPath), m_log.WriteError()));
        m_backupFolder = m_options.backupFolder.isEmpty() ? BackupFolderFromSettings() : m_options.backupFolder;
        const FileResult ready = CheckBackupFolder(m_backupFolder);
        if (!ready.ok)
            return Stop(OneLine(LinkText(MSG_BACKUP_FAILED).arg(ready.message)));
        if (m_options.resume) {
            for (const auto& [row, done] : log.done) {
                m_done[row] = done.label;
                if (!done.sha256.isEmpty())
                    m_written.emplace(done.sha256, row);
            }
        }
        return true;
    }

    bool Stop(const QString& message)
    {
        m_summary.stopped = true;
        m_summary.message = message;
        m_end = true;
        return false;
    }

    SERIESSUMMARY Finish()
    {
        if (!m_summary.stopped)
            m_summary.message = RunText(m_summary.cancelled ? MSG_STOPPED : MSG_DONE)
                                    .arg(m_summary.ok + m_summary.skipped)
                                    .arg(m_summary.rows)
                                    .arg(m_summary.failed);
        m_observer.Finished(m_summary);
        return m_summary;
    }

    void RunRow(std::size_t index)
    {
        const SeriesRow& row = m_table.rows[index];
        const int number = static_cast<int>(index) + 1;
        const auto done = m_done.find(number);
        if (done != m_done.end() && done->second.toStdString() == row.label) {
            ++m_summary.skipped;
            m_observer.RowState(index, SeriesRowState::Skipped);
            m_observer.Step(RowText(STEP_SKIPPED, index));
            return;
        }
        for (;;) {
            m_observer.RowState(index, SeriesRowState::Waiting);
            m_observer.Step(RowText(STEP_WAITING, index));
            if (m_unitPort.WaitForUnit() == Wait::Cancelled) {
                m_observer.RowState(index, SeriesRowState::Pending);
                return Cancel();
            }
            // Anything but a unit this series wrote already is this row's.
            if (ServeUnit(index))
                return;
            if (m_end)
                return;
        }
    }

    void Cancel()
    {
        m_summary.cancelled = true;
        m_end = true;
    }

    // Reads, backs up, writes and verifies the unit that greeted; false when
    // it was one this series has written already (nothing done then).
    bool ServeUnit(std::size_t index)
    {
        const SeriesRow& row = m_table.rows[index];
        SERIESLOGENTRY entry;
        entry.row = static_cast<int>(index) + 1;
        entry.label = QString::fromStdString(row.label);
        entry.begin = QDateTime::currentDateTime();

        m_observer.RowState(index, SeriesRowState::Reading);
        m_observer.Step(RowText(STEP_READING, index));
        CConfigImage unit;
        QString readMessage;
        if (!m_unitPort.Read(unit, readMessage)) {
            EndRow(index, entry, m_unitPort.Cancelled() ? SeriesResult::Cancelled : SeriesResult::Failed, readMessage, false);
            return true;
        }
        if (const auto written = m_written.find(ImageSha256(unit)); written != m_written.end()) {
            // The row waits again, and the line keeps saying why until the next unit.
            m_observer.RowState(index, SeriesRowState::Waiting);
            m_observer.Step(RunText(MSG_ALREADY_WRITTEN).arg(written->second));
            if (m_unitPort.WaitUntilGone(false, false) == Wait::Cancelled) {
                m_observer.RowState(index, SeriesRowState::Pending);
                Cancel();
            }
            return false;
        }
        const FileResult saved = SaveBackup(m_backupFolder, unit, entry.backup, {}, BackupPruning::None);
        if (!saved.ok) {
            entry.backup.clear();
            EndRow(index, entry, SeriesResult::Failed, LinkText(MSG_BACKUP_FAILED).arg(saved.message), false);
            return true;
        }
        m_observer.Step(RowText(STEP_BACKUP, index, QDir::toNativeSeparators(entry.backup)));
        if (m_unitPort.Cancelled()) {
            EndRow(index, entry, SeriesResult::Cancelled, LinkText(MSG_NOTHING_WRITTEN), false);
            return true;
        }

        CConfigImage image;
        if (auto problem = SeriesRowImage(m_table, index, m_base, image)) {
            EndRow(index, entry, SeriesResult::Failed, SeriesProblemText(*problem), false);
            return true;
        }
        CopyParameters(image, unit, m_options.keep);
        m_observer.RowState(index, SeriesRowState::Writing);
        m_observer.Step(RowText(STEP_WRITING, index));
        CSeriesTransferObserver writing(m_observer);
        writing.onVerify = [&] {
            m_observer.RowState(index, SeriesRowState::Verifying);
            m_observer.Step(RowText(STEP_VERIFYING, index));
        };
        SAFEWRITEOPTIONS safe;
        safe.verify = m_options.verify;
        safe.command = QStringLiteral("series");
        safe.heldDigest = ImageDigest(unit);
        safe.heldBackup = entry.backup;
        const SAFEWRITERESULT result = WriteToUnitSafely(image, writing, m_options.transfer, safe);
        if (result.written) {
            entry.sha256 = ImageSha256(image);
            m_written.emplace(entry.sha256, entry.row);
        }
        const SeriesResult outcome = result.success ? SeriesResult::Ok : m_unitPort.Cancelled() ? SeriesResult::Cancelled : SeriesResult::Failed;
        // Verified means the unit was seen back from its restart.
        const bool restarting = result.written && !m_options.verify;
        // A cancel that came too late for the write ends the series after this row.
        m_stopAfterRow = writing.declined;
        EndRow(index, entry, outcome, result.message, restarting);
        return true;
    }

    void EndRow(std::size_t index, SERIESLOGENTRY& entry, SeriesResult result, const QString& message, bool restarting)
    {
        entry.end = QDateTime::currentDateTime();
        entry.result = result;
        entry.message = OneLine(message);
        m_log.Append(LogLine(entry));
        m_log.Sync();
        switch (result) {
        case SeriesResult::Ok:
            ++m_summary.ok;
            m_observer.RowState(index, SeriesRowState::Ok);
            m_observer.Step(RowText(STEP_OK, index));
            break;
        case SeriesResult::Failed:
            ++m_summary.failed;
            m_observer.RowState(index, SeriesRowState::Failed);
            m_observer.Step(RowText(STEP_FAILED, index, entry.message));
            break;
        case SeriesResult::Cancelled:
            m_observer.RowState(index, SeriesRowState::Cancelled);
            m_observer.Step(RowText(STEP_CANCELLED, index, entry.message));
            Cancel();
            break;
        }
        m_observer.RowLogged(index, entry);
        if (!m_log.WriteError().isEmpty()) {
            Stop(RunText(MSG_LOG_STOPPED).arg(QDir::toNativeSeparators(m_options.logPath), m_log.WriteError()));
            return;
        }
        if (m_stopAfterRow)
            Cancel();
        if (m_end || index + 1 == m_table.rows.size())
            return;
        if (m_unitPort.WaitUntilGone(restarting) == Wait::Cancelled)
            Cancel();
    }

    const CConfigImage& m_base;
    const SeriesTable& m_table;
    const SERIESOPTIONS& m_options;
    CSeriesObserver& m_observer;
    CSeriesPort m_unitPort;
    QString m_backupFolder;
    CAppendFile m_log;
    SERIESSUMMARY m_summary;
    bool m_end = false;
    bool m_stopAfterRow = false;
    std::map<int, QString> m_done;         // rows logged ok earlier, with their labels
    std::map<QString, int> m_written;      // images written by this series, by SHA-256, with their rows
};

}  // namespace

CSeriesObserver::~CSeriesObserver() = default;
void CSeriesObserver::Step(const QString&) {}
void CSeriesObserver::RowState(std::size_t, SeriesRowState) {}
void CSeriesObserver::TransferStatus(const QString&) {}
void CSeriesObserver::SetRange(int, int) {}
void CSeriesObserver::SetPosition(int) {}
void CSeriesObserver::SetCancellable(bool) {}
void CSeriesObserver::CancelDeclined(const QString&) {}
void CSeriesObserver::RowLogged(std::size_t, const SERIESLOGENTRY&) {}
void CSeriesObserver::Warning(const QString& text) { Step(text); }
bool CSeriesObserver::CancelRequested() { return false; }
bool CSeriesObserver::NextConfirmed() { return true; }
void CSeriesObserver::Finished(const SERIESSUMMARY&) {}
void CSeriesObserver::UnitChecked(const SERIESCHECKENTRY&) {}
void CSeriesObserver::UnitCaptured(int, const QString&) {}

SERIESSUMMARY RunSeries(const CConfigImage& base, const SeriesTable& table, const SERIESOPTIONS& options,
                        CSeriesObserver& observer)
{
    return CSeriesRunner(base, table, options, observer).Run();
}

QString SeriesLogPath(const QString& tablePath)
{
    QString stem = tablePath;
    if (stem.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        stem.chop(4);
    return stem + QStringLiteral(".log.csv");
}

namespace {

// Where the last whole line ends; a quoted cell (a label) may hold a line
// end. quoted: the text ends inside a quoted cell.
std::size_t WholeLinesEnd(std::string_view text, bool& quoted)
{
    quoted = false;
    std::size_t whole = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (!quoted && (text[i] == '\n' || text[i] == '\r'))
            whole = i + 1;
    }
    return whole;
}

// A row the log has written ok, with its label and image digest.
void NoteDoneRow(const CsvRecord& record, SERIESLOG& log)
{
    if (record.fields.size() != LOG_FIELDS || CsvFieldText(record.fields[4]) != RESULT_OK)
        return;
    bool number = false;
    const int row = QString::fromStdString(CsvFieldText(record.fields[0])).toInt(&number);
    if (number && row > 0)
        log.done[row] = {QString::fromStdString(CsvFieldText(record.fields[1])), QString::fromStdString(CsvFieldText(record.fields[7]))};
}

}  // namespace

FileResult ReadSeriesLog(const QString& logPath, SERIESLOG& log)
{
    log = {};
    if (StatFile(logPath).kind == FileKind::Missing)
        return {};
    QByteArray bytes;
    if (FileResult read = ReadFileBytes(logPath, bytes); !read.ok)
        return read;
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (text.starts_with(UTF8_BOM))
        text.remove_prefix(3);
    bool quoted = false;
    const std::size_t whole = WholeLinesEnd(text, quoted);
    if (whole < text.size()) {
        log.cutShort = true;
        // A cell of its own more than a whole entry has: no later resume takes the cut line for one.
        log.mend = QByteArray(quoted ? "\"" : "") + LOG_SEPARATOR + "\r\n";
    } else if (text.ends_with('\r')) {
        log.mend = "\n";
    }
    std::optional<SeriesProblem> bad;
    const std::vector<CsvRecord> records = ReadCsvRecords(text.substr(0, whole), LOG_SEPARATOR, bad);
    log.empty = records.empty();
    for (const CsvRecord& record : records)
        NoteDoneRow(record, log);
    return {};
}

QString SeriesProblemText(const SeriesProblem& problem)
{
    const QString reason = TranslatedText(problem.reason);
    if (problem.line == 0)
        return reason;
    if (problem.column.empty() && problem.columnNumber == 0)
        return QCoreApplication::translate(SeriesTableScope, "Zeile %1: %2").arg(QString::number(problem.line), reason);
    if (problem.column.empty())
        return QCoreApplication::translate(SeriesTableScope, "Zeile %1, Spalte %2: %3")
            .arg(QString::number(problem.line), QString::number(problem.columnNumber), reason);
    return QCoreApplication::translate(SeriesTableScope, "Zeile %1, Spalte „%2“: %3")
        .arg(QString::number(problem.line), QString::fromStdString(problem.column), reason);
}
