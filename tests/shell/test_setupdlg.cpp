/*
 * Drives the setup dialog without a user: a test prepares the settings store, builds the dialog,
 * types into its fields and calls accept directly. The outcome is then read from three places: the
 * dialog itself, the fixture's message log and the store. Settings have to be written before the
 * dialog is constructed, because the tests expect its fields to be filled right after
 * construction. Port and margins are stored together or not at all.
 */
#include "shellfixture.h"

#include <QComboBox>
#include <QLabel>

#include "portsearch.h"
#include "settings.h"
#include "setupdlg.h"

namespace {

// Every field starts at 77, a value no test here stores. The failure test relies on ReadSetting
// leaving its variable alone when the key is absent, so a 77 after Read means nothing was written.
struct Stored {
    std::int32_t port = 77, left = 77, right = 77, upper = 77, bottom = 77;
    static Stored Read()
    {
        Stored s;
        ReadSetting(COMPORT, s.port);
        ReadSetting(LEFTMARGIN, s.left);
        ReadSetting(RIGHTMARGIN, s.right);
        ReadSetting(UPPERMARGIN, s.upper);
        ReadSetting(BOTTOMMARGIN, s.bottom);
        return s;
    }
};

const QString WholeNumber = QStringLiteral("Geben Sie bitte eine ganze Zahl ein.");
const QString Range = QStringLiteral("Geben Sie bitte eine ganze Zahl zwischen 0 und 100 ein.");

}  // namespace

TEST_F(ShellTest, SetupShowsDefaultsOnAnEmptyStore)
{
    CSetupDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Setup"));
    EXPECT_EQ(dialog.PortList()->currentText(), QStringLiteral("COM 1"));
    // Six entries are fixed and the rest come from the machine, so the expected count is computed
    // to hold on any host.
    EXPECT_EQ(dialog.PortList()->count(), 6 + int(SystemPorts().size()));
    EXPECT_EQ(dialog.LeftEdit()->text(), QStringLiteral("20"));
    EXPECT_EQ(dialog.RightEdit()->text(), QStringLiteral("15"));
    EXPECT_EQ(dialog.UpperEdit()->text(), QStringLiteral("15"));
    EXPECT_EQ(dialog.BottomEdit()->text(), QStringLiteral("15"));
    EXPECT_FALSE(dialog.PortDevice()->text().isEmpty());
}

// A stored margin the printing does not take is no margin the dialog shows.
TEST_F(ShellTest, SetupShowsTheMarginsThePrintingTakes)
{
    WriteSetting(LEFTMARGIN, 500);
    WriteSetting(RIGHTMARGIN, -1);
    WriteTextSetting(UPPERMARGIN, QStringLiteral("breit"));
    WriteSetting(BOTTOMMARGIN, 30);
    // 500 and -1 lie outside 0 to 100 and "breit" is no number, so those three fall back to 20, 15
    // and 15, while 30 is kept.
    const PrintMargins printed = ReadPrintMargins();
    EXPECT_EQ(std::vector<std::int32_t>({printed.left, printed.right, printed.upper, printed.bottom}),
              std::vector<std::int32_t>({20, 15, 15, 30}));
    CSetupDlg dialog;
    EXPECT_EQ(dialog.LeftEdit()->text(), QString::number(printed.left));
    EXPECT_EQ(dialog.RightEdit()->text(), QString::number(printed.right));
    EXPECT_EQ(dialog.UpperEdit()->text(), QString::number(printed.upper));
    EXPECT_EQ(dialog.BottomEdit()->text(), QString::number(printed.bottom));
}

TEST_F(ShellTest, SetupChecksInItsOrderAndStoresNothingOnFailure)
{
    struct Case {
        const char *left, *right, *upper, *bottom;
        QString message;
    };
    // The row with left "150" and an empty bottom shows the order: checking left first would give
    // the range message, but the empty bottom field is reported instead. Each row expects one
    // message, even with two bad fields.
    const Case cases[] = {
        {"150", "15", "15", "15", Range},
        {"-1", "15", "15", "15", Range},
        {"x", "15", "15", "abc", WholeNumber},  // the bottom margin is checked first
        {"150", "15", "15", "", WholeNumber},
        {"20", "15", "1.5", "15", WholeNumber},
        {"20", "101", "15", "15", Range},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " " + c.left + "/" + c.bottom);
        // The log lives as long as the test, so without this the messages of earlier rows would be
        // compared too.
        log.shown.clear();
        CSetupDlg dialog;
        // A refused accept must leave the dialog open, which isVisible can tell only for a dialog
        // that was shown.
        dialog.show();
        dialog.LeftEdit()->setText(QString::fromLatin1(c.left));
        dialog.RightEdit()->setText(QString::fromLatin1(c.right));
        dialog.UpperEdit()->setText(QString::fromLatin1(c.upper));
        dialog.BottomEdit()->setText(QString::fromLatin1(c.bottom));
        dialog.accept();
        EXPECT_EQ(log.Texts(), QStringList({c.message}));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        dialog.reject();
        const Stored s = Stored::Read();
        EXPECT_EQ(s.port, 77) << "nothing stored";
        EXPECT_EQ(s.left, 77);
    }
}

TEST_F(ShellTest, SetupStoresAllFiveOnOk)
{
    CSetupDlg dialog;
    dialog.PortList()->setCurrentIndex(2);
    dialog.LeftEdit()->setText(QStringLiteral("0"));
    dialog.RightEdit()->setText(QStringLiteral("100"));
    // Blanks around the number are accepted: " 7 " is stored as 7. The 0 and 100 beside it are the
    // two ends of the allowed range.
    dialog.UpperEdit()->setText(QStringLiteral(" 7 "));
    dialog.BottomEdit()->setText(QStringLiteral("33"));
    dialog.accept();
    EXPECT_TRUE(log.shown.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const Stored s = Stored::Read();
    EXPECT_EQ(s.port, 2);
    EXPECT_EQ(s.left, 0);
    EXPECT_EQ(s.right, 100);
    EXPECT_EQ(s.upper, 7);
    EXPECT_EQ(s.bottom, 33);
}

TEST_F(ShellTest, SetupWithAnUnknownPortSelectsNoneAndStoresMinusOne)
{
    WriteSetting(COMPORT, 9);
    CSetupDlg dialog;
    EXPECT_EQ(dialog.PortList()->currentIndex(), -1);
    EXPECT_TRUE(dialog.PortDevice()->text().isEmpty());
    dialog.accept();
    // Starts at 0 so that the -1 below can only come from the store, where accept wrote the list's
    // empty selection as it was.
    std::int32_t port = 0;
    ReadSetting(COMPORT, port);
    EXPECT_EQ(port, -1);
}

