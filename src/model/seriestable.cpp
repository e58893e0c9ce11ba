/*
 * Turns CSV text into one configuration image per row, and images back into CSV text. Loading
 * splits the text into records, takes the first non-empty one as the header and the later ones as
 * rows, then builds every row's image on the base in a second pass and checks it. The first error
 * ends loading, while repeated station names only add warnings. The way back picks the parameters
 * that differ from a new image and writes each value in the text form. Both directions share the
 * quoting rules, so the formula prefix added when writing is taken off again after the fields are
 * unquoted.
 */
#include "seriestable.h"

#include <algorithm>
#include <map>

#include "imagediff.h"
#include "imagecheck.h"
#include "textutil.h"
#include "trnoop.h"
#include "valuecodec.h"
#include "valuetext.h"

namespace {

// Callers mark format with the same scope that is stored here, so that the stored text and its
// translation entry agree. The arguments stay separate from the format until a message is filled.
ModelText Reason(const char* format, std::vector<std::string> args = {})
{
    return {SeriesTableScope, format, std::move(args)};
}

SeriesProblem LineProblem(int line, ModelText reason) { return {line, {}, 0, std::move(reason)}; }

std::string Trimmed(std::string_view s) { return std::string(Trim(s)); }

// Whether text starts as a spreadsheet's formula does, after at least prefixes leading 's.
bool FormulaLike(std::string_view text, std::size_t prefixes)
{
    // Counting the leading ' characters lets one test serve both directions: with prefixes 0 both
    // =1 and '=1 match, with prefixes 1 only '=1 does. A text that is empty or holds nothing but '
    // has no deciding character and never matches.
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string_view::npos && first >= prefixes && std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

using Record = CsvRecord;

// RFC 4180 records; a quoted field may span lines. Line ends are CRLF, LF or a lone CR.
class CCsvReader {
public:
    // The text is only viewed, so the caller must keep it alive as long as the reader is used.
    CCsvReader(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    // False at the end; problem is set when the text is no CSV there.
    bool Next(Record& record, std::optional<SeriesProblem>& problem)
    {
        // A line end at the very end of the text yields no further record, because the record
        // before it has already moved past it. A separator at the end does yield a last empty
        // field, since the loop below pushes the field it was about to fill.
        if (m_pos >= m_text.size())
            return false;
        record = {m_line, {}};
        std::string field;
        bool quoted = false;     // the field began with a quote
        bool closed = false;     // and its closing quote has come
        for (;;) {
            if (m_pos >= m_text.size()) {
                // The result is true here although the record is incomplete, so callers must look
                // at problem before they use the record. The line given is the one where the
                // record began, not the end of the text.
                if (quoted && !closed) {
                    problem = LineProblem(record.line, Reason(QT_TRANSLATE_NOOP("SeriesTable", "das schließende Anführungszeichen fehlt")));
                    return true;
                }
                record.fields.push_back(std::move(field));
                return true;
            }
            const char c = m_text[m_pos];
            if (quoted && !closed) {
                ++m_pos;
                if (c == '"') {
                    // Inside quotes a doubled quote stands for one character and a single one
                    // closes the field: "a""b" gives a"b.
                    if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                        field.push_back('"');
                        ++m_pos;
                    } else {
                        closed = true;
                    }
                    continue;
                }
                // A CRLF inside quotes counts as one line: the CR is passed over here when an LF
                // follows, and the LF is counted on the next turn. Both characters stay in the
                // field.
                if (c == '\n' || (c == '\r' && (m_pos >= m_text.size() || m_text[m_pos] != '\n')))
                    ++m_line;
                field.push_back(c);
                continue;
            }
            if (c == m_separator) {
                ++m_pos;
                record.fields.push_back(std::move(field));
                field.clear();
                quoted = closed = false;
                continue;
            }
            if (c == '\r' || c == '\n') {
                ++m_pos;
                // Taking the LF together with its CR keeps a CRLF from producing an extra empty
                // record.
                if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
                    ++m_pos;
                ++m_line;
                record.fields.push_back(std::move(field));
                return true;
            }
            // Blanks between the closing quote and the separator are dropped. The separator is
            // tested earlier, so it still ends the field even if it is a tab.
            if (closed && IsBlank(c)) {
                ++m_pos;
                continue;
            }
            if (closed) {
                problem = LineProblem(record.line, Reason(QT_TRANSLATE_NOOP("SeriesTable", "Zeichen nach dem schließenden Anführungszeichen einer Zelle")));
                return true;
            }
            if (c == '"') {
                // Blanks before an opening quote are allowed and then thrown away, so that a cell
                // written as blank, quote, a, quote holds just a. Anything else before the quote
                // is refused rather than guessed at.
                if (!field.empty() && !std::all_of(field.begin(), field.end(), IsBlank)) {
                    problem = LineProblem(record.line, Reason(QT_TRANSLATE_NOOP(
                        "SeriesTable", "Anführungszeichen mitten in einer Zelle (die ganze Zelle in Anführungszeichen setzen, darin jedes \" verdoppeln)")));
                    return true;
                }
                field.clear();
                quoted = true;
                ++m_pos;
                continue;
            }
            field.push_back(c);
            ++m_pos;
        }
    }

private:
    std::string_view m_text;
    char m_separator;
    std::size_t m_pos = 0;
    int m_line = 1;
};

// The first ';' or ',' outside quotes in the header line; ';' when there is none.
char SeparatorOf(std::string_view text)
{
    // A doubled quote flips this twice and so leaves it as it was, which is enough to skip
    // separators inside quoted headers without unquoting them.
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == ';' || c == ','))
            return c;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
    }
    return ';';
}

