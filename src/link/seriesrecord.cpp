/*
 * Serves units one after another at a claimed port, reading them without writing: one runner
 * compares each unit with the row of a series table it belongs to, the other collects the units
 * into a table file. Both claim the port first, then loop: wait for a greeting, read and judge the
 * unit, wait until it is gone. A SHA-256 of the image tells a unit that was served before, so
 * plugging it in again adds nothing. Each run ends with one Finished call to the observer, also
 * when the claim is refused, and returns its own result.
 */
#include "seriesrecord.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "configtext.h"
#include "valuetext.h"
#include "safefile.h"
#include "seriesport.h"

// No write on purpose: this file reads units through CSeriesPort alone.

namespace {

// Looks the text up when it is shown, so the constants below stay plain source strings that
// QT_TRANSLATE_NOOP merely marks. The context here must equal the one in those marks, or no
// translation is found.
QString RecordText(const char* text) { return QCoreApplication::translate("SeriesRecord", text); }

const char* const STEP_CHECK_WAITING = QT_TRANSLATE_NOOP("SeriesRecord", "Warten auf das nächste Gerät (%1 von %2 Zeilen gefunden) …");
const char* const STEP_READING = QT_TRANSLATE_NOOP("SeriesRecord", "Gerät meldet sich, Konfiguration wird gelesen");
const char* const MSG_ALREADY_CHECKED = QT_TRANSLATE_NOOP("SeriesRecord", "Dieses Gerät wurde bereits geprüft. Bitte das nächste Gerät anschließen.");
const char* const MSG_READ_FAILED = QT_TRANSLATE_NOOP("SeriesRecord", "Gerät nicht gelesen: %1");
const char* const VERDICT_MATCH = QT_TRANSLATE_NOOP("SeriesRecord", "stimmt überein");
const char* const VERDICT_DIFFERS = QT_TRANSLATE_NOOP("SeriesRecord", "weicht ab");
const char* const VERDICT_NO_ROW = QT_TRANSLATE_NOOP("SeriesRecord", "keine Zeile passt");
const char* const VERDICT_FAILED = QT_TRANSLATE_NOOP("SeriesRecord", "nicht gelesen");
const char* const ENTRY_ROW = QT_TRANSLATE_NOOP("SeriesRecord", "Gerät „%1“: Zeile %2 (%3): %4");
const char* const ENTRY_NO_ROW = QT_TRANSLATE_NOOP("SeriesRecord", "Gerät „%1“: %2");
const char* const MSG_CHECK_DONE =
    QT_TRANSLATE_NOOP("SeriesRecord", "Prüfung beendet: %1 Geräte, %2 stimmen überein, %3 weichen ab, %4 ohne Zeile, %5 nicht gelesen; %6 von %7 Zeilen gefunden.");

const char* const STEP_CAPTURE_WAITING = QT_TRANSLATE_NOOP("SeriesRecord", "Warten auf das nächste Gerät (%1 erfasst) …");
const char* const MSG_ALREADY_CAPTURED =
    QT_TRANSLATE_NOOP("SeriesRecord", "Dieses Gerät steht schon in Zeile %1 der Tabelle. Bitte das nächste Gerät anschließen.");
const char* const STEP_CAPTURED = QT_TRANSLATE_NOOP("SeriesRecord", "Zeile %1 erfasst: „%2“");
const char* const MSG_TABLE_FAILED = QT_TRANSLATE_NOOP("SeriesRecord", "Die Tabelle %1 kann nicht geschrieben werden: %2");
const char* const MSG_CAPTURE_DONE = QT_TRANSLATE_NOOP("SeriesRecord", "Erfassung beendet: %1 Geräte erfasst, %2 nicht gelesen; die Tabelle %3 hat %4 Zeilen.");

// The parameter's text is Latin-1 while fromStdString expects UTF-8; without the conversion
// umlauts in a name would be garbled.
QString StationName(const CConfigImage& image)
{
    std::string text;
    image.GetValueText(SeriesStationParam, text);
    return QString::fromStdString(Latin1ToUtf8(text)).trimmed();
}

// True when the two images agree in each listed parameter. An empty list makes it true for any
// pair, so a check without match parameters hands out the rows in table order.
bool SameValues(const CConfigImage& a, const CConfigImage& b, const std::vector<std::int32_t>& ids)
{
    return std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) { return ConfigTextValue(a, id) == ConfigTextValue(b, id); });
}

