/*
 * Checks how a CSV table becomes configuration images and how images become a table again.
 * LoadSeriesTable reads the text against a base image and gives rows, an error or warnings;
 * SeriesRowImage then lays one row over the base to build that row's image. The reverse way goes
 * through CaptureColumns, which picks the parameters, and CaptureTableText, which writes them for
 * the given units. A round-trip test joins the two on random images. Problems are compared as
 * finished German messages, so a changed wording fails here too.
 */
#include <gtest/gtest.h>

#include <random>

#include "configtext.h"
#include "imagediff.h"
#include "imagevalues.h"
#include "seriestable.h"

namespace {

// Gives the station name without the blanks that fill the stored text up to its field length, so
// that it compares with a plain literal. A name of blanks alone comes back empty.
std::string Station(const CConfigImage& image)
{
    std::string text;
    image.GetValueText(SeriesStationParam, text);
    // The test for empty has to come first, because back() on an empty string is undefined.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// One entry in labels and one in stations per data row. The test checks the row count against
// labels only and then uses the same index for both, so a new case needs the two lists equally
// long.
struct GoodCase {
    const char* name;
    std::string csv;
    std::vector<std::string> labels;
    std::vector<std::string> stations;  // of each row's image
};

}  // namespace

// Gives the base the station name "Basis", so that a row which leaves the name alone can be told
// from one that sets it. In "Gerät;29;2", row "A;;ja" has an empty cell under 29 and row "B" ends
// before it; both images keep "Basis".
TEST(SeriesTable, ReadsEverySpellingOfTheTable)
{
    // Two layers of quoting meet here. The cell """X\\y""" loses its CSV quotes and becomes
    // "X\\y", a quoted text of the text form, whose escape then gives X\y. Labels come from the
    // device column where there is one; without it the station name of the row's image serves, so
    // the row ";nein" is labelled "Basis".
    const std::vector<GoodCase> cases = {
        {"semicolon, LF, id header", "29\nHaus 1\nHaus 2\n", {"Haus 1", "Haus 2"}, {"Haus 1", "Haus 2"}},
        {"comma, CRLF, BOM, description header", "\xef\xbb\xbfStationsname,2\r\nHaus 1,ja\r\nHaus 2,nein\r\n",
         {"Haus 1", "Haus 2"}, {"Haus 1", "Haus 2"}},
        {"both in the header, device column", "Gerät;29 Stationsname\nA;Tor\nB;Hof", {"A", "B"}, {"Tor", "Hof"}},
        {"RFC 4180 quoting: separator and doubled quote in a cell",
         "Gerät;29\n\"West; oben\";\"\"\"X\\\\y\"\"\"\n", {"West; oben"}, {"X\\y"}},
        {"quoted text with an escape, blank lines skipped", "29\n\n\"\"\"T\\x41\"\"\"\n\n", {"TA"}, {"TA"}},
        {"empty cell keeps the base, missing cells too", "Gerät;29;2\nA;;ja\nB\n", {"A", "B"}, {"Basis", "Basis"}},
        {"a quoted cell may span lines", "Gerät;29\n\"a\nb\";X\nC;Y\n", {"a\nb", "C"}, {"X", "Y"}},
        {"a comma in a semicolon table belongs to the cell", "Gerät;29\nA,B;X\n", {"A,B"}, {"X"}},
        {"label from the station name, else the line", "29;2\nNord;ja\n;nein\n", {"Nord", "Basis"}, {"Nord", "Basis"}},
    };
    CConfigImage base;
    base.SetValueText(SeriesStationParam, "Basis");
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SeriesTableLoad load = LoadSeriesTable(c.csv, base);
        // The streamed message is evaluated only when the assertion fails, so error is not
        // dereferenced after a good load.
        ASSERT_TRUE(load.ok()) << SeriesProblemMessage(*load.error).German();
        ASSERT_EQ(load.table.rows.size(), c.labels.size());
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(load.table.rows[i].label, c.labels[i]);
            // A new image per row, so that nothing built for the row before can make this one
            // pass.
            CConfigImage image;
            // The result is an optional problem: no value means that the row was built.
            ASSERT_FALSE(SeriesRowImage(load.table, i, base, image).has_value());
            EXPECT_EQ(Station(image), c.stations[i]);
        }
    }
}

