#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

#include "configimage.h"
#include "safefile.h"
#include "seriestable.h"
#include "unittransfer.h"

// Series programming: one base configuration, one table row per unit, unit
// after unit on one port. For each row: wait for a unit to greet, read it,
// take a backup (the write's backup store), skip a unit this series has
// written already, build the row's image (base, the row's cells, the kept
// parameters from the unit), write it with the date and time stamps, verify
// it across the restart, log the row, then wait until the unit is gone.
// No windows and no signals: the command line runs it on its own thread, a
// window on the transfer worker thread with an observer that forwards.

// Where a row stands; a window shows it per row.
enum class SeriesRowState {
    Pending,    // not reached yet
    Waiting,    // for a unit to greet
    Reading,
    Writing,
    Verifying,
    Ok,
    Failed,
    Cancelled,
    Skipped,    // logged ok by an earlier run (resume)
};

// How the next unit is told apart from the one just done.
enum class SeriesNext {
    Disconnect,  // the port vanishes, or the unit stops greeting after it was back from its restart
    Confirm,     // the person confirms (Enter, the window's "Nächstes Gerät")
};

struct SERIESOPTIONS {
    // port: one device or "COM n" (the caller resolves a search first); timing,
    // fast and trace as for every transfer.
    TRANSFEROPTIONS transfer;
    bool verify = true;
    QString backupFolder;           // empty: BackupFolderFromSettings()
    QString logPath;                // required; SeriesLogPath(table) by default
    bool resume = false;            // skip the rows the log has as ok
    std::vector<std::int32_t> keep; // ids whose values each unit keeps
    SeriesNext next = SeriesNext::Disconnect;
    // Between two greeting probes while waiting (a probe itself lasts the
    // timing's openPause); 0: the unit's own once a second.
    int probeIntervalMs = 0;
};

// One line of the log, one per row attempted.
enum class SeriesResult { Ok, Failed, Cancelled };
struct SERIESLOGENTRY {
    int row = 0;            // 1-based among the table's rows ("Zeile")
    QString label;          // "Gerät"
    QDateTime begin;
    QDateTime end;
    SeriesResult result = SeriesResult::Failed;
    QString message;        // one line
    QString backup;         // the backup's path; empty when none was taken
    QString sha256;         // of the image written (hex); empty when nothing was written
};

struct SERIESSUMMARY {
    int rows = 0;        // in the table
    int ok = 0;          // written in this run
    int skipped = 0;     // logged ok earlier (resume)
    int failed = 0;
    bool cancelled = false;
    bool stopped = false;  // ended before the first unit (the log, the backup folder)
    QString message;       // the run's last line for the user
    bool Success() const { return !cancelled && !stopped && failed == 0 && ok + skipped == rows; }
};

struct SERIESCHECKENTRY;

// What a run reports, on the run's own thread and in order; Finished comes
// exactly once, last. CancelRequested and NextConfirmed are polled often
// (at least every PAUSE_SLICE_MS while waiting) and must be cheap and
// thread-safe. Every method has a harmless default.
class CSeriesObserver {
public:
    virtual ~CSeriesObserver();
    // One line per step ("Warten auf das nächste Gerät: Zeile 3 von 12 (Haus 7) …").
    virtual void Step(const QString& text);
    // row is the index into the table's rows.
    virtual void RowState(std::size_t row, SeriesRowState state);
    // The transfer under way, as CTransferObserver reports it.
    virtual void TransferStatus(const QString& text);
    virtual void SetRange(int low, int high);
    virtual void SetPosition(int position);
    virtual void SetCancellable(bool cancellable);
    virtual void CancelDeclined(const QString& text);
    // The line just appended to the log (and flushed to the disk).
    virtual void RowLogged(std::size_t row, const SERIESLOGENTRY& entry);
    // Something the person should know that does not stop the run (the
    // log's last line cut short); a Step unless overridden.
    virtual void Warning(const QString& text);
    virtual bool CancelRequested();
    // SeriesNext::Confirm: true once the person has confirmed that the next
    // unit is connected; the confirmation is used up by returning true.
    virtual bool NextConfirmed();
    virtual void Finished(const SERIESSUMMARY& summary);
    // A check's verdict on the unit just read (RunSeriesCheck).
    virtual void UnitChecked(const SERIESCHECKENTRY& entry);
    // A capture's new row (1-based) and the unit's station name (RunSeriesCapture).
    virtual void UnitCaptured(int row, const QString& station);
};

// Runs the whole series, blocking (minutes per unit at the unit's timing).
// The table must have been loaded against base (LoadSeriesTable) without
// error. The log is checked (opened for appending) before the first unit;
// each row's line is appended and synced to the disk before the next unit.
// A failed row is logged and the run goes on once its unit is gone; a cancel
// ends the run after the step under way (a transfer is cancelled as a single
// transfer is) and logs the row as "abgebrochen".
SERIESSUMMARY RunSeries(const CConfigImage& base, const SeriesTable& table, const SERIESOPTIONS& options,
                        CSeriesObserver& observer);

// TABELLE.csv -> TABELLE.log.csv beside it.
QString SeriesLogPath(const QString& tablePath);

// What an existing log holds, as a run finds it before its first entry.
struct SERIESDONE {
    QString label;
    QString sha256;
};
struct SERIESLOG {
    // The rows logged as ok, by row number, with the label and the image's
    // SHA-256. A line that is not one of the log's is ignored.
    std::map<int, SERIESDONE> done;
    bool empty = true;      // no whole line yet: the header is still to come
    // The last line has no line end (what a write cut short by a lost battery
    // leaves); it counts as nothing.
    bool cutShort = false;
    // To append before the next entry, so that the entry starts on a line of
    // its own and the cut line never reads as a whole one.
    QByteArray mend;
};
// A missing log is empty; the message is the reason alone.
FileResult ReadSeriesLog(const QString& logPath, SERIESLOG& log);

// The log's header line, without the line end.
inline constexpr const char* SERIES_LOG_HEADER = "Zeile;Gerät;Beginn;Ende;Ergebnis;Meldung;Sicherung;SHA-256";

// A table problem in the user's language: "Zeile N, Spalte „X“: GRUND".
QString SeriesProblemText(const SeriesProblem& problem);
