#include "seriesrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "backupstore.h"
#include "journal.h"
#include "linkmessages.h"
#include "modeltranslation.h"
#include "portprobe.h"
#include "safewrite.h"
#include "seriesport.h"

namespace {

// The context must be the one given to QT_TRANSLATE_NOOP below. Under another one the lookup finds
// nothing and the German source text appears in every language.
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
constexpr int LOG_FIELDS = 9;
// Logs from before the port column.
constexpr int LOG_FIELDS_WITHOUT_PORT = 8;
const char* const UTF8_BOM = "\xef\xbb\xbf";

bool IsSha256(const std::string& text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// A message on one line of the log and of stderr.
QString OneLine(const QString& text)
{
    // Takes the blanks around a break along with it, a carriage return included: "a \r\n\n b"
    // becomes "a b".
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
                                 field(OneLine(entry.message)), field(QDir::toNativeSeparators(entry.backup)), field(entry.sha256), field(entry.port)})
        line += LOG_SEPARATOR + f;
    line += "\r\n";
    return QByteArray::fromStdString(line);
}

// What the lanes share: the rows still to take, the images written, the log,
// the summary. Every report to the observer and every log line goes out under
// one lock, so that lines of two lanes never mix and the observer needs no
// locking of its own.
class CSeriesRunner {
public:
    CSeriesRunner(const CConfigImage& base, const SeriesTable& table, const SERIESOPTIONS& options, CSeriesObserver& observer)
        : m_base(base), m_table(table), m_options(options), m_observer(observer)
    {
        m_summary.rows = static_cast<int>(table.rows.size());
    }

    SERIESSUMMARY Run();

    // Called by the lanes.
    const CConfigImage& Base() const { return m_base; }
    const SeriesTable& Table() const { return m_table; }
    const SERIESOPTIONS& Options() const { return m_options; }
    const QString& BackupFolder() const { return m_backupFolder; }
    bool Ended() const { return m_end.load(); }
    // Reports of one lane: locked, and announced as that lane's.
    template <typename F> auto Report(std::size_t lane, const QString& port, F&& report) -> decltype(report(std::declval<CSeriesObserver&>()))
    {
        const std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
        m_observer.Lane(lane, port);
        return report(m_observer);
    }
    // The next row no lane holds, in table order (NextRow, taken).
    std::optional<std::size_t> TakeRow(std::size_t lane, const QString& port);
    // A row taken for a unit this series wrote already goes back for the next taker.
    void ReturnRow(std::size_t row)
    {
        const std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
        m_returned.insert(row);
        --m_held;
    }
    // Whether a lane holds a row it may still give back.
    bool RowsHeld() const
    {
        const std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
        return m_held > 0;
    }
    // The row the next taker gets, skipping (and reporting) the rows an
    // earlier run logged ok; nothing when no row is left to take.
    std::optional<std::size_t> NextRow(std::size_t lane, const QString& port);
    // The row an image was written with by this series (this run or one it resumes), 0 if none.
    int WrittenRow(const QString& sha256) const
    {
        const std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
        const auto written = m_written.find(sha256);
        return written == m_written.end() ? 0 : written->second;
    }
    void Written(const QString& sha256, int row)
    {
        const std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
        m_written.emplace(sha256, row);
    }
    // Appends and syncs the row's line, counts it and reports it; false when the run must stop.
    bool LogRow(std::size_t lane, const QString& port, std::size_t index, const SERIESLOGENTRY& entry);
    void Cancel()
    {
        const std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
        m_summary.cancelled = true;
        m_end = true;
    }
    bool Stop(const QString& message)
    {
        const std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
        if (!m_summary.stopped)
            m_summary.message = message;
        m_summary.stopped = true;
        m_end = true;
        return false;
    }
    QString RowText(const char* format, std::size_t row, const QString& detail = {}) const
    {
        const QString label = QString::fromStdString(m_table.rows[row].label);
        const QString number = QString::number(row + 1);
        const QString rows = QString::number(m_table.rows.size());
        return detail.isNull() ? RunText(format).arg(number, rows, label) : RunText(format).arg(number, rows, label, detail);
    }

private:
    bool Prepare();
    SERIESSUMMARY Finish();