// Compares a row of bare cells with the same values applied one at a time through
// ApplyConfigTextValue, so the table has to accept what the text form accepts: a word, a legend
// text with its inner blanks, and digits with a leading zero.
TEST(SeriesTable, CellsAreValuesOfTheTextForm)
{
    CConfigImage base;
    const SeriesTableLoad load = LoadSeriesTable("2;19;17;62\nja;+  6 dB;54321;0301234\n", base);
    ASSERT_TRUE(load.ok()) << SeriesProblemMessage(*load.error).German();
    CConfigImage image;
    ASSERT_FALSE(SeriesRowImage(load.table, 0, base, image).has_value());
    // The expected image carries one of the four changes, so the comparison is of that parameter's
    // text and not of the whole images.
    for (std::int32_t id : {2, 19, 17, 62}) {
        CConfigImage expected;
        expected.data = base.data;
        // Repeats the cells of the table above by id; a change to one has to be made in the other.
        const std::string value = id == 2 ? "ja" : id == 19 ? "+  6 dB" : id == 17 ? "54321" : "0301234";
        ASSERT_FALSE(ApplyConfigTextValue(expected, id, value).has_value());
        EXPECT_EQ(ConfigTextValue(image, id), ConfigTextValue(expected, id)) << id;
    }
    // Only what the table names changes.
    CConfigImage again;
    // Takes the row's image and puts the base's values back into the four named parameters. If the
    // bytes then equal the base's, the row has changed nothing outside its columns.
    again.data = image.data;
    for (std::int32_t id : {2, 19, 17, 62})
        ASSERT_FALSE(ApplyConfigTextValue(again, id, ConfigTextValue(base, id)).has_value());
    EXPECT_EQ(again.data, base.data);
}

TEST(SeriesTable, RefusesABadTableWithLineColumnAndReason)
{
    struct BadCase {
        const char* name;
        std::string csv;
        std::string message;
    };
    // The binary case passes its length, 7, because a string built from the bare literal would end
    // at the zero byte. The case that is too large has the three header bytes on top of
    // SERIES_MAX_BYTES, so it passes the limit by three.
    const std::vector<BadCase> cases = {
        {"unknown column", "Gerät;29;Farbe\nA;X;rot\n",
         "Zeile 1, Spalte „Farbe“: unbekannter Parameter (erwartet eine ID, eine Beschreibung wie in der Textform oder beides)"},
        {"unknown id", "29;9999\nX;1\n", "Zeile 1, Spalte „9999“: unbekannte ID 9999"},
        {"wrong description to an id", "29 Farbe\nX\n",
         "Zeile 1, Spalte „29 Farbe“: unbekannte Beschreibung für ID 29 (erwartet \"Stationsname\")"},
        {"a description shared by several", "Taster 1 Infoline 2\nX\n",
         "Zeile 1, Spalte „Taster 1 Infoline 2“: die Beschreibung passt auf mehrere Parameter (IDs 129, 155, 156); bitte die ID voranstellen"},
        {"a column twice", "29;Stationsname\nX;Y\n", "Zeile 1, Spalte „Stationsname“: ID 29 steht schon in der Spalte „29“"},
        {"device column not first", "29;Gerät\nX;Y\n", "Zeile 1, Spalte „Gerät“: die Spalte „Gerät“ muss die erste sein"},
        {"empty header", "29;;2\nX;;ja\n", "Zeile 1, Spalte 2: die Überschrift fehlt"},
        {"bad value, line counted across a quoted line break", "Gerät;Stationsname;2\n\"a\nb\";X;ja\nC;Y;vielleicht\n",
         "Zeile 4, Spalte „2“: unbekannter Wert"},
        {"text too long", "29\nHaus am Markt 17\n", "Zeile 2, Spalte „29“: Text zu lang (höchstens 11 Zeichen)"},
        {"too many cells", "Gerät;29\nA;X;Y\n", "Zeile 2: 3 Zellen, aber die Kopfzeile hat nur 2 Spalten"},
        {"unclosed quote", "29\n\"X\n", "Zeile 2: das schließende Anführungszeichen fehlt"},
        {"text after the closing quote", "29\n\"X\"Y\n", "Zeile 2: Zeichen nach dem schließenden Anführungszeichen einer Zelle"},
        {"quote inside a bare cell", "29\nX\"Y\"\n",
         "Zeile 2: Anführungszeichen mitten in einer Zelle (die ganze Zelle in Anführungszeichen setzen, darin jedes \" verdoppeln)"},
        {"not UTF-8", "29\nX\nM\xfc" "ller\n", "Zeile 3: kein gültiges UTF-8 (die Tabelle bitte als UTF-8 speichern)"},
        {"binary", std::string("29\nX\0Y\n", 7), "Die Datei ist keine CSV-Tabelle (sie enthält Nullbytes)."},
        {"empty", "\xef\xbb\xbf\r\n", "Die Tabelle ist leer."},
        {"header only", "Gerät;29\r\n", "Die Tabelle hat keine Zeile unter der Kopfzeile."},
        {"too large", "29\n" + std::string(SERIES_MAX_BYTES, 'X'), "Die Tabelle ist zu groß: höchstens 1 MB und 10.000 Zeilen."},
    };
    CConfigImage base;
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SeriesTableLoad load = LoadSeriesTable(c.csv, base);
        ASSERT_FALSE(load.ok());
        EXPECT_EQ(SeriesProblemMessage(*load.error).German(), c.message);
    }
}

