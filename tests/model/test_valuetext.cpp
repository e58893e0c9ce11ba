#include <gtest/gtest.h>

#include "configimage.h"
#include "configtext.h"
#include "imagediff.h"
#include "valuetext.h"

TEST(LegendText, ScanFindsEntriesByValue)
{
    struct Case { const char* legend; int v; const char* text; };
    // Entries are matched by number, so "00" is found as 0, and a list may start at 9 or leave
    // gaps such as 193.
    const Case cases[] = {
        {"00=keine Zuordnung;01=int. Kamera", 0, "keine Zuordnung"},
        {"00=keine Zuordnung;01=int. Kamera", 1, "int. Kamera"},
        {"9=+  3 dB;10=    0 dB;11=-   3 dB", 10, "    0 dB"},
        {"192=nein;194=ja", 194, "ja"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindLegendText(c.legend, c.v).value_or("<none>"), c.text) << c.legend << " " << c.v;
    EXPECT_FALSE(FindLegendText("192=nein;194=ja", 193));
    EXPECT_FALSE(FindLegendText(nullptr, 0));
    EXPECT_FALSE(FindLegendText("", 0));
}

TEST(ReportValueText, UsesLegendValueTextAndMasksThePin)
{
    SetInstallationDefaultPin("12345");
    CConfigImage image;
    EXPECT_EQ(ReportValueText(image, 16), "int. Kamera");
    EXPECT_EQ(ReportValueText(image, 19), "+  6 dB");
    EXPECT_EQ(ReportValueText(image, 4), "nein");
    EXPECT_EQ(ReportValueText(image, 17), "*****");
    // An empty PIN gives an empty text instead of asterisks, so the report shows that none is set.
    image.SetValueText(17, "");
    EXPECT_EQ(ReportValueText(image, 17), "");
    image.SetValue(126, 193);  // no legend entry: the plain value text
    EXPECT_EQ(ReportValueText(image, 126), "193");
    // The station name begins at byte 131. The single byte 0xe4 must come out as the two UTF-8
    // bytes c3 a4.
    image.data[131] = 0xe4;  // Latin-1 a-umlaut in the station name
    EXPECT_EQ(ReportValueText(image, 29).substr(0, 2), "\xc3\xa4");
    SetInstallationDefaultPin("");
}

// Whatever a number or bit field holds, its listed text names that value as
// set and import read it: "vollduplex" (bits 2-3, legend "0=ja;1=nein") at 2
// is "2", not the codec's "ja", which the legend gives to 0.
TEST(ReportValueText, NamesEveryValueAsTheTextFormReadsItBack)
{
    CConfigImage image;
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row) || row.kind == PT_TEXT || row.kind == PT_DIGITS || row.id == PinParamId)
            continue;
        const std::int32_t values = IsBitKind(row.kind) ? 1 << row.size : 256;
        for (std::int32_t v = 0; v < values; ++v) {
            image.SetValue(row.id, v);
            const std::string text = ReportValueText(image, row.id);
            const NumberFieldValue number = ParseNumberFieldText(row.id, text);
            const std::optional<std::uint32_t> read = row.kind == PT_HEX ? ParseHexFieldText(row.id, text)
                                                      : number.outcome == NumberFieldValue::Ok ? std::optional(number.value)
                                                                                               : std::nullopt;
            // Outside a parameter's range the text form refuses what the report names.
            const bool inRange = !row.range.set || (v >= row.range.low && v <= row.range.high);
            EXPECT_EQ(read, inRange ? std::optional(static_cast<std::uint32_t>(v)) : std::nullopt)
                << "id " << row.id << " \"" << text << "\"";
        }
    }
    image.SetValue(140, 0x9a);
    EXPECT_EQ(ReportValueText(image, 143), "2");
}

// A zero byte inside a text is listed with what follows it: "A\0B" and "A\0C"
// differ in their texts as in their bytes.
TEST(ReportValueText, ATextShowsEveryByteAZeroToo)
{
    CConfigImage a, b;
    a.SetValueText(29, std::string("A\0B", 3));
    b.SetValueText(29, std::string("A\0C", 3));
    EXPECT_EQ(ReportValueText(a, 29), std::string("A\0B        ", 11));
    const ImageDifferences differences = DiffImages(a, b);
    ASSERT_EQ(differences.params.size(), 1u);
    EXPECT_EQ(differences.params[0].before, std::string("A\0B        ", 11));
    EXPECT_EQ(differences.params[0].after, std::string("A\0C        ", 11));
}

TEST(ReportValueText, ListsEveryParameterButFillersAndMagic)
{
    int listed = 0, legends = 0;
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row))
            continue;
        ++listed;
        legends += row.legend != nullptr;
    }
    // The table has 156 different ids besides the fillers; one of them is left out of the report.
    EXPECT_EQ(listed, 155);
    EXPECT_EQ(legends, 53);
}