// Only a record with a single blank field counts as empty. A line such as ;; has three fields and
// remains a row, one that takes every value from the base.
bool IsEmptyRecord(const Record& record) { return record.fields.size() == 1 && Trimmed(record.fields[0]).empty(); }

// The parameter a header names: "29", "Stationsname" or "29 Stationsname".
std::optional<SeriesProblem> ColumnParam(const std::string& header, int line, int number, std::int32_t& id)
{
    const auto problem = [&](ModelText reason) { return SeriesProblem{line, header, number, std::move(reason)}; };
    if (header.empty())
        return problem(Reason(QT_TRANSLATE_NOOP("SeriesTable", "die Überschrift fehlt")));
    std::size_t digits = 0;
    while (digits < header.size() && header[digits] >= '0' && header[digits] <= '9')
        ++digits;
    // Digits count as an ID only when a blank or the end follows. A header such as 3x is therefore
    // looked up as a description instead.
    if (digits > 0 && (digits == header.size() || IsBlank(header[digits]))) {
        // Nine digits give at most 999999999, which fits the 32-bit ID, so the cast below cannot
        // wrap. Longer numbers are reported as unknown IDs.
        const std::optional<std::uint64_t> number = digits <= 9 ? ParseWholeNumber(header.substr(0, digits)) : std::nullopt;
        const PARAMDEF* row = number ? ConfigTextParam(static_cast<std::int32_t>(*number)) : nullptr;
        if (!row)
            return problem(Reason(QT_TRANSLATE_NOOP("SeriesTable", "unbekannte ID %1"), {header.substr(0, digits)}));
        const std::string name = Trimmed(std::string_view(header).substr(digits));
        // The ID alone is enough, but a description written beside it must belong to that ID,
        // which catches a column whose number or name was changed alone.
        if (!name.empty() && !IsConfigTextDescription(*row, name))
            return problem(Reason(QT_TRANSLATE_NOOP("SeriesTable", "unbekannte Beschreibung für ID %1 (erwartet \"%2\")"),
                                  {std::to_string(row->id), row->description ? row->description : ""}));
        id = row->id;
        return std::nullopt;
    }
    std::vector<std::int32_t> found;
    // Comparing the address keeps only the row that an ID lookup leads to, so an ID is never found
    // twice. Parameters that the text form does not name give null and drop out too.
    for (const PARAMDEF& row : ParamTable)
        if (ConfigTextParam(row.id) == &row && IsConfigTextDescription(row, header))
            found.push_back(row.id);
    if (found.empty())
        return problem(Reason(QT_TRANSLATE_NOOP("SeriesTable", "unbekannter Parameter (erwartet eine ID, eine Beschreibung wie in der Textform oder beides)")));
    if (found.size() > 1) {
        std::string ids;
        for (std::int32_t each : found)
            ids += (ids.empty() ? "" : ", ") + std::to_string(each);
        return problem(Reason(QT_TRANSLATE_NOOP("SeriesTable", "die Beschreibung passt auf mehrere Parameter (IDs %1); bitte die ID voranstellen"), {ids}));
    }
    id = found.front();
    return std::nullopt;
}

