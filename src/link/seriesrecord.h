#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "configimage.h"
#include "imagediff.h"
#include "seriesobserver.h"
#include "seriestable.h"
#include "unittransfer.h"

// A building's record: units served at a series' port one after the other,
// only read. A check compares each unit with the row of a series table that
// it belongs to; a capture writes the units into a table that a series takes
// back. Both are built on CSeriesPort, which has no write: nothing they do
// can put a write on the line.

enum class CheckVerdict {
    Match,    // "stimmt überein"
    Differs,  // "weicht ab"
    NoRow,    // "keine Zeile passt"
    Failed,   // the unit could not be read
};

struct SERIESCHECKOPTIONS {
    TRANSFEROPTIONS transfer;
    // The parameters whose values find a unit's row: the first row whose
    // image holds the unit's values in all of them (one not found yet before one found).
    std::vector<std::int32_t> match{SeriesStationParam};
    std::vector<std::int32_t> keep;  // as a series: each unit keeps these, so they do not count
    SeriesNext next = SeriesNext::Disconnect;
    int probeIntervalMs = 0;         // as SERIESOPTIONS
};

struct SERIESCHECKENTRY {
    QString unit;   // the unit's station name, as read
    int row = 0;    // 1-based among the table's rows; 0: no row passed
    QString label;  // the row's
    CheckVerdict verdict = CheckVerdict::Failed;
    // The unit's values -> what the row would write, without the stamps and
    // the kept parameters.
    ImageDifferences differences;
    QString message;  // the read's last line when it failed
};

struct SERIESCHECKREPORT {
    int rows = 0;
    std::vector<SERIESCHECKENTRY> units;  // in the order they came
    std::vector<int> unseen;              // rows (1-based) that no unit found
    bool cancelled = false;               // ended before every row was found
    int Count(CheckVerdict verdict) const;
    // Exit status 0: every unit read matches its row (at least one unit).
    bool AllMatch() const { return !units.empty() && Count(CheckVerdict::Match) == static_cast<int>(units.size()); }
    QString message;  // the run's last line
};

// Serves units until each row has been found or the observer cancels (the
// usual end when a building has fewer units at hand). The table must have
// been loaded against base without error. Observer: Step, the transfer's
// reports, UnitChecked per unit, RowState (Ok for a match, Failed
// otherwise) and Finished once, with ok = matches and failed = the others.
SERIESCHECKREPORT RunSeriesCheck(const CConfigImage& base, const SeriesTable& table, const SERIESCHECKOPTIONS& options,
                                 CSeriesObserver& observer);

// "Gerät „HAUS 7“: Zeile 3 (Haus 7): stimmt überein" and the like, in the user's language.
QString CheckEntryText(const SERIESCHECKENTRY& entry);
// The verdict's words in the user's language ("stimmt überein").
QString CheckVerdictText(CheckVerdict verdict);
// The verdict's key in the JSON and TSV report (match, differs, no_row, failed).
const char* CheckVerdictKey(CheckVerdict verdict);

struct SERIESCAPTUREOPTIONS {
    TRANSFEROPTIONS transfer;
    QString tablePath;                  // a new file, rewritten whole (atomically) after each unit
    std::vector<std::int32_t> columns;  // empty: CaptureColumns of every unit so far
    SeriesNext next = SeriesNext::Disconnect;
    int probeIntervalMs = 0;
};

struct SERIESCAPTURESUMMARY {
    int captured = 0;  // units added in this run
    int failed = 0;    // units that could not be read
    int rows = 0;      // in the table now
    bool stopped = false;  // the table could not be written
    QString message;
};

// Serves units until the observer cancels: reads each, tells one read
// already (by its image, as a series does) and leaves it out, and writes the
// table with the new row before the next unit. Observer: Step, the
// transfer's reports, UnitCaptured, Finished once.
SERIESCAPTURESUMMARY RunSeriesCapture(const SERIESCAPTUREOPTIONS& options, CSeriesObserver& observer);
