#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configimage.h"
#include "modeltext.h"

// The table of a series: one configuration for many units, one CSV row per
// unit. UTF-8 (a byte-order mark allowed), CRLF or LF, quoting as RFC 4180,
// ';' or ',' as the separator (the first one in the header line). The header
// names one parameter per column by its id, its description as the text form
// writes it, or both ("29 Stationsname"); an optional first column "Gerät"
// labels the rows. A cell holds a value as the text form writes it; an empty
// cell keeps the base's value.

// The scope the table's messages are marked with.
inline constexpr const char* SeriesTableScope = "SeriesTable";

inline constexpr const char* SERIES_DEVICE_COLUMN = "Gerät";
inline constexpr std::size_t SERIES_MAX_BYTES = 1024 * 1024;
inline constexpr std::size_t SERIES_MAX_ROWS = 10000;
// The station name: a row's label when the table has no "Gerät" column.
inline constexpr std::int32_t SeriesStationParam = 29;

struct SeriesColumn {
    std::int32_t id = 0;
    std::string header;  // as written, trimmed
};

struct SeriesRow {
    int line = 0;                    // of the file, 1-based; the header is line 1 (or more)
    std::string label;               // the "Gerät" cell, else the station name, else "Zeile N"
    std::vector<std::string> cells;  // one per column, as unquoted from the CSV
};

struct SeriesTable {
    char separator = ';';
    bool deviceColumn = false;
    std::vector<SeriesColumn> columns;  // the parameter columns, without "Gerät"
    std::vector<SeriesRow> rows;
};

// Something about one line (and a column, when it concerns one).
struct SeriesProblem {
    int line = 0;        // 0: the whole file
    std::string column;  // the column's header; empty when the problem is the line's
    int columnNumber = 0;  // 1-based, for a column whose header is empty
    ModelText reason;    // in SeriesTableScope or ConfigTextScope
};

struct SeriesTableLoad {
    SeriesTable table;
    std::optional<SeriesProblem> error;  // the first one; the table is not to be used then
    std::vector<SeriesProblem> warnings;
    bool ok() const { return !error.has_value(); }
};

// Parses the CSV and checks it whole against base: every cell parsed, every
// row built into an image (SeriesRowImage) and checked as a write checks it.
// Rows with the same station name are a warning.
SeriesTableLoad LoadSeriesTable(std::string_view csv, const CConfigImage& base);

// The row's image: base with the row's cells applied; the first refused cell
// otherwise (image is then unusable).
std::optional<SeriesProblem> SeriesRowImage(const SeriesTable& table, std::size_t row, const CConfigImage& base,
                                            CConfigImage& image);

// The parameters of ids copied from source into image, as stored (bytes or bits).
void CopyParameters(CConfigImage& image, const CConfigImage& source, const std::vector<std::int32_t>& ids);

// A capture writes the table that a series takes back as it is: the header
// "ID Beschreibung" per column, one row per unit with every column's value as
// the text form writes it, so that base + row gives the unit's values in
// those columns whatever the base.

// Whether a capture may list id: one the text form names, but neither the
// PIN (a table travels by mail and spreadsheet) nor the date and time stamps
// (every write sets its own).
bool IsCaptureColumn(std::int32_t id);

// The columns of a capture that names none: every parameter it may list that
// some image holds with another value than a new configuration, in table order.
// The images of a capture, each a configuration's bytes.
using CaptureImages = std::vector<std::vector<std::uint8_t>>;
std::vector<std::int32_t> CaptureColumns(const CaptureImages& images);

// The table of images under columns: UTF-8 with a byte-order mark (which
// spreadsheets need to read it as UTF-8), ';' separated, CRLF line ends.
std::string CaptureTableText(const CaptureImages& images, const std::vector<std::int32_t>& columns);

// "Zeile N, Spalte „X“: GRUND", "Zeile N: GRUND" or the reason alone; the
// reason filled in German (a window translates the parts itself).
ModelText SeriesProblemMessage(const SeriesProblem& problem);

// The records of a CSV text (RFC 4180, CRLF, LF or CR line ends; no
// byte-order mark) with each record's first line; empty lines are skipped.
// problem tells the first place that is no CSV, and the records end there.
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};
std::vector<CsvRecord> ReadCsvRecords(std::string_view text, char separator, std::optional<SeriesProblem>& problem);

// A field as a CSV writer quotes it: in quotes, with quotes doubled, when it
// holds the separator, a quote or a line end; as it is otherwise. A text that
// a spreadsheet would take for a formula (one starting with = + - @, a tab or
// a carriage return) gets a leading ' and the quotes, so that it shows as
// text; so does one that starts with ' before such a character, which keeps
// the prefix unambiguous.
std::string CsvField(std::string_view text, char separator);

// The text a field that CsvField wrote holds, once ReadCsvRecords has unquoted it.
std::string CsvFieldText(std::string_view field);
