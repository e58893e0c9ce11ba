// Messages kept apart from their values, and the words the legends give.
#include <gtest/gtest.h>

#include <algorithm>

#include "choiceitems.h"
#include "configimage.h"
#include "modeltext.h"
#include "valuetext.h"

TEST(ModelText, FillsPlaceholdersInOnePass)
{
    struct Case { const char* format; std::vector<std::string> args; const char* filled; };
    const Case cases[] = {
        {"Zeile %1 (%2): %3", {"4", "x", "unbekannter Wert"}, "Zeile 4 (x): unbekannter Wert"},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        // A filled-in text that holds a placeholder of its own stays as it is.
        {"%1 und %2", {"%2%1", "b"}, "%2%1 und b"},
        {"%3 fehlt", {"a"}, "%3 fehlt"},
        {"100%", {"a"}, "100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillPlaceholders(c.format, c.args), c.filled) << c.format;
    EXPECT_EQ((ModelText{"ImageCheck", "Adresse %1", {"0x0010"}}.German()), "Adresse 0x0010");
}

// Windows and the report translate a value word only if the translation tools
// found it, so each word a legend or a one-bit field can show must be marked.
TEST(LegendWords, CoverEveryLegendEntry)
{
    // Choice items are marked where they are listed.
    std::vector<std::string> words = LegendWords();
    for (const PARAMDEF& row : ParamTable)
        words.insert(words.end(), ChoiceItems(row.id).begin(), ChoiceItems(row.id).end());
    auto marked = [&](const std::string& word) { return std::find(words.begin(), words.end(), word) != words.end(); };
    EXPECT_TRUE(marked("ja"));
    EXPECT_TRUE(marked("nein"));
    for (const PARAMDEF& row : ParamTable) {
        if (!row.legend)
            continue;
        for (std::int32_t v = 0; v <= 255; ++v) {
            const auto text = FindLegendText(row.legend, v);
            if (text && text->find(" dB") == std::string::npos) {
                EXPECT_TRUE(marked(*text)) << row.id << ": " << *text;
            }
        }
    }
}