    const CConfigImage& m_base;
    const SeriesTable& m_table;
    const SERIESOPTIONS& m_options;
    CSeriesObserver& m_observer;
    QString m_backupFolder;
    mutable std::recursive_mutex m_reportMutex;  // guards everything below
    CAppendFile m_log;
    SERIESSUMMARY m_summary;
    std::atomic<bool> m_end{false};
    std::size_t m_nextRow = 0;
    int m_held = 0;  // rows taken and not yet logged or given back
    std::set<std::size_t> m_returned;
    std::map<int, QString> m_done;         // rows logged ok earlier, with their labels
    // On resume also those of the earlier run, taken from the log.
    std::map<QString, int> m_written;      // images written by this series, by SHA-256, with their rows
};

// A lane's reports: each under the run's lock, after naming the lane, so
// that the run's observer sees one lane at a time.
class CLaneObserver final : public CSeriesObserver {
public:
    CLaneObserver(CSeriesRunner& run, std::size_t lane, const QString& port) : m_run(run), m_lane(lane), m_port(port) {}

    void Step(const QString& text) override { Report([&](CSeriesObserver& o) { o.Step(text); }); }
    void RowState(std::size_t row, SeriesRowState state) override { Report([&](CSeriesObserver& o) { o.RowState(row, state); }); }
    void TransferStatus(const QString& text) override { Report([&](CSeriesObserver& o) { o.TransferStatus(text); }); }
    void SetRange(int low, int high) override { Report([&](CSeriesObserver& o) { o.SetRange(low, high); }); }
    void SetPosition(int position) override { Report([&](CSeriesObserver& o) { o.SetPosition(position); }); }
    void SetCancellable(bool cancellable) override { Report([&](CSeriesObserver& o) { o.SetCancellable(cancellable); }); }
    void CancelDeclined(const QString& text) override { Report([&](CSeriesObserver& o) { o.CancelDeclined(text); }); }
    void Warning(const QString& text) override { Report([&](CSeriesObserver& o) { o.Warning(text); }); }
    // Another lane's end (a stop, a cancel) ends this one too.
    bool CancelRequested() override
    {
        return m_run.Ended() || Report([](CSeriesObserver& o) { return o.CancelRequested(); });
    }
    bool NextConfirmed() override { return Report([](CSeriesObserver& o) { return o.NextConfirmed(); }); }
    bool TakeUnitNow() override { return Report([](CSeriesObserver& o) { return o.TakeUnitNow(); }); }

    template <typename F> auto Report(F&& report) -> decltype(report(std::declval<CSeriesObserver&>()))
    {
        return m_run.Report(m_lane, m_port, std::forward<F>(report));
    }

private:
    CSeriesRunner& m_run;
    std::size_t m_lane;
    QString m_port;
};

// One port: waits for a unit, takes the next row, serves the unit, waits for
// the next unit, until no row is left or the run ends.
class CSeriesLane {
public:
    CSeriesLane(CSeriesRunner& run, std::size_t lane, const QString& port)
        : m_run(run), m_lane(lane), m_transfer(LaneTransfer(run.Options().transfer, port)),
          m_name(TransferPort(m_transfer).name), m_observer(run, lane, m_name),
          m_unitPort(m_transfer, run.Options().next, run.Options().probeIntervalMs, m_observer)
    {
    }

    // Before the first unit, on the lane's own thread (a claim is its thread's); false after the run was stopped.
    bool Claim()
    {
        if (const QString refusal = m_unitPort.Claim(); !refusal.isEmpty())
            return m_run.Stop(refusal);
        return true;
    }
    // On the thread that claimed.
    void Release() { m_unitPort.Release(); }