// Checks units until each row has been found or the observer cancels. Rows are found by matching
// values, not by the order in which units arrive.
class CCheckRunner {
public:
    // Builds the image of each row once, up front, so that matching a unit is a plain comparison.
    // The table, options and observer are held by reference and must outlive the runner.
    CCheckRunner(const CConfigImage& base, const SeriesTable& table, const SERIESCHECKOPTIONS& options, CSeriesObserver& observer)
        : m_table(table), m_options(options), m_observer(observer),
          m_unitPort(options.transfer, options.next, options.probeIntervalMs, observer), m_images(table.rows.size()),
          m_found(table.rows.size(), false)
    {
        m_report.rows = static_cast<int>(table.rows.size());
        // The table was loaded against base: every row builds.
        for (std::size_t i = 0; i < table.rows.size(); ++i)
            SeriesRowImage(table, i, base, m_images[i]);
    }

    SERIESCHECKREPORT Run()
    {
        // A refused claim ends the run before any wait. The report counts as cancelled and the
        // summary as stopped, and unseen stays empty because no unit was looked for.
        if (QString refusal = m_unitPort.Claim(); !refusal.isEmpty()) {
            m_report.cancelled = true;
            m_report.message = refusal;
            SERIESSUMMARY summary;
            summary.rows = m_report.rows;
            summary.stopped = true;
            summary.message = refusal;
            m_observer.Finished(summary);
            return m_report;
        }
        // The condition counts rows found, not units served: failed reads and units without a row
        // do not bring the end closer. A table without rows ends at once.
        while (Found() < m_table.rows.size()) {
            m_observer.Step(RecordText(STEP_CHECK_WAITING).arg(Found()).arg(m_table.rows.size()));
            if (m_unitPort.WaitForUnit() == CSeriesPort::Wait::Cancelled) {
                m_report.cancelled = true;
                break;
            }
            // Once the last row is found the run ends here, without making the person unplug that
            // unit first.
            if (!ServeUnit() || Found() == m_table.rows.size())
                break;
            // Nothing was written, so no restart is to be expected.
            if (m_unitPort.WaitUntilGone(false) == CSeriesPort::Wait::Cancelled) {
                m_report.cancelled = true;
                break;
            }
        }
        // Turns 0-based indexes into the 1-based row numbers of the report.
        for (std::size_t i = 0; i < m_found.size(); ++i)
            if (!m_found[i])
                m_report.unseen.push_back(static_cast<int>(i) + 1);
        m_report.message = RecordText(MSG_CHECK_DONE)
                               .arg(m_report.units.size())
                               .arg(m_report.Count(CheckVerdict::Match))
                               .arg(m_report.Count(CheckVerdict::Differs))
                               .arg(m_report.Count(CheckVerdict::NoRow))
                               .arg(m_report.Count(CheckVerdict::Failed))
                               .arg(Found())
                               .arg(m_table.rows.size());
        SERIESSUMMARY summary;
        summary.rows = m_report.rows;
        summary.ok = m_report.Count(CheckVerdict::Match);
        // Whatever is not a match counts as failed here: differing units, units without a row and
        // failed reads. With 5 units, 3 of them matching, failed is 2.
        summary.failed = static_cast<int>(m_report.units.size()) - summary.ok;
        summary.cancelled = m_report.cancelled;
        summary.message = m_report.message;
        m_observer.Finished(summary);
        return m_report;
    }

private:
    std::size_t Found() const { return static_cast<std::size_t>(std::count(m_found.begin(), m_found.end(), true)); }

