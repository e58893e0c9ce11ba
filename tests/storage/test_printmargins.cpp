// Print margins from the settings file, whatever it holds.
#include <gtest/gtest.h>

#include <QFile>

#include "settings.h"

namespace {

void ClearSettings()
{
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Arvenic/TOLVARIN.conf"));
}

}  // namespace

// Outside the settings dialog's range (0 to 100 mm) a margin counts as
// missing; the edges of the range and the dialog's own values are kept.
TEST(PrintMargins, ValuesOutsideTheDialogsRangeCountAsMissing)
{
    struct Case {
        const char* stored;
        bool kept;
    };
    const Case cases[] = {{"0", true},          {"100", true},       {" 42 ", true},          {"-1", false},
                          {"-50", false},       {"101", false},      {"2147483647", false},   {"-2147483648", false},
                          {"4294967316", false}, {"1e3", false}};
    const PrintMargins defaults;
    for (const Case& c : cases) {
        ClearSettings();
        for (const char* name : {LEFTMARGIN, RIGHTMARGIN, UPPERMARGIN, BOTTOMMARGIN})
            WriteTextSetting(name, QString::fromLatin1(c.stored));
        const PrintMargins m = ReadPrintMargins();
        const std::int32_t value = QString::fromLatin1(c.stored).trimmed().toInt();
        EXPECT_EQ(m.left, c.kept ? value : defaults.left) << c.stored;
        EXPECT_EQ(m.right, c.kept ? value : defaults.right) << c.stored;
        EXPECT_EQ(m.upper, c.kept ? value : defaults.upper) << c.stored;
        EXPECT_EQ(m.bottom, c.kept ? value : defaults.bottom) << c.stored;
    }
    ClearSettings();
}