    void Run()
    {
        bool last = false;
        while (!m_run.Ended() && !last) {
            // No row free: one another lane holds may come back (its unit was
            // one written already); with none held, the others finish theirs.
            const std::optional<std::size_t> next = m_run.NextRow(m_lane, m_name);
            if (!next) {
                if (!m_run.RowsHeld())
                    return;
                if (m_unitPort.Cancelled()) {
                    if (!m_run.Ended())
                        m_run.Cancel();
                    return;
                }
                QThread::msleep(PAUSE_SLICE_MS);
                continue;
            }
            const std::size_t hint = *next;
            if (!m_lookedAt) {
                m_observer.RowState(hint, SeriesRowState::Waiting);
                m_observer.Step(m_run.RowText(STEP_WAITING, hint));
                if (m_unitPort.WaitForUnit() == Wait::Cancelled)
                    return Cancel(hint);
            }
            m_lookedAt = false;
            const std::optional<std::size_t> row = m_run.TakeRow(m_lane, m_name);
            if (!row)
                return;
            if (hint != *row && !m_run.Ended())
                m_observer.RowState(hint, SeriesRowState::Pending);
            const Served served = ServeUnit(*row);
            if (served == Served::Again)
                continue;
            last = served == Served::Last;
        }
    }

private:
    using Wait = CSeriesPort::Wait;
    enum class Served { Done, Again, Last };

    static TRANSFEROPTIONS LaneTransfer(const TRANSFEROPTIONS& transfer, const QString& port)
    {
        TRANSFEROPTIONS own = transfer;
        if (!port.isEmpty())
            own.port = port;
        return own;
    }
    void Cancel(std::size_t row)
    {
        m_observer.RowState(row, SeriesRowState::Pending);
        if (!m_run.Ended())
            m_run.Cancel();
    }
    // Until the unit just served is gone, or a look found the next one at the port.
    Wait WaitUntilGone(bool restarting, bool announce = true)
    {
        const Wait wait = m_unitPort.WaitUntilGone(restarting, announce, [this](const CConfigImage& unit) {
            return m_run.WrittenRow(ImageSha256(unit)) != 0;
        });
        m_lookedAt = m_unitPort.HoldsLookedAt();
        return wait;
    }

    // Reads (unless a look has read it already), backs up, writes and
    // verifies the unit that greeted. Again: it was one this series has
    // written already (nothing done, the row given back), and it is gone now.
    Served ServeUnit(std::size_t index)
    {
        const SeriesRow& row = m_run.Table().rows[index];
        const SERIESOPTIONS& options = m_run.Options();
        SERIESLOGENTRY entry;
        entry.row = static_cast<int>(index) + 1;
        entry.label = QString::fromStdString(row.label);
        entry.port = m_name;
        entry.begin = QDateTime::currentDateTime();

        m_observer.RowState(index, SeriesRowState::Reading);
        m_observer.Step(m_run.RowText(STEP_READING, index));
        CConfigImage unit;
        QString readMessage;
        if (!m_unitPort.Read(unit, readMessage))
            return EndRow(index, entry, m_unitPort.Cancelled() ? SeriesResult::Cancelled : SeriesResult::Failed, readMessage, false);
        if (const int written = m_run.WrittenRow(ImageSha256(unit)); written != 0) {
            // The row waits again, for this lane or another, and the line keeps
            // saying why until the next unit.
            m_run.ReturnRow(index);
            m_observer.RowState(index, SeriesRowState::Waiting);
            m_observer.Step(RunText(MSG_ALREADY_WRITTEN).arg(written));
            if (WaitUntilGone(false, false) == Wait::Cancelled && !m_run.Ended())
                m_run.Cancel();
            return Served::Again;
        }
        QString backup;
        const FileResult saved = SaveBackup(m_run.BackupFolder(), unit, backup, {}, BackupPruning::None);
        if (!saved.ok)
            return EndRow(index, entry, SeriesResult::Failed, LinkText(MSG_BACKUP_FAILED).arg(saved.message), false);
        entry.backup = backup;
        m_observer.Step(m_run.RowText(STEP_BACKUP, index, QDir::toNativeSeparators(entry.backup)));
        if (m_unitPort.Cancelled())
            return EndRow(index, entry, SeriesResult::Cancelled, LinkText(MSG_NOTHING_WRITTEN), false);

        CConfigImage image;
        if (auto problem = SeriesRowImage(m_run.Table(), index, m_run.Base(), image))
            return EndRow(index, entry, SeriesResult::Failed, SeriesProblemText(*problem), false);
        CopyParameters(image, unit, options.keep);
        m_observer.RowState(index, SeriesRowState::Writing);
        m_observer.Step(m_run.RowText(STEP_WRITING, index));
        CSeriesTransferObserver writing(m_observer);
        writing.onVerify = [&] {
            m_observer.RowState(index, SeriesRowState::Verifying);
            m_observer.Step(m_run.RowText(STEP_VERIFYING, index));
        };
        SAFEWRITEOPTIONS safe;
        safe.verify = options.verify;
        safe.command = QStringLiteral("series");
        safe.heldDigest = ImageDigest(unit);
        safe.heldBackup = entry.backup;
        const SAFEWRITERESULT result = WriteToUnitSafely(image, writing, m_transfer, safe);
        if (result.written) {
            entry.sha256 = ImageSha256(image);
            m_run.Written(entry.sha256, entry.row);
        }
        const SeriesResult outcome = result.success ? SeriesResult::Ok : m_unitPort.Cancelled() ? SeriesResult::Cancelled : SeriesResult::Failed;
        // Verified means the unit was seen back from its restart.
        const bool restarting = result.written && !options.verify;
        // A cancel that came too late for the write ends the series after this row.
        m_stopAfterRow = writing.declined;
        return EndRow(index, entry, outcome, result.message, restarting);
    }