// Fills table.columns from left to right. The device column is only flagged and gets no entry, so
// a column's index matches the index of its cell once LoadSeriesTable has taken the label off. On
// a problem the columns read so far remain in table.
std::optional<SeriesProblem> ReadHeader(const Record& record, SeriesTable& table)
{
    std::map<std::int32_t, std::string> seen;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string header = Trimmed(record.fields[i]);
        const int number = static_cast<int>(i) + 1;
        if (header == SERIES_DEVICE_COLUMN) {
            // LoadSeriesTable takes the label from the first field, so the device column cannot
            // stand anywhere else.
            if (i != 0)
                return SeriesProblem{record.line, header, number,
                                     Reason(QT_TRANSLATE_NOOP("SeriesTable", "die Spalte „Gerät“ muss die erste sein"))};
            table.deviceColumn = true;
            continue;
        }
        std::int32_t id = 0;
        if (auto problem = ColumnParam(header, record.line, number, id))
            return problem;
        // The ID is the key, so 29 and 29 Stationsname collide although their headers differ.
        // emplace leaves the earlier entry in place, which gives the message the header of the
        // first column.
        const auto [earlier, fresh] = seen.emplace(id, header);
        if (!fresh)
            return SeriesProblem{record.line, header, number,
                                 Reason(QT_TRANSLATE_NOOP("SeriesTable", "ID %1 steht schon in der Spalte „%2“"),
                                        {std::to_string(id), earlier->second})};
        table.columns.push_back({id, header});
    }
    if (table.columns.empty())
        return LineProblem(record.line, Reason(QT_TRANSLATE_NOOP("SeriesTable", "die Kopfzeile nennt keinen Parameter")));
    return std::nullopt;
}

std::string StationOf(const CConfigImage& image)
{
    // The name is read from the finished image, so a row without a station cell gets the base's
    // name. It is converted because labels and messages are UTF-8.
    std::string text;
    image.GetValueText(SeriesStationParam, text);
    return Trimmed(Latin1ToUtf8(text));
}

}  // namespace

std::optional<SeriesProblem> SeriesRowImage(const SeriesTable& table, std::size_t row, const CConfigImage& base,
                                            CConfigImage& image)
{
    // Starting from a full copy of the base lets the caller reuse one image for many rows, as
    // nothing of the previous row survives.
    image.data = base.data;
    const SeriesRow& r = table.rows.at(row);
    for (std::size_t c = 0; c < table.columns.size() && c < r.cells.size(); ++c) {
        // A blank cell means that the base's value stays. A cell holding two quote characters is
        // not blank and is parsed as an empty text.
        if (Trimmed(r.cells[c]).empty())
            continue;
        // The number is 1-based and counts the file's columns: the first parameter (c = 0) is
        // column 1, or column 2 when the device column stands before it.
        if (auto reason = ApplyConfigTextValue(image, table.columns[c].id, r.cells[c]))
            return SeriesProblem{r.line, table.columns[c].header, static_cast<int>(c) + (table.deviceColumn ? 2 : 1),
                                 std::move(*reason)};
    }
    return std::nullopt;
}

void CopyParameters(CConfigImage& image, const CConfigImage& source, const std::vector<std::int32_t>& ids)
{
    for (std::int32_t id : ids) {
        const int index = CConfigImage::FindParam(id);
        // IDs that the parameter table does not know are skipped without a message.
        if (index < 0)
            continue;
        const PARAMDEF& row = ParamTable[index];
        // For a bit field size counts bits, not bytes, so copying size bytes would take the wrong
        // range. These kinds go through their value, while the others are copied byte for byte,
        // which also keeps bytes that their text form would have to write raw.
        if (IsBitKind(row.kind) || row.kind == PT_DECIMAL) {
            std::int32_t value = 0;
            source.GetValue(id, value);
            image.SetValue(id, value);
        } else {
            const auto from = source.data.begin() + row.offset;
            std::copy(from, from + row.size, image.data.begin() + row.offset);
        }
    }
}