// The header does not count towards the limit. With three bytes a row the text is about 30 KB for
// ten thousand rows, far below the size limit, so the refusal after one more row can come only
// from the row count.
TEST(SeriesTable, RowLimitIsTenThousand)
{
    CConfigImage base;
    std::string csv = "2\n";
    for (std::size_t i = 0; i < SERIES_MAX_ROWS; ++i)
        csv += "ja\n";
    EXPECT_TRUE(LoadSeriesTable(csv, base).ok());
    csv += "nein\n";
    const SeriesTableLoad load = LoadSeriesTable(csv, base);
    ASSERT_FALSE(load.ok());
    EXPECT_EQ(SeriesProblemMessage(*load.error).German(), "Die Tabelle ist zu groß: höchstens 1 MB und 10.000 Zeilen.");
}

TEST(SeriesTable, SameStationNameTwiceIsAWarningOnly)
{
    CConfigImage base;
    const SeriesTableLoad load = LoadSeriesTable("Gerät;29\nA;Tor\nB;Hof\nC;Tor\n", base);
    ASSERT_TRUE(load.ok());
    ASSERT_EQ(load.warnings.size(), 1u);
    EXPECT_EQ(SeriesProblemMessage(load.warnings[0]).German(), "Zeile 4: derselbe Stationsname „Tor“ wie in Zeile 2");
}

// Parameter 2 differs between the two images, 1 in the unit and 0 in the target, so a copy that
// did nothing would show. Parameter 142 is not in the list and has to keep the target's 1.
TEST(SeriesTable, CopyParametersTakesBitsAndBytesFromTheSource)
{
    CConfigImage image, unit;
    unit.SetValueText(SeriesStationParam, "Einheit");
    unit.SetValue(2, 1);
    image.SetValue(2, 0);
    image.SetValue(142, 1);  // shares its byte with another parameter, which must stay
    const std::vector<std::uint8_t> before = image.data;
    CopyParameters(image, unit, {SeriesStationParam, 2});
    EXPECT_EQ(Station(image), "Einheit");
    std::int32_t value = 0;
    image.GetValue(2, value);
    EXPECT_EQ(value, 1);
    image.GetValue(142, value);
    EXPECT_EQ(value, 1);
}

// A cell that a spreadsheet would run as a formula is written as text (a
// leading ', in quotes) and reads back as it was; so does every other cell.
TEST(SeriesTable, CsvFieldWritesFormulasAsTextAndReadsThemBack)
{
    // A leading ' is doubled only where a formula sign follows it: '=1 is written as ''=1, and
    // reading drops one of the two. 'Haus and a lone ' could not be taken for a protected formula,
    // so they are written unchanged. A sign further inside, as in a=b, needs no protection.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"Haus 1", "Haus 1"},
        {"", ""},
        {"=1+1", "\"'=1+1\""},
        {"+49 30 1234", "\"'+49 30 1234\""},
        {"-5", "\"'-5\""},
        {"@SUMME(A1)", "\"'@SUMME(A1)\""},
        {"\tX", "\"'\tX\""},
        {"\rX", "\"'\rX\""},
        {"=HYPERLINK(\"x\";\"y\")", "\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\""},
        {"'=1", "\"''=1\""},
        {"'Haus", "'Haus"},
        {"'", "'"},
        {"a=b", "a=b"},
        {"West; oben", "\"West; oben\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CsvField(c.text, ';'), c.written);
        std::optional<SeriesProblem> problem;
        // The second cell shows where the first one ends. If a separator or quote inside the text
        // were written bare, the record would not come back with exactly two fields.
        const std::vector<CsvRecord> records = ReadCsvRecords(CsvField(c.text, ';') + ";Ende\r\n", ';', problem);
        ASSERT_FALSE(problem.has_value());
        ASSERT_EQ(records.size(), 1u);
        ASSERT_EQ(records[0].fields.size(), 2u);
        EXPECT_EQ(CsvFieldText(records[0].fields[0]), c.text);
    }
}