    Served EndRow(std::size_t index, SERIESLOGENTRY& entry, SeriesResult result, const QString& message, bool restarting)
    {
        entry.end = QDateTime::currentDateTime();
        entry.result = result;
        entry.message = OneLine(message);
        if (!m_run.LogRow(m_lane, m_name, index, entry))
            return Served::Last;
        if (m_stopAfterRow)
            m_run.Cancel();
        if (m_run.Ended() || (!m_run.NextRow(m_lane, m_name) && !m_run.RowsHeld()))
            return Served::Last;
        if (WaitUntilGone(restarting) == Wait::Cancelled) {
            m_run.Cancel();
            return Served::Last;
        }
        return Served::Done;
    }

    CSeriesRunner& m_run;
    std::size_t m_lane;
    TRANSFEROPTIONS m_transfer;
    QString m_name;
    CLaneObserver m_observer;
    CSeriesPort m_unitPort;
    bool m_stopAfterRow = false;
    bool m_lookedAt = false;  // the port holds the next unit's image, read while waiting
};

SERIESSUMMARY CSeriesRunner::Run()
{
    std::vector<QString> ports = m_options.ports.isEmpty() ? std::vector<QString>{QString()}
                                                           : std::vector<QString>(m_options.ports.begin(), m_options.ports.end());
    std::vector<std::unique_ptr<CSeriesLane>> lanes;
    for (std::size_t i = 0; i < ports.size(); ++i)
        lanes.push_back(std::make_unique<CSeriesLane>(*this, i, ports[i]));
    // Every port is held before the log is touched, and the log is ready before any lane starts on a unit.
    if (lanes.size() == 1) {
        if (lanes.front()->Claim() && Prepare())
            lanes.front()->Run();
        lanes.clear();
        return Finish();
    }
    std::latch claimed(static_cast<std::ptrdiff_t>(lanes.size()) + 1);
    std::latch prepared(1);
    // Qt's threads: the serial port's notifiers need one.
    std::vector<std::unique_ptr<QThread>> threads;
    for (auto& lane : lanes) {
        threads.emplace_back(QThread::create([&claimed, &prepared, &lane, this] {
            lane->Claim();
            claimed.count_down();
            prepared.wait();
            if (!Ended())
                lane->Run();
            lane->Release();
        }));
        threads.back()->start();
    }
    claimed.arrive_and_wait();
    if (!Ended())
        Prepare();
    prepared.count_down();
    for (auto& thread : threads)
        thread->wait();
    lanes.clear();
    return Finish();
}

