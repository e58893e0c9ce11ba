#pragma once

#include <QDateTime>
#include <QString>

#include <cstddef>

// What every run over a building shares, below the port that serves its
// units and the runs built on it (series, check, capture): where a row
// stands, how the next unit is told apart, a row's log line, the summary, and
// the observer that a run reports to.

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
    QString port;           // the lane's port ("Schnittstelle"); empty in logs from before it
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

// What a run reports, in order; Finished comes exactly once, last. With
// several ports the lanes report from their own threads, but never two at
// once: each report (or group of reports) of a lane comes after Lane() named
// that lane, all under one lock, so the methods need no locking of their own
// but must not block. CancelRequested and NextConfirmed are polled often
// (at least every PAUSE_SLICE_MS while waiting) and must be cheap and
// thread-safe. Every method has a harmless default.
class CSeriesObserver {
public:
    virtual ~CSeriesObserver();
    // The reports that follow, up to the next Lane, are this lane's (lane:
    // the index into the ports, 0 with one port; port: its name).
    virtual void Lane(std::size_t lane, const QString& port);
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
    // SeriesNext::Disconnect, while waiting for the unit just served to go:
    // true once the person has said that the unit at the port is the next
    // one (Enter, the window's button); used up by returning true.
    virtual bool TakeUnitNow();
    virtual void Finished(const SERIESSUMMARY& summary);
    // A check's verdict on the unit just read (RunSeriesCheck).
    virtual void UnitChecked(const SERIESCHECKENTRY& entry);
    // A capture's new row (1-based) and the unit's station name (RunSeriesCapture).
    virtual void UnitCaptured(int row, const QString& station);
};