SeriesTableLoad LoadSeriesTable(std::string_view csv, const CConfigImage& base)
{
    SeriesTableLoad result;
    // Returns a copy of result with the error set. The table may be partly filled by then, so
    // callers have to check ok() first.
    const auto fail = [&](SeriesProblem problem) {
        result.error = std::move(problem);
        return result;
    };
    // Checked before any scan of the text, so an oversized input costs nothing further.
    if (csv.size() > SERIES_MAX_BYTES)
        return fail(LineProblem(0, Reason(QT_TRANSLATE_NOOP("SeriesTable", "Die Tabelle ist zu groß: höchstens 1 MB und 10.000 Zeilen."))));
    // Left in place, the mark would become part of the first header, and neither an ID nor the
    // device column would be recognised there.
    if (csv.substr(0, 3) == "\xef\xbb\xbf")
        csv.remove_prefix(3);
    if (csv.find('\0') != std::string_view::npos)
        return fail(LineProblem(0, Reason(QT_TRANSLATE_NOOP("SeriesTable", "Die Datei ist keine CSV-Tabelle (sie enthält Nullbytes)."))));
    if (!IsValidUtf8(csv)) {
        int line = 1;
        // Finds the first bad line for the message. Testing line by line is sound because an LF
        // byte is never part of a longer UTF-8 character, so a character cut off by a line end is
        // invalid in both views. min turns a missing LF into the end of the text.
        for (std::size_t pos = 0; pos < csv.size(); ++line) {
            const std::size_t end = std::min(csv.find('\n', pos), csv.size());
            if (!IsValidUtf8(csv.substr(pos, end - pos)))
                break;
            pos = end + 1;
        }
        return fail(LineProblem(line, Reason(QT_TRANSLATE_NOOP("SeriesTable", "kein gültiges UTF-8 (die Tabelle bitte als UTF-8 speichern)"))));
    }

    SeriesTable& table = result.table;
    table.separator = SeparatorOf(csv);
    CCsvReader reader(csv, table.separator);
    Record record;
    std::optional<SeriesProblem> problem;
    bool header = false;
    while (reader.Next(record, problem)) {
        // Next returns true together with a problem, so this test has to come before the record is
        // used.
        if (problem)
            return fail(std::move(*problem));
        if (IsEmptyRecord(record))
            continue;
        if (!header) {
            if (auto bad = ReadHeader(record, table))
                return fail(std::move(*bad));
            header = true;
            continue;
        }
        const std::size_t width = table.columns.size() + (table.deviceColumn ? 1 : 0);
        if (record.fields.size() > width)
            return fail(LineProblem(record.line, Reason(QT_TRANSLATE_NOOP("SeriesTable", "%1 Zellen, aber die Kopfzeile hat nur %2 Spalten"),
                                                        {std::to_string(record.fields.size()), std::to_string(width)})));
        // Only stored rows count, not empty lines or the header: row 10,000 is accepted and the
        // next one fails.
        if (table.rows.size() == SERIES_MAX_ROWS)
            return fail(LineProblem(0, Reason(QT_TRANSLATE_NOOP("SeriesTable", "Die Tabelle ist zu groß: höchstens 1 MB und 10.000 Zeilen."))));
        // Cells missing at the end of a row are empty: they keep the base's values.
        record.fields.resize(width);
        // A value that looks like a formula ("- 12 dB") carries the ' a spreadsheet-safe writer gives it.
        for (std::string& field : record.fields)
            field = CsvFieldText(field);
        SeriesRow row;
        row.line = record.line;
        // The label is taken off so that cells[c] belongs to columns[c].
        if (table.deviceColumn) {
            row.label = Trimmed(record.fields.front());
            record.fields.erase(record.fields.begin());
        }
        row.cells = std::move(record.fields);
        table.rows.push_back(std::move(row));
    }
    if (!header)
        return fail(LineProblem(0, Reason(QT_TRANSLATE_NOOP("SeriesTable", "Die Tabelle ist leer."))));
    if (table.rows.empty())
        return fail(LineProblem(0, Reason(QT_TRANSLATE_NOOP("SeriesTable", "Die Tabelle hat keine Zeile unter der Kopfzeile."))));

    // Values are applied only after the whole text has been read. A malformed record far down is
    // therefore reported before a refused value in an earlier row.
    std::map<std::string, int> stations;
    CConfigImage image;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        SeriesRow& row = table.rows[i];
        if (auto bad = SeriesRowImage(table, i, base, image))
            return fail(std::move(*bad));
        // Only the first doubt is reported, and without a column, since it concerns the finished
        // image rather than one cell.
        const std::vector<ModelText> doubts = ConfigurationDoubtTexts(image);
        if (!doubts.empty())
            return fail(LineProblem(row.line, doubts.front()));
        const std::string station = StationOf(image);
        // The label falls back to the station name, which may come from the base, and then to the
        // line number, so no row is left without one.
        if (row.label.empty())
            row.label = station;
        if (row.label.empty())
            row.label = FillPlaceholders(QT_TRANSLATE_NOOP("SeriesTable", "Zeile %1"), {std::to_string(row.line)});
        if (station.empty())
            continue;
        const auto [earlier, fresh] = stations.emplace(station, row.line);
        if (!fresh)
            result.warnings.push_back(LineProblem(
                row.line, Reason(QT_TRANSLATE_NOOP("SeriesTable", "derselbe Stationsname „%1“ wie in Zeile %2"),
                                 {station, std::to_string(earlier->second)})));
    }
    return result;
}