bool CSeriesRunner::Prepare()
{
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

SERIESSUMMARY CSeriesRunner::Finish()
{
    if (!m_summary.stopped)
        m_summary.message = RunText(m_summary.cancelled ? MSG_STOPPED : MSG_DONE)
                                .arg(m_summary.ok + m_summary.skipped)
                                .arg(m_summary.rows)
                                .arg(m_summary.failed);
    m_observer.Finished(m_summary);
    return m_summary;
}

std::optional<std::size_t> CSeriesRunner::TakeRow(std::size_t lane, const QString& port)
{
    const std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
    const std::optional<std::size_t> row = NextRow(lane, port);
    if (row && !m_returned.empty())
        m_returned.erase(m_returned.begin());
    else if (row)
        ++m_nextRow;
    if (row)
        ++m_held;
    return row;
}

std::optional<std::size_t> CSeriesRunner::NextRow(std::size_t lane, const QString& port)
{
    const std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
    if (!m_returned.empty())
        return *m_returned.begin();
    while (m_nextRow < m_table.rows.size()) {
        const std::size_t index = m_nextRow;
        const auto done = m_done.find(static_cast<int>(index) + 1);
        if (done == m_done.end() || done->second.toStdString() != m_table.rows[index].label)
            return index;
        ++m_nextRow;
        ++m_summary.skipped;
        Report(lane, port, [&](CSeriesObserver& o) {
            o.RowState(index, SeriesRowState::Skipped);
            o.Step(RowText(STEP_SKIPPED, index));
        });
    }
    return std::nullopt;
}

bool CSeriesRunner::LogRow(std::size_t lane, const QString& port, std::size_t index, const SERIESLOGENTRY& entry)
{
    const std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
    --m_held;
    m_log.Append(LogLine(entry));
    m_log.Sync();
    Report(lane, port, [&](CSeriesObserver& o) {
        switch (entry.result) {
        case SeriesResult::Ok:
            ++m_summary.ok;
            o.RowState(index, SeriesRowState::Ok);
            o.Step(RowText(STEP_OK, index));
            break;
        case SeriesResult::Failed:
            ++m_summary.failed;
            o.RowState(index, SeriesRowState::Failed);
            o.Step(RowText(STEP_FAILED, index, entry.message));
            break;
        case SeriesResult::Cancelled:
            o.RowState(index, SeriesRowState::Cancelled);
            o.Step(RowText(STEP_CANCELLED, index, entry.message));
            break;
        }
        o.RowLogged(index, entry);
    });
    if (entry.result == SeriesResult::Cancelled)
        Cancel();
    if (!m_log.WriteError().isEmpty())
        return Stop(RunText(MSG_LOG_STOPPED).arg(QDir::toNativeSeparators(m_options.logPath), m_log.WriteError()));
    return true;
}

}  // namespace

SERIESSUMMARY RunSeries(const CConfigImage& base, const SeriesTable& table, const SERIESOPTIONS& options,
                        CSeriesObserver& observer)
{
    return CSeriesRunner(base, table, options, observer).Run();
}

// The ending is matched in any case and replaced, another one is kept: "Liste.CSV" gives
// "Liste.log.csv", "Liste.txt" gives "Liste.txt.log.csv".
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

// A row the log has written ok, with its label and image digest. A line cut
// short and mended gets one cell more than it had: with the port cell empty,
// or without a whole SHA-256, it is no entry.
void NoteDoneRow(const CsvRecord& record, SERIESLOG& log)
{
    const std::size_t fields = record.fields.size();
    if ((fields != LOG_FIELDS && fields != LOG_FIELDS_WITHOUT_PORT) || CsvFieldText(record.fields[4]) != RESULT_OK
        || (fields == LOG_FIELDS && CsvFieldText(record.fields[8]).empty()) || !IsSha256(CsvFieldText(record.fields[7])))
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