namespace {

// A configuration with every parameter's bits at random; the signature and
// the filler stay a new configuration's, as on a real unit. Ranged numbers
// stay in range: a table that holds one outside it is refused.
std::vector<std::uint8_t> RandomConfiguration(std::mt19937& rng)
{
    // Draws int and casts later, because the standard does not define this distribution for 8-bit
    // types.
    std::uniform_int_distribution<int> byte(0, 255);
    const std::vector<std::uint8_t> mask = ParameterBitMask();
    CConfigImage image;
    // Bits inside the mask come from the random byte, the others from the new configuration. With
    // mask 0x0f, old byte 0xa5 and random byte 0x3c the result is 0xa0 | 0x0c = 0xac.
    for (std::size_t i = 0; i < image.data.size(); ++i)
        image.data[i] = static_cast<std::uint8_t>((image.data[i] & ~mask[i]) | (byte(rng) & mask[i]));
    // Has to follow the random fill, which can leave a ranged number outside its limits.
    KeepWithinRanges(image);
    return image.data;
}

// What the captured columns differ in between the unit and the image the row builds.
std::vector<std::int32_t> DifferingColumns(const CConfigImage& unit, const CConfigImage& row, const std::vector<std::int32_t>& columns)
{
    // Filters the differences down to the given columns, since on a foreign base the parameters
    // outside them may differ rightly. An empty result means that the row reproduced the unit in
    // all captured columns.
    std::vector<std::int32_t> ids;
    for (const ParamDifference& d : DiffImages(unit, row).params)
        if (std::find(columns.begin(), columns.end(), d.row->id) != columns.end())
            ids.push_back(d.row->id);
    return ids;
}

}  // namespace

// A captured table loads as a series table, and each row builds its unit
// again: on a new base every parameter but the PIN and the stamps, on any
// base every captured column.
TEST(SeriesCapture, TableRoundTripsRandomUnits)
{
    // The fixed seed repeats the same sequence of draws in each run with the same standard
    // library. Units, counts and bases share this one generator, so an added draw changes all the
    // data after it.
    std::mt19937 rng(20270103);
    std::uniform_int_distribution<int> count(1, 6);
    for (int round = 0; round < 48; ++round) {
        CaptureImages units(static_cast<std::size_t>(count(rng)));
        for (std::vector<std::uint8_t>& unit : units)
            unit = RandomConfiguration(rng);
        const std::vector<std::int32_t> columns = CaptureColumns(units);
        // The same units are loaded on a new configuration first and then on a random one. On the
        // random base a parameter without a column keeps the base's value, so there only the
        // captured columns can be compared.
        for (const bool fresh : {true, false}) {
            CConfigImage base;
            if (!fresh)
                base.data = RandomConfiguration(rng);
            const SeriesTableLoad load = LoadSeriesTable(CaptureTableText(units, columns), base);
            ASSERT_TRUE(load.ok()) << "round " << round << ", column " << load.error->column << ": " << load.error->reason.German();
            ASSERT_EQ(load.table.rows.size(), units.size());
            for (std::size_t i = 0; i < units.size(); ++i) {
                CConfigImage unit, image;
                unit.data = units[i];
                ASSERT_FALSE(SeriesRowImage(load.table, i, base, image).has_value());
                EXPECT_TRUE(DifferingColumns(unit, image, columns).empty()) << "round " << round << ", row " << i;
                if (!fresh)
                    continue;
                // A parameter without a column holds the new configuration's value in all units,
                // and the fresh base holds it too, so it cannot differ. The PIN is the exception,
                // as it is left out of the columns whatever its value.
                for (const ParamDifference& d : DiffImagesWithoutStamps(unit, image).params)
                    EXPECT_EQ(d.row->id, PinParamId) << "round " << round << ", row " << i << ": " << d.before << " -> " << d.after;
            }
        }
    }
}

// Only a parameter that some unit holds with another value than a new
// configuration becomes a column; never the PIN or the stamps.
TEST(SeriesCapture, ColumnsAreWhatDiffersFromANewConfiguration)
{
    // Image a differs in the station name alone. Image b differs in parameter 15 and also in a
    // stamp and the PIN, which must not turn into columns.
    CConfigImage a, b;
    ASSERT_FALSE(ApplyConfigTextValue(a, SeriesStationParam, "\"HAUS 1\"").has_value());
    ASSERT_FALSE(ApplyConfigTextValue(b, 15, "35").has_value());
    ASSERT_FALSE(ApplyConfigTextValue(b, STAMP_DATE_PARAM, "\"01.02.2026\"").has_value());
    b.SetValue(PinParamId, 0);
    EXPECT_EQ(CaptureColumns({a.data}), (std::vector<std::int32_t>{SeriesStationParam}));
    // One differing unit is enough for a column, although b still has the default station name.
    // Parameter 15 comes first even though the second unit brings it in, so the order does not
    // follow the units.
    EXPECT_EQ(CaptureColumns({a.data, b.data}), (std::vector<std::int32_t>{15, SeriesStationParam}));
    EXPECT_TRUE(CaptureColumns({CConfigImage().data}).empty());
    // The table starts with the three bytes of the UTF-8 byte order mark, which LoadSeriesTable
    // accepts in front of the header.
    EXPECT_EQ(CaptureTableText({a.data}, {SeriesStationParam}).substr(0, 3), "\xef\xbb\xbf");
}