    // False when the run ends (a cancel during the read).
    bool ServeUnit()
    {
        m_observer.Step(RecordText(STEP_READING));
        CConfigImage unit;
        SERIESCHECKENTRY entry;
        // The entry keeps its default verdict, Failed, and row 0, so a failed read can be reported
        // as it stands. A cancel also makes the read fail; it ends the run and leaves no entry.
        if (!m_unitPort.Read(unit, entry.message)) {
            if (m_unitPort.Cancelled()) {
                m_report.cancelled = true;
                return false;
            }
            return Report(std::move(entry));
        }
        const QString sha = ImageSha256(unit);
        // Keyed by the whole image, so a unit whose configuration changed in between counts as a
        // new one. Returning true makes Run wait for this unit to go, and the report gets no
        // second entry.
        if (m_checked.count(sha)) {
            m_observer.Step(RecordText(MSG_ALREADY_CHECKED));
            return true;
        }
        m_checked.insert(sha);
        entry.unit = StationName(unit);
        std::optional<std::size_t> row;
        // Takes the first matching row, but moves on from a row already found to a matching one
        // not found yet. If rows 2 and 5 both match and row 2 is found, row 5 is taken; if both
        // are found, it stays with row 2.
        for (std::size_t i = 0; i < m_images.size(); ++i) {
            if (!SameValues(unit, m_images[i], m_options.match))
                continue;
            if (!row || (m_found[*row] && !m_found[i]))
                row = i;
        }
        if (!row) {
            entry.verdict = CheckVerdict::NoRow;
            return Report(std::move(entry));
        }
        // Set before the comparison: a unit that differs still uses up its row, so the run can end
        // without every row matching.
        m_found[*row] = true;
        entry.row = static_cast<int>(*row) + 1;
        entry.label = QString::fromStdString(m_table.rows[*row].label);
        // Works on a copy, because later units are still matched against the row's own image.
        // Giving the copy the unit's values for the kept parameters keeps those out of the
        // differences.
        CConfigImage wanted;
        wanted.data = m_images[*row].data;
        CopyParameters(wanted, unit, m_options.keep);
        entry.differences = DiffImagesWithoutStamps(unit, wanted);
        entry.verdict = entry.differences.None() ? CheckVerdict::Match : CheckVerdict::Differs;
        m_observer.RowState(*row, entry.verdict == CheckVerdict::Match ? SeriesRowState::Ok : SeriesRowState::Failed);
        return Report(std::move(entry));
    }

    // Hands the entry to the observer before it is moved into the report; after the move it must
    // not be read. Returns true so that ServeUnit can end with it and the run goes on.
    bool Report(SERIESCHECKENTRY entry)
    {
        m_observer.Step(CheckEntryText(entry));
        m_observer.UnitChecked(entry);
        m_report.units.push_back(std::move(entry));
        return true;
    }

    const SeriesTable& m_table;
    const SERIESCHECKOPTIONS& m_options;
    CSeriesObserver& m_observer;
    CSeriesPort m_unitPort;
    std::vector<CConfigImage> m_images;  // what each row would write, before the kept parameters
    // By row index; entries are set and never cleared, so Found() can only grow.
    std::vector<bool> m_found;
    std::set<QString> m_checked;         // the units read, by their image's SHA-256
    SERIESCHECKREPORT m_report;
};

// Collects units until the observer cancels or the table cannot be written. There is no target
// count, so a cancel is the normal end.
class CCaptureRunner {
public:
    CCaptureRunner(const SERIESCAPTUREOPTIONS& options, CSeriesObserver& observer)
        : m_options(options), m_observer(observer),
          m_unitPort(options.transfer, options.next, options.probeIntervalMs, observer)
    {
    }

    SERIESCAPTURESUMMARY Run()
    {
        // Setting stopped skips the loop below, yet the summary is still filled in and reported.
        if (QString refusal = m_unitPort.Claim(); !refusal.isEmpty()) {
            m_summary.stopped = true;
            m_summary.message = refusal;
        }
        while (!m_summary.stopped) {
            m_observer.Step(RecordText(STEP_CAPTURE_WAITING).arg(m_summary.captured));
            // ServeUnit runs only when a unit has greeted. Its false covers both a cancel and a
            // failed table write; the stopped flag tells them apart afterwards.
            if (m_unitPort.WaitForUnit() == CSeriesPort::Wait::Cancelled || !ServeUnit())
                break;
            if (m_unitPort.WaitUntilGone(false) == CSeriesPort::Wait::Cancelled)
                break;
        }
        m_summary.rows = static_cast<int>(m_images.size());
        // A stopped run keeps the message that says why.
        if (!m_summary.stopped)
            m_summary.message = RecordText(MSG_CAPTURE_DONE)
                                    .arg(m_summary.captured)
                                    .arg(m_summary.failed)
                                    .arg(QDir::toNativeSeparators(m_options.tablePath))
                                    .arg(m_summary.rows);
        SERIESSUMMARY summary;
        summary.rows = m_summary.rows;
        summary.ok = m_summary.captured;
        summary.failed = m_summary.failed;
        summary.stopped = m_summary.stopped;
        summary.message = m_summary.message;
        m_observer.Finished(summary);
        return m_summary;
    }

private:
    // False when the run ends: a cancel during the read, a table that cannot be written.
    bool ServeUnit()
    {
        m_observer.Step(RecordText(STEP_READING));
        CConfigImage unit;
        QString message;
        if (!m_unitPort.Read(unit, message)) {
            if (m_unitPort.Cancelled())
                return false;
            // No hash is stored for a failed read, so the same unit is read afresh when it is
            // plugged in again.
            ++m_summary.failed;
            m_observer.Step(RecordText(MSG_READ_FAILED).arg(message));
            return true;
        }
        const QString sha = ImageSha256(unit);
        if (const auto earlier = m_captured.find(sha); earlier != m_captured.end()) {
            m_observer.Step(RecordText(MSG_ALREADY_CAPTURED).arg(earlier->second));
            return true;
        }
        // Added before the save because the table text and its columns are built from m_images.
        m_images.push_back(unit.data);
        const std::string text = CaptureTableText(m_images, Columns());
        const FileResult saved = ReplaceFile(m_options.tablePath, QByteArray::fromStdString(text));
        if (!saved.ok) {
            // Takes the unsaved unit out again, so that the row count in the summary leaves it
            // out.
            m_images.pop_back();
            m_summary.stopped = true;
            m_summary.message = RecordText(MSG_TABLE_FAILED).arg(QDir::toNativeSeparators(m_options.tablePath), saved.message);
            return false;
        }
        // The size after the addition is the 1-based row: with two images held before, the new one
        // is row 3. It is noted under the hash only after the save, so "already captured" never
        // names a row that was not written.
        const int row = static_cast<int>(m_images.size());
        m_captured.emplace(sha, row);
        ++m_summary.captured;
        m_observer.Step(RecordText(STEP_CAPTURED).arg(row).arg(StationName(unit)));
        m_observer.UnitCaptured(row, StationName(unit));
        return true;
    }

