#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

#include "configimage.h"
#include "safefile.h"
#include "seriesobserver.h"
#include "seriestable.h"
#include "unittransfer.h"

// Series programming: one base configuration, one table row per unit, unit
// after unit on one port, or on several ports at once (one lane each, on a
// thread of its own; each lane takes the next row no lane holds). For each row: wait for a unit to greet, read it,
// take a backup (the write's backup store), skip a unit this series has
// written already, build the row's image (base, the row's cells, the kept
// parameters from the unit), write it with the date and time stamps, verify
// it across the restart, log the row, then wait until the unit is gone.
// No windows and no signals: the command line runs it on its own thread, a
// window on the transfer worker thread with an observer that forwards.

struct SERIESOPTIONS {
    // port: one device or "COM n" (the caller resolves a search first); timing,
    // fast and trace as for every transfer.
    TRANSFEROPTIONS transfer;
    // Several ports: one lane each, all with transfer's other options;
    // empty: transfer.port alone.
    QStringList ports;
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
inline constexpr const char* SERIES_LOG_HEADER = "Zeile;Gerät;Beginn;Ende;Ergebnis;Meldung;Sicherung;SHA-256;Schnittstelle";

// A table problem in the user's language: "Zeile N, Spalte „X“: GRUND".
QString SeriesProblemText(const SeriesProblem& problem);
