/*
 * Checks the text form of a configuration image from both ends: what the export writes, what the
 * import makes of it on top of a base image, and how faults are reported. The tests share one
 * pattern: an image is built, turned into text or given a text, and the resulting bytes or values
 * are compared with the expected ones. Later tests hold the number and hex parsers to the same
 * verdicts as the import, and feed the texts of an image difference back in. The default PIN is
 * global state that a newly built image takes up, so tests that set it put it back to empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <set>

#include "configtext.h"
#include "imagediff.h"
#include "imagevalues.h"
#include "textutil.h"
#include "valuetext.h"

namespace {

// The generator comes in by reference, so successive calls go on in one sequence and give
// different images; a copy would repeat the same bytes.
std::vector<std::uint8_t> RandomBytes(std::mt19937& rng)
{
    // The distribution is over int because the standard does not allow it for character types such
    // as std::uint8_t.
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> data(ConfigImageSize);
    for (auto& b : data)
        b = static_cast<std::uint8_t>(byte(rng));
    return data;
}

// Only the bytes of base go in, so a test can compare base with the result afterwards.
ConfigTextImport Import(const std::string& text, const CConfigImage& base) { return ImportConfigText(text, base.data); }

}  // namespace

TEST(ConfigText, FullExportImportsBackByteForByteOntoAnyBase)
{
    // The fixed seed makes a failing round come back on the next run with the same standard
    // library.
    std::mt19937 rng(20261215);
    CConfigImage image, base;
    // Every byte value in every text field, so escapes and Latin-1 both occur.
    for (int round = 0; round < 256; ++round) {
        // Random bytes fill the reserved bits too, so the round trip covers more than the
        // parameters.
        image.data = RandomBytes(rng);
        for (const PARAMDEF& row : ParamTable)
            if (row.kind == PT_TEXT)
                image.data[static_cast<std::size_t>(row.offset)] = static_cast<std::uint8_t>(round);
        // The import refuses values outside a parameter's range, so a random image has to be
        // brought within the ranges before it is exported. This comes after the text bytes are
        // set, so that the image compared below is the one exported.
        KeepWithinRanges(image);
        // The base is random as well: a byte that the text fails to carry would keep the base's
        // value and show up in the comparison.
        base.data = RandomBytes(rng);
        // With true the export includes the PIN; without it the result would keep the PIN of base
        // and differ from image.
        const ConfigTextImport result = Import(ExportConfigText(image, true), base);
        ASSERT_TRUE(result.ok()) << FormatConfigTextError(*result.error);
        ASSERT_EQ(result.data, image.data) << "round " << round;
    }
}

TEST(ConfigText, ShowsValuesAsThePagesDo)
{
    // Must come before the image is built, since the image takes up the default PIN when it is
    // constructed.
    SetInstallationDefaultPin("12345");
    CConfigImage image;
    image.SetValue(12, 2);
    image.SetValue(99, 0);
    image.SetValueText(62, "0301234");
    image.SetValueText(29, "Tor \"A\"\\\x01");
    // Overwrites the second character of the station name, so "Tor" becomes "Tär". The image holds
    // it as the single byte e4, the text as the UTF-8 pair c3 a4. In the expected line the quotes
    // and the backslash are escaped, byte 01 reads \x01, and the blanks that pad the field are
    // gone.
    image.data[132] = 0xe4;  // Latin-1 a-umlaut
    const std::string text = ExportConfigText(image, false);
    // Each pattern starts and ends with a line break so that it matches a whole line: "2
    // automatische ..." cannot be found inside a line whose ID merely ends in 2, and nothing may
    // follow the value.
    for (const char* line : {"\n12 Einschaltzustand Videokanal = ext. Kamera2\n", "\n19 Mikrofon Empfindlichkeit = +  6 dB\n",
                             "\n99 Taster 1 Videokanal ohne Verbindung = Kanl nicht ändern\n",
                             "\n2 automatische Rufannahme = nein\n", "\n11 Lautsprecher bei ankommenden Anrufen = AUS\n",
                             "\n126 Taster 1 Infoline 1 blinken = nein\n", "\n136 DSP REG 3 high = 50\n",
                             "\n15 Relaistimer (in 100 ms) = 20\n", "\n62 Alarm 1 Rufnummer = 0301234\n",
                             "\n29 Stationsname = \"T\xc3\xa4r \\\"A\\\"\\\\\\x01\"\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Without the flag the PIN must not appear at all; the line break before 17 ties the search to
    // the ID at the start of a line.
    EXPECT_EQ(text.find("\n17 PIN"), std::string::npos);
    EXPECT_NE(ExportConfigText(image, true).find("\n17 PIN = 12345\n"), std::string::npos);
    // A stored value beyond the items and the legend stays a number.
    image.SetValue(19, 200);
    EXPECT_NE(ExportConfigText(image, false).find("\n19 Mikrofon Empfindlichkeit = 200\n"), std::string::npos);
    // The default outlives this test, and images built by later tests would otherwise carry this
    // PIN.
    SetInstallationDefaultPin("");
}

TEST(ConfigText, TemplateChangesExactlyItsParametersAndKeepsThePin)
{
    // The default is set just while base is constructed. The template does not mention ID 17, so
    // finding 54321 in the result shows that the PIN came from base.
    SetInstallationDefaultPin("54321");
    CConfigImage base;
    SetInstallationDefaultPin("");
    base.SetValueText(29, "Haus 7");
    // The lines are deliberately out of ID order and mix the accepted forms: item text, raw
    // number, hex number, quoted and bare text, a missing description, a comment, and a CRLF line
    // end.
    const std::string templ =
        "# Hausstandard Audio und Video\n"
        "19 Mikrofon Empfindlichkeit = +6 dB\n"   // blanks inside items do not matter
        "20 Lautsprecher Lautstärke = 13\n"        // the raw number as well
        "12 Einschaltzustand Videokanal = ext. Kamera2\n"
        "22 1. VISCA Gerät verknüpfen mit = ext. Kamera1\n"
        "36 Relais 1 Text bei EIN = \"Tür auf\"\n"
        "37 = Tür zu\n"                            // the description may be left out
        "62 Alarm 1 Rufnummer = 110\n"
        "126 Taster 1 Infoline 1 blinken = ja\n"
        "2 automatische Rufannahme = ja\n"
        "152 OSD Level Control low = 0x1f\r\n";
    const ConfigTextImport result = Import(templ, base);
    ASSERT_TRUE(result.ok()) << FormatConfigTextError(*result.error);
    CConfigImage after;
    after.data = result.data;
    // A set, because the order in which the differences are listed does not matter here.
    std::set<std::int32_t> changed;
    const ImageDifferences d = DiffImages(base, after);
    for (const ParamDifference& p : d.params)
        changed.insert(p.row->id);
    // 19 "+  6 dB" was already the default value 8.
    EXPECT_EQ(changed, (std::set<std::int32_t>{20, 12, 22, 36, 37, 62, 126, 2, 152}));
    // Together with the set above, this rules out differences beyond the listed parameters.
    EXPECT_TRUE(d.bytes.empty());
    EXPECT_EQ(ValueOf(after, 20), 13);
    // Item texts are looked up per parameter: "ext. Kamera2" is 2 for ID 12, while "ext. Kamera1"
    // is 2 for ID 22 below.
    EXPECT_EQ(ValueOf(after, 12), 2);
    EXPECT_EQ(ValueOf(after, 22), 2);
    // "ja" need not be stored as 1; for this parameter it is 194.
    EXPECT_EQ(ValueOf(after, 126), 194);
    // The UTF-8 ü becomes one Latin-1 byte, and the seven characters are padded with blanks to the
    // field's ten. The phone number below comes back without padding.
    EXPECT_EQ(TextOf(after, 36), "T\xfcr auf   ");
    EXPECT_EQ(TextOf(after, 62), "110");
    EXPECT_EQ(TextOf(after, 17), "54321");
    EXPECT_EQ(TextOf(after, 29), "Haus 7     ");
}

TEST(ConfigText, EveryFaultNamesItsLineAndLeavesTheBaseAlone)
{
    struct Case {
        const char* line;
        const char* reason;
    };
    // An entry may span several lines, and then the fault is on its last one. In a reserved
    // section a line's bytes fill consecutive addresses: "04fb = ff 40 00" reaches 04fd with its
    // third byte, and "0000 = 00 01" already covers 0001. A parameter with a range of its own,
    // such as ID 13, answers with that range's message instead of the general one.
    const Case cases[] = {
        {"999 Unbekannt = 1", "unbekannte ID 999"},
        {"1 Magic = 0", "unbekannte ID 1"},
        {"0 Leer = 0", "unbekannte ID 0"},
        {"13 Stationsname = 1", "unbekannte Beschreibung für ID 13"},
        {"15 Relaistimer (in 100 ms) = 256", "außerhalb des Bereichs 0 bis 255"},
        {"13 A/D-Wandler:Eingang 1 Teilerfaktor = 256", "Geben Sie bitte eine ganze Zahl zwischen 1 und 255 ein."},
        {"12 Einschaltzustand Videokanal = 4", "außerhalb des Bereichs 0 bis 3"},
        {"15 Relaistimer (in 100 ms) = -1", "unbekannter Wert"},
        {"13 A/D-Wandler:Eingang 1 Teilerfaktor = -1", "Geben Sie bitte eine ganze Zahl zwischen 1 und 255 ein."},
        {"16 Videokanal bei ankommendem Ruf = ext. Kamera 9", "unbekannter Wert"},
        {"4 nur Videoanrufe beantworten = vielleicht", "unbekannter Wert"},
        {"5 Verbindung auf 10 Minuten begrenzen = ja", "ID 5 doppelt (schon in Zeile 3)"},
        {"29 Stationsname = \"zwölf Zeichen\"", "Text zu lang (höchstens 11 Zeichen)"},
        {"29 Stationsname = \"a\\qb\"", "ungültige Escape-Folge"},
        {"29 Stationsname = \"a\\x4\"", "ungültige Escape-Folge"},
        {"29 Stationsname = \"offen", "schließende \" fehlt"},
        {"29 Stationsname = \"a\" b", "nach dem schließenden"},
        {"29 Stationsname = \"\xe2\x82\xac\"", "außerhalb des Zeichensatzes"},
        {"29 Stationsname = \"\xff\"", "kein gültiges UTF-8"},
        {"62 Alarm 1 Rufnummer = 0301-234", "Ziffern"},
        {"62 Alarm 1 Rufnummer = 012345678901234567890", "Ziffern"},
        {"136 DSP REG 3 high = 123", "höchstens 2 Hexziffern"},
        {"136 DSP REG 3 high = xy", "höchstens 2 Hexziffern"},
        {"136 DSP REG 3 high", "erwartet \"ID BESCHREIBUNG = WERT\""},
        {"Stationsname = x", "erwartet \"ID BESCHREIBUNG = WERT\""},
        {"[Parameter]", "unbekannter Abschnitt"},
        {"[reserviert]\n0083 = 00", "0x0083 hat keine reservierten Bits"},
        {"[reserviert]\n0010 = ff", "die Bits 1f gehören zu Parametern"},
        {"[reserviert]\n04fb = ff 40 00", "0x04fd liegt hinter der Konfiguration"},
        {"[reserviert]\n0000 = 00 01\n0001 = 01", "0x0001 doppelt (schon in Zeile 5)"},
        {"[reserviert]\n0000 = 0", "zwei Hexziffern"},
        {"[reserviert]\nzz = 00", "Hex-Adresse"},
        {"[reserviert]\n[reserviert]", "steht schon weiter oben"},
        {"[reserviert]\n2 automatische Rufannahme = ja", "Hex-Adresse"},
    };
    SetInstallationDefaultPin("12345");
    CConfigImage base;
    SetInstallationDefaultPin("");
    for (const Case& c : cases) {
        // Two good lines first, so the fault is never on line 1.
        const std::string text = std::string("# Vorlage\n2 automatische Rufannahme = ja\n5 = nein\n") + c.line + "\n";
        const ConfigTextImport result = Import(text, base);
        ASSERT_FALSE(result.ok()) << c.line;
        // Takes the part after the last line break. For an entry without one, rfind gives npos,
        // and npos + 1 wraps to 0, which keeps the whole entry.
        const std::string line = std::string(c.line).substr(std::string(c.line).rfind('\n') + 1);
        const int number = 4 + static_cast<int>(std::count(c.line, c.line + std::strlen(c.line), '\n'));
        EXPECT_EQ(result.error->line, number) << c.line;
        EXPECT_EQ(result.error->lineText, line);
        const std::string reason = result.error->reason.German();
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.line << " -> " << reason;
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the line number.
        EXPECT_EQ(FormatConfigTextError(*result.error).rfind("Zeile " + std::to_string(number) + " (", 0), 0u);
        EXPECT_EQ(result.data, base.data) << c.line;
    }
}

// The one spelling of whole numbers that set, import and the series table share.
TEST(NumberText, OneGrammarForWholeNumbers)
{
    struct Case { const char* text; std::optional<std::uint64_t> value; };
    // No value means that the text is not a number. A number too large for 64 bits is still one
    // and stops at UINT64_MAX, so that callers can call it out of range instead of unknown.
    // Leading zeros do not mean octal, and blanks are refused here; the field parsers tested below
    // accept them around a value.
    const Case cases[] = {
        {"0", 0}, {"21", 21}, {"007", 7}, {"0x15", 21}, {"0X15", 21}, {"0xff", 255}, {"0XFF", 255}, {"0xFf", 255},
        {"0x0015", 21}, {"00x15", std::nullopt}, {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", UINT64_MAX}, {"0x10000000000000000", UINT64_MAX},
        {"0x0x15", std::nullopt}, {"0x", std::nullopt}, {"0X", std::nullopt}, {"x15", std::nullopt}, {"", std::nullopt},
        {"+21", std::nullopt}, {"-21", std::nullopt}, {"-0", std::nullopt}, {" 21", std::nullopt}, {"21 ", std::nullopt},
        {"2 1", std::nullopt}, {"21h", std::nullopt}, {"1e3", std::nullopt}, {"0b101", std::nullopt},
        {"21.0", std::nullopt}, {"0x1g", std::nullopt}, {"0x-1", std::nullopt}, {"\xd9\xa2\xd9\xa1", std::nullopt},
        {"\xef\xbc\x92\xef\xbc\x91", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

// Over every number and bit field, set's parsing and import agree on every
// spelling: valid ones give their value, the rest are refused with the same
// verdict; blanks around a value do not count.
TEST(NumberText, EveryNumberFieldTakesTheSameSpellingsInSetAndImport)
{
    const std::vector<std::uint8_t> base = CConfigImage().data;
    int fields = 0;
    for (const PARAMDEF& row : ParamTable) {
        // A ranged parameter takes its page's spellings (tests/pages/test_ranges.cpp).
        if (!IsReportedParam(row) || row.kind == PT_TEXT || row.kind == PT_DIGITS || row.kind == PT_HEX ||
            row.range.set)
            continue;
        ++fields;
        // The table gives the size of bit fields in bits and of the others in bytes, of which at
        // most four count. One bit gives max 1, one byte 255. The shift is done in 64 bits, as
        // shifting a 32-bit one by 32 would be undefined.
        const int bits = IsBitKind(row.kind) ? row.size : 8 * std::min(row.size, 4);
        const std::uint64_t max = (std::uint64_t{1} << bits) - 1;
        char hex[32];
        std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(max));
        char upper[32];
        std::snprintf(upper, sizeof upper, "%llX", static_cast<unsigned long long>(max));
        char beyond[32];
        std::snprintf(beyond, sizeof beyond, "0x%llx", static_cast<unsigned long long>(max + 1));
        using Outcome = NumberFieldValue::Outcome;
        // The value counts for Outcome::Ok alone; the other rows carry 0 as a filler.
        struct Spelling { std::string text; Outcome outcome; std::uint64_t value; };
        const std::vector<Spelling> spellings = {
            {"0", Outcome::Ok, 0},
            {std::to_string(max), Outcome::Ok, max},
            {"00" + std::to_string(max), Outcome::Ok, max},
            {std::string("0x") + hex, Outcome::Ok, max},
            {std::string("0X0") + upper, Outcome::Ok, max},
            {" \t1 ", Outcome::Ok, 1},
            {std::to_string(max + 1), Outcome::OutOfRange, 0},
            {beyond, Outcome::OutOfRange, 0},
            {"99999999999999999999999", Outcome::OutOfRange, 0},
            {"0x0x1", Outcome::Unknown, 0},
            {"0x", Outcome::Unknown, 0},
            {"-1", Outcome::Unknown, 0},
            {"+1", Outcome::Unknown, 0},
            {"1e0", Outcome::Unknown, 0},
            {"0b1", Outcome::Unknown, 0},
            {"1.0", Outcome::Unknown, 0},
            {"0x1g", Outcome::Unknown, 0},
        };
        for (const Spelling& s : spellings) {
            SCOPED_TRACE("id " + std::to_string(row.id) + ": \"" + s.text + "\"");
            // A choice text that matched would give the spelling a second meaning, and the
            // verdicts expected below would no longer hold.
            ASSERT_FALSE(MatchConfigTextChoice(row.id, s.text)) << "a value text that looks like a number";
            const NumberFieldValue parsed = ParseNumberFieldText(row.id, s.text);
            EXPECT_EQ(parsed.outcome, s.outcome);
            // The maximum is expected whatever the outcome, even for a text that is no number.
            EXPECT_EQ(parsed.max, max);
            const ConfigTextImport imported = ImportConfigText(std::to_string(row.id) + " = " + s.text + "\n", base);
            switch (s.outcome) {
            case Outcome::Ok: {
                EXPECT_EQ(parsed.value, s.value);
                ASSERT_TRUE(imported.ok()) << FormatConfigTextError(*imported.error);
                CConfigImage image;
                image.data = imported.data;
                std::int32_t value = -1;
                image.GetValue(row.id, value);
                // GetValue hands out a signed number; a 32-bit field holding 4294967295 would read
                // as -1, so the comparison is made unsigned.
                EXPECT_EQ(static_cast<std::uint32_t>(value), s.value);
                break;
            }
            case Outcome::OutOfRange:
                ASSERT_FALSE(imported.ok());
                EXPECT_EQ(imported.error->reason.German(), "Wert außerhalb des Bereichs 0 bis " + std::to_string(max));
                break;
            case Outcome::Unknown:
                ASSERT_FALSE(imported.ok());
                EXPECT_EQ(imported.error->reason.German(), "unbekannter Wert");
                break;
            }
        }
    }
    // Keeps the test from passing emptily should the conditions above skip more rows than
    // intended.
    EXPECT_GT(fields, 90);  // every number and bit field of the table
}

// Hex parameters: at most two hex digits per byte, with or without one "0x".
TEST(NumberText, HexFieldsTakeTheSameSpellingsInSetAndImport)
{
    const int id = 136;  // DSP REG 3 high, one byte
    const std::vector<std::uint8_t> base = CConfigImage().data;
    struct Case { const char* text; std::optional<std::uint32_t> value; };
    // Digits count as hex even without the prefix, so "1a" is 26, and a single digit is enough.
    // "123" has three digits where one byte takes two.
    const Case cases[] = {
        {"1a", 0x1a}, {"1A", 0x1a}, {"0x1a", 0x1a}, {"0X1A", 0x1a}, {"f", 0xf}, {" 1a ", 0x1a},
        {"0x0x1a", std::nullopt}, {"0x", std::nullopt}, {"", std::nullopt}, {"123", std::nullopt},
        {"xy", std::nullopt}, {"-1", std::nullopt}, {"+1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseHexFieldText(id, c.text), c.value);
        const ConfigTextImport imported = ImportConfigText(std::string("136 = ") + c.text + "\n", base);
        EXPECT_EQ(imported.ok(), c.value.has_value());
        if (c.value) {
            CConfigImage image;
            image.data = imported.data;
            // Starts at a value that one byte cannot hold, so a read that stores nothing fails the
            // comparison.
            std::int32_t value = -1;
            image.GetValue(id, value);
            EXPECT_EQ(static_cast<std::uint32_t>(value), *c.value);
        }
    }
    EXPECT_FALSE(ParseHexFieldText(15, "1a")) << "a number field is no hex field";
}

// A difference in a field wider than one bit must not read "ja -> ja": each
// side names its own value in a text the text form takes back.
TEST(ConfigText, DiffNamesTheValueOfEveryNumberAndBitField)
{
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row) || !(IsBitKind(row.kind) || row.kind == PT_DECIMAL) || row.id == PinParamId)
            continue;
        // Several values above 1 are tried, because a text that merely tells zero from non-zero
        // would look right for 1.
        for (std::int32_t wanted : {0, 1, 2, 3, 200}) {
            CConfigImage before, after;
            before.SetValue(row.id, 0);
            after.SetValue(row.id, wanted);
            std::int32_t stored = 0;
            after.GetValue(row.id, stored);
            // A field may be too narrow for the wanted value, so what it really holds decides.
            // Zero equals the before image and makes no difference to look at.
            if (stored == 0)
                continue;
            const ImageDifferences d = DiffImages(before, after);
            const auto it = std::find_if(d.params.begin(), d.params.end(),
                                         [&](const ParamDifference& p) { return p.row->id == row.id; });
            // Has to stop the test here, since the iterator is dereferenced next.
            ASSERT_NE(it, d.params.end()) << row.id;
            EXPECT_NE(it->before, it->after) << row.id << " = " << stored;
            CConfigImage back;
            // An empty result means that the text was accepted. It goes into a fresh image, so the
            // value read back comes from the text and not from after.
            ASSERT_FALSE(ApplyConfigTextValue(back, row.id, it->after).has_value()) << row.id << ": " << it->after;
            std::int32_t read = 0;
            back.GetValue(row.id, read);
            EXPECT_EQ(read, stored) << row.id << ": " << it->after;
        }
    }
}