std::vector<CsvRecord> ReadCsvRecords(std::string_view text, char separator, std::optional<SeriesProblem>& problem)
{
    std::vector<CsvRecord> records;
    CCsvReader reader(text, separator);
    CsvRecord record;
    // The reader sets problem but never clears it, so callers must pass it empty; otherwise the
    // loop stops after the first record and returns nothing. The record that met the problem is
    // not kept.
    while (reader.Next(record, problem) && !problem)
        if (!IsEmptyRecord(record))
            records.push_back(std::move(record));
    return records;
}

std::string CsvField(std::string_view text, char separator)
{
    const bool formula = FormulaLike(text, 0);
    // A formula-like text is quoted even when it holds no special character, because the prefix
    // below is added together with the opening quote.
    if (!formula && text.find_first_of(std::string{'"', '\r', '\n', separator}) == std::string_view::npos)
        return std::string(text);
    // The text -12 becomes "'-12" and '=x becomes "''=x". Adding a second ' in the latter case
    // lets CsvFieldText take off exactly one and return the original.
    std::string out = formula ? "\"'" : "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string CsvFieldText(std::string_view field)
{
    // Removes one ' and only before a formula character: '-12 gives -12, ''=x gives '=x, while
    // 'abc and a bare -12 stay as they are.
    if (FormulaLike(field, 1))
        field.remove_prefix(1);
    return std::string(field);
}

ModelText SeriesProblemMessage(const SeriesProblem& problem)
{
    const std::string reason = problem.reason.German();
    // The reason is returned as it is, with its own scope and arguments. The forms below embed its
    // German text as an argument instead.
    if (problem.line == 0)
        return problem.reason;
    if (problem.column.empty() && problem.columnNumber == 0)
        return Reason(QT_TRANSLATE_NOOP("SeriesTable", "Zeile %1: %2"), {std::to_string(problem.line), reason});
    // A column with an empty header can only be named by its number, so this case has to come
    // before the one that quotes the header.
    if (problem.column.empty())
        return Reason(QT_TRANSLATE_NOOP("SeriesTable", "Zeile %1, Spalte %2: %3"),
                      {std::to_string(problem.line), std::to_string(problem.columnNumber), reason});
    return Reason(QT_TRANSLATE_NOOP("SeriesTable", "Zeile %1, Spalte „%2“: %3"), {std::to_string(problem.line), problem.column, reason});
}

bool IsCaptureColumn(std::int32_t id)
{
    return ConfigTextParam(id) && id != PinParamId && id != STAMP_DATE_PARAM && id != STAMP_TIME_PARAM;
}

std::vector<std::int32_t> CaptureColumns(const CaptureImages& images)
{
    // A default-constructed image is the yardstick for what counts as a changed value.
    const CConfigImage fresh;
    CConfigImage image;
    // One flag per table row gives each ID once and in table order, however many images differ in
    // it. Without images no flag is set and the list is empty.
    std::vector<bool> differs(ParamTableRows, false);
    for (const std::vector<std::uint8_t>& bytes : images) {
        image.data = bytes;
        // The difference points into ParamTable, so subtracting the table's start gives the row's
        // index.
        for (const ParamDifference& d : DiffImages(fresh, image).params)
            differs[static_cast<std::size_t>(d.row - ParamTable)] = true;
    }
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < ParamTableRows; ++i)
        if (differs[i] && IsCaptureColumn(ParamTable[i].id))
            ids.push_back(ParamTable[i].id);
    return ids;
}

std::string CaptureTableText(const CaptureImages& images, const std::vector<std::int32_t>& columns)
{
    constexpr char separator = ';';
    std::string text = "\xef\xbb\xbf";
    const auto line = [&](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i)
                text += separator;
            text += CsvField(fields[i], separator);
        }
        text += "\r\n";
    };
    std::vector<std::string> header;
    for (std::int32_t id : columns) {
        const PARAMDEF* row = ConfigTextParam(id);
        // An ID that the text form does not name still gets a column, headed by its number alone.
        header.push_back(std::to_string(id) + (row && row->description ? std::string(" ") + row->description : std::string()));
    }
    line(header);
    CConfigImage image;
    for (const std::vector<std::uint8_t>& bytes : images) {
        image.data = bytes;
        std::vector<std::string> cells;
        // Text values already carry quotes of their own, which CsvField doubles: the value "Nord"
        // is written as """Nord""" and comes back with its own quotes after unquoting.
        for (std::int32_t id : columns)
            cells.push_back(ConfigTextValue(image, id));
        line(cells);
    }
    return text;
}
