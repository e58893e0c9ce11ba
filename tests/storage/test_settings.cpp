#include <gtest/gtest.h>

#include "configimage.h"
#include "settings.h"
#include "teststores.h"

namespace {

// The system-wide store an installation writes.
void WriteSystemValue(const QString& name, const QString& value) { WriteTestSetting(TestStore::System, name, value); }

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        ClearTestStore(TestStore::User);
        ClearTestStore(TestStore::System);
        SetInstallationDefaultPin("");
    }
};

}  // namespace

TEST_F(SettingsTest, MissingOrMalformedValuesKeepTheDefault)
{
    std::int32_t port = DEFAULT_COMPORT;
    ReadSetting(COMPORT, port);
    EXPECT_EQ(port, 0);
    WriteTextSetting(LEFTMARGIN, QStringLiteral("zwanzig"));
    std::int32_t left = DEFAULT_LEFTMARGIN;
    ReadSetting(LEFTMARGIN, left);
    EXPECT_EQ(left, 20);
    const PrintMargins m = ReadPrintMargins();
    EXPECT_EQ(m.left, 20);
    EXPECT_EQ(m.right, 15);
    EXPECT_EQ(m.upper, 15);
    EXPECT_EQ(m.bottom, 15);
}

TEST_F(SettingsTest, WrittenValuesAreReadBackAndHideSystemValues)
{
    WriteSystemValue(QStringLiteral("RIGHTMARGIN"), QStringLiteral("30"));
    WriteSystemValue(QStringLiteral("COMPORT"), QStringLiteral("3"));
    WriteSetting(COMPORT, -1);
    std::int32_t port = 0, right = DEFAULT_RIGHTMARGIN;
    ReadSetting(COMPORT, port);
    ReadSetting(RIGHTMARGIN, right);
    EXPECT_EQ(port, -1);
    EXPECT_EQ(right, 30);
}

TEST_F(SettingsTest, InstallationPinIsTakenOnlyWhenItIsFiveDigits)
{
    struct Case { const char* stored; bool valid; };
    for (const Case& c : {Case{"12345", true}, Case{"1234", false}, Case{"123456", false}, Case{"12x45", false}}) {
        WriteSystemValue(QStringLiteral("DEFAULTPIN"), QString::fromLatin1(c.stored));
        EXPECT_EQ(ApplyInstallationDefaultPin(), c.valid) << c.stored;
        CConfigImage image;
        std::string pin;
        image.GetValueText(PinParamId, pin);
        EXPECT_EQ(pin, c.valid ? std::string(c.stored) : std::string()) << c.stored;
    }
}
