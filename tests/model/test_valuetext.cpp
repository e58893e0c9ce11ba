/*
 * Checks how a stored value becomes text: the search for a value in a legend string, and the
 * report text built from the legend, the plain value or a masked PIN. The report cases depend on
 * the installation's default PIN being set before the image is made.
 */
#include <gtest/gtest.h>

#include "configimage.h"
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