    // Without fixed columns the set is worked out anew from all images, so a new unit can change
    // the columns of earlier rows too. That is why the file is replaced whole and not appended to.
    std::vector<std::int32_t> Columns() const { return m_options.columns.empty() ? CaptureColumns(m_images) : m_options.columns; }

    const SERIESCAPTUREOPTIONS& m_options;
    CSeriesObserver& m_observer;
    CSeriesPort m_unitPort;
    CaptureImages m_images;                 // the table's rows: the earlier ones, then this run's units
    std::map<QString, int> m_captured;      // this run's units by their image's SHA-256, with their rows
    SERIESCAPTURESUMMARY m_summary;
};

}  // namespace

int SERIESCHECKREPORT::Count(CheckVerdict verdict) const
{
    return static_cast<int>(std::count_if(units.begin(), units.end(), [&](const SERIESCHECKENTRY& e) { return e.verdict == verdict; }));
}

// The runner is a temporary: the port claim is taken on the calling thread and given up there when
// the runner is destroyed after Run.
SERIESCHECKREPORT RunSeriesCheck(const CConfigImage& base, const SeriesTable& table, const SERIESCHECKOPTIONS& options,
                                 CSeriesObserver& observer)
{
    return CCheckRunner(base, table, options, observer).Run();
}

// Failed leaves the switch and shares the final return, so a verdict without a case of its own
// would read as failed.
QString CheckVerdictText(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Match:
        return RecordText(VERDICT_MATCH);
    case CheckVerdict::Differs:
        return RecordText(VERDICT_DIFFERS);
    case CheckVerdict::NoRow:
        return RecordText(VERDICT_NO_ROW);
    case CheckVerdict::Failed:
        break;
    }
    return RecordText(VERDICT_FAILED);
}

// Not translated, so that the keys are the same in every language.
const char* CheckVerdictKey(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Match:
        return "match";
    case CheckVerdict::Differs:
        return "differs";
    case CheckVerdict::NoRow:
        return "no_row";
    case CheckVerdict::Failed:
        break;
    }
    return "failed";
}

// Failed is tested first because such an entry also has row 0 and would otherwise be shown with an
// empty unit name. simplified() brings a message of several lines onto one.
QString CheckEntryText(const SERIESCHECKENTRY& entry)
{
    if (entry.verdict == CheckVerdict::Failed)
        return RecordText(MSG_READ_FAILED).arg(entry.message.simplified());
    if (entry.row == 0)
        return RecordText(ENTRY_NO_ROW).arg(entry.unit, CheckVerdictText(entry.verdict));
    // One arg() call with all values replaces the placeholders in a single pass, so a "%2" inside
    // a unit name or label is not taken for a placeholder.
    return RecordText(ENTRY_ROW).arg(entry.unit, QString::number(entry.row), entry.label, CheckVerdictText(entry.verdict));
}

SERIESCAPTURESUMMARY RunSeriesCapture(const SERIESCAPTUREOPTIONS& options, CSeriesObserver& observer)
{
    return CCaptureRunner(options, observer).Run();
}
