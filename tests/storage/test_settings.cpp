#include <gtest/gtest.h>

#include "configimage.h"
#include "settings.h"
#include "teststores.h"

#ifdef Q_OS_UNIX
#include <QDir>

#include <sys/stat.h>
#include <unistd.h>
#endif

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

#ifdef Q_OS_UNIX
// The user's settings file may hold the installation's PIN: it is the
// user's alone, in a folder of the user's own, however often it is written;
// a stricter mode the user chose stays.
TEST_F(SettingsTest, TheUsersFileIsTheUsersAlone)
{
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Arvenic");
    const QString file = folder + QStringLiteral("/TOLVARIN.conf");
    QDir(folder).removeRecursively();
    const auto mode = [](const QString& path) {
        struct stat st {};
        return stat(path.toUtf8().constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    const mode_t saved = umask(022);
    WriteTextSetting(DEFAULTPIN, QStringLiteral("48213"));
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(file), 0600u);
    ASSERT_EQ(chmod(file.toUtf8().constData(), 0644), 0);
    WriteSetting(COMPORT, 2);
    EXPECT_EQ(mode(file), 0600u) << "an older file is made private when written";
    if (geteuid() == 0) {  // only root can still write it
        ASSERT_EQ(chmod(file.toUtf8().constData(), 0400), 0);
        RemoveSetting(COMPORT);
        EXPECT_EQ(mode(file), 0400u);
    }
    umask(saved);
    EXPECT_EQ(ReadTextSetting(DEFAULTPIN), QStringLiteral("48213"));
}
#endif
