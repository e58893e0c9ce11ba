#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>

#include "configtext.h"
#include "imagediff.h"
#include "imagevalues.h"

namespace {

std::vector<std::uint8_t> RandomBytes(std::mt19937& rng)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> data(ConfigImageSize);
    for (auto& b : data)
        b = static_cast<std::uint8_t>(byte(rng));
    return data;
}

ConfigTextImport Import(const std::string& text, const CConfigImage& base) { return ImportConfigText(text, base.data); }

}  // namespace

TEST(ConfigText, FullExportImportsBackByteForByteOntoAnyBase)
{
    std::mt19937 rng(20261215);
    CConfigImage image, base;
    // Every byte value in every text field, so escapes and Latin-1 both occur.
    for (int round = 0; round < 256; ++round) {
        image.data = RandomBytes(rng);
        for (const PARAMDEF& row : ParamTable)
            if (row.kind == PT_TEXT)
                image.data[static_cast<std::size_t>(row.offset)] = static_cast<std::uint8_t>(round);
        base.data = RandomBytes(rng);
        const ConfigTextImport result = Import(ExportConfigText(image, true), base);
        ASSERT_TRUE(result.ok()) << FormatConfigTextError(*result.error);
        ASSERT_EQ(result.data, image.data) << "round " << round;
    }
}

TEST(ConfigText, ShowsValuesAsThePagesDo)
{
    SetInstallationDefaultPin("12345");
    CConfigImage image;
    image.SetValue(12, 2);
    image.SetValue(99, 0);
    image.SetValueText(62, "0301234");
    image.SetValueText(29, "Tor \"A\"\\\x01");
    image.data[132] = 0xe4;  // Latin-1 a-umlaut
    const std::string text = ExportConfigText(image, false);
    for (const char* line : {"\n12 Einschaltzustand Videokanal = ext. Kamera2\n", "\n19 Mikrofon Empfindlichkeit = +  6 dB\n",
                             "\n99 Taster 1 Videokanal ohne Verbindung = Kanl nicht ändern\n",
                             "\n2 automatische Rufannahme = nein\n", "\n11 Lautsprecher bei ankommenden Anrufen = AUS\n",
                             "\n126 Taster 1 Infoline 1 blinken = nein\n", "\n136 DSP REG 3 high = 50\n",
                             "\n15 Relaistimer (in 100 ms) = 20\n", "\n62 Alarm 1 Rufnummer = 0301234\n",
                             "\n29 Stationsname = \"T\xc3\xa4r \\\"A\\\"\\\\\\x01\"\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("\n17 PIN"), std::string::npos);
    EXPECT_NE(ExportConfigText(image, true).find("\n17 PIN = 12345\n"), std::string::npos);
    // A stored value beyond the items and the legend stays a number.
    image.SetValue(19, 200);
    EXPECT_NE(ExportConfigText(image, false).find("\n19 Mikrofon Empfindlichkeit = 200\n"), std::string::npos);
    SetInstallationDefaultPin("");
}

TEST(ConfigText, TemplateChangesExactlyItsParametersAndKeepsThePin)
{
    SetInstallationDefaultPin("54321");
    CConfigImage base;
    SetInstallationDefaultPin("");
    base.SetValueText(29, "Haus 7");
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
    std::set<std::int32_t> changed;
    const ImageDifferences d = DiffImages(base, after);
    for (const ParamDifference& p : d.params)
        changed.insert(p.row->id);
    // 19 "+  6 dB" was already the default value 8.
    EXPECT_EQ(changed, (std::set<std::int32_t>{20, 12, 22, 36, 37, 62, 126, 2, 152}));
    EXPECT_TRUE(d.bytes.empty());
    EXPECT_EQ(ValueOf(after, 20), 13);
    EXPECT_EQ(ValueOf(after, 12), 2);
    EXPECT_EQ(ValueOf(after, 22), 2);
    EXPECT_EQ(ValueOf(after, 126), 194);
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
    const Case cases[] = {
        {"999 Unbekannt = 1", "unbekannte ID 999"},
        {"1 Magic = 0", "unbekannte ID 1"},
        {"0 Leer = 0", "unbekannte ID 0"},
        {"13 Stationsname = 1", "unbekannte Beschreibung für ID 13"},
        {"13 A/D-Wandler:Eingang 1 Teilerfaktor = 256", "außerhalb des Bereichs 0 bis 255"},
        {"12 Einschaltzustand Videokanal = 4", "außerhalb des Bereichs 0 bis 3"},
        {"13 A/D-Wandler:Eingang 1 Teilerfaktor = -1", "unbekannter Wert"},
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
        const std::string line = std::string(c.line).substr(std::string(c.line).rfind('\n') + 1);
        const int number = 4 + static_cast<int>(std::count(c.line, c.line + std::strlen(c.line), '\n'));
        EXPECT_EQ(result.error->line, number) << c.line;
        EXPECT_EQ(result.error->lineText, line);
        const std::string reason = result.error->reason.German();
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.line << " -> " << reason;
        EXPECT_EQ(FormatConfigTextError(*result.error).rfind("Zeile " + std::to_string(number) + " (", 0), 0u);
        EXPECT_EQ(result.data, base.data) << c.line;
    }
}
