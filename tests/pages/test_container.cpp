// The page container's exchange contract: tab order, one message on a
// refusal, the refusing tab shown with its control focused, nothing written
// by the refusing page or the pages after it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "bindingpage.h"
#include "configimage.h"
#include "configurationpages.h"
#include "pagetesting.h"
#include "imagevalues.h"

namespace {

// A page with one number field, checked as its row says (13 and 14: 1 to 255), and one check box.
class CTestPage : public CBindingPage {
public:
    // The ids come from the test, so pages in one sheet can be bound to different parameters and a
    // stray write can be traced to its page.
    CTestPage(CConfigImage* image, const QString& caption, std::int32_t numberId, std::int32_t checkId)
        : CBindingPage(image, caption)
    {
        number = DeclarePlainNumberField(numberId, "number");
        check = DeclareCheckBox(checkId, "check", QString());
        // Passing the page to the layout installs it there, and addWidget makes both controls
        // children of the page, which then deletes them.
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(number);
        layout->addWidget(check);
    }
    QLineEdit* number;
    QCheckBox* check;
};

// Member order matters: members are destroyed in reverse, so the sheet and its pages go before the
// image those pages were given a pointer to.
struct ContainerTest : ::testing::Test {
    CConfigImage image;
    CSubPropertySheet sheet;
    // Plain pointers for access only: AddPage places the pages in the sheet's widget tree, and
    // nothing here deletes them.
    CTestPage* pages[3];
    MessageLog messages;

    ContainerTest()
    {
        image.LoadDefaults();
        pages[0] = new CTestPage(&image, "Eins", 13, 2);
        pages[1] = new CTestPage(&image, "Zwei", 14, 4);
        pages[2] = new CTestPage(&image, "Drei", 15, 5);
        for (auto* page : pages)
            sheet.AddPage(page);
        sheet.show();
        // False carries the image's values into the controls, true carries them back. After this
        // load a store can change only what a test has edited. EXPECT is used because gtest's
        // ASSERT macros return from the function, which a constructor does not permit.
        EXPECT_TRUE(sheet.UpdatePages(false));
    }
    std::int32_t Value(std::int32_t id) const { return ValueOf(image, id); }
};

TEST_F(ContainerTest, PagesAreTabsInOrderWithTheFirstShown)
{
    ASSERT_EQ(sheet.count(), 3);
    EXPECT_EQ(sheet.tabText(0), "Eins");
    EXPECT_EQ(sheet.tabText(2), "Drei");
    EXPECT_EQ(sheet.currentIndex(), 0);
    EXPECT_EQ(pages[2]->GetTabIndex(), 2);
    EXPECT_EQ(sheet.ActivePage(), pages[0]);
}

TEST_F(ContainerTest, StoreWritesEveryPageInTabOrder)
{
    // Surrounding blanks and tabs and a leading plus sign are accepted, so these two texts arrive
    // in the image as 7 and 8.
    pages[0]->number->setText(" 7\t");
    pages[1]->number->setText("+8");
    pages[2]->number->setText("9");
    pages[2]->check->setChecked(true);
    EXPECT_TRUE(sheet.UpdatePages(true));
    EXPECT_EQ(Value(13), 7);
    EXPECT_EQ(Value(14), 8);
    EXPECT_EQ(Value(15), 9);
    EXPECT_EQ(Value(5), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ContainerTest, RefusalStopsAtTheRefusingPageAndShowsIt)
{
    pages[0]->number->setText("7");
    pages[0]->check->setChecked(!pages[0]->check->isChecked());
    // The expected value is taken from the toggled box, so the test holds whatever the default of
    // parameter 2 is.
    const std::int32_t check0 = StoreCheckBox(pages[0]->check);
    // One past the upper limit of 255: the text parses as a number and fails only the range check.
    pages[1]->number->setText("256");
    // Toggled so that a refusing page which had already written its check box would show up as a
    // change of parameter 4.
    pages[1]->check->setChecked(!pages[1]->check->isChecked());
    const std::int32_t before14 = Value(14), before4 = Value(4), before15 = Value(15);
    // Valid by itself, so only the stop at the second page keeps it out of the image.
    pages[2]->number->setText("9");

    EXPECT_FALSE(sheet.UpdatePages(true));

    // ASSERT rather than EXPECT, because the next lines index the first entry.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(messages.shown[0].text, "Geben Sie bitte eine ganze Zahl zwischen 1 und 255 ein.");
    // Earlier page stored, the refusing page wrote nothing, later pages untouched.
    EXPECT_EQ(Value(13), 7);
    EXPECT_EQ(Value(2), check0);
    EXPECT_EQ(Value(14), before14);
    EXPECT_EQ(Value(4), before4);
    EXPECT_EQ(Value(15), before15);
    EXPECT_EQ(sheet.currentIndex(), 1);
    // The window's own focus widget is asked, which does not depend on the window being the active
    // one as the application-wide focus does.
    EXPECT_EQ(sheet.window()->focusWidget(), pages[1]->number);
    EXPECT_EQ(pages[1]->number->selectedText(), "256");
}

TEST_F(ContainerTest, RefusalOnTheShownPageKeepsItShown)
{
    // With the refusing page already current, the refusal must leave the tab where it is.
    sheet.SetActivePage(pages[1]);
    // Not a number at all, so the message names no range, unlike the one for 256.
    pages[1]->number->setText("abc");
    EXPECT_FALSE(sheet.UpdatePages(true));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Geben Sie bitte eine ganze Zahl ein.");
    EXPECT_EQ(sheet.currentIndex(), 1);
    EXPECT_EQ(sheet.window()->focusWidget(), pages[1]->number);
}

TEST_F(ContainerTest, NestedRefusalIsShownOnceAndReachesTheOuterTab)
{
    // A hosting page with an inner container, as the alarm and button pages have.
    struct CHostPage : CSubPropertyPage {
        // A member that is also a child widget of the page. It is destroyed before the page's
        // QWidget base and leaves the parent's child list then, so it is not deleted twice.
        CSubPropertySheet inner;
        CTestPage* sub;
        explicit CHostPage(CConfigImage* image) : CSubPropertyPage(image, "Host")
        {
            (new QVBoxLayout(this))->addWidget(&inner);
            // Added second, so it sits at inner index 1 and the refusal has to switch the inner
            // tab as well as the outer one.
            sub = new CTestPage(image, "Innen 2", 14, 3);
            inner.AddPage(new CTestPage(image, "Innen 1", 19, 4));
            inner.AddPage(sub);
        }
        // The host binds nothing itself: it passes the same exchange on to the inner sheet and
        // returns its result, so an inner refusal counts as the host's own.
        bool DoDataExchange(CDataExchange& dx) override { return ExchangeSubPropertySheet(dx, inner); }
    };
    auto* host = new CHostPage(&image);
    sheet.AddPage(host);
    // The host was added after the fixture's load, so its inner pages need a load of their own.
    ASSERT_TRUE(sheet.UpdatePages(false));
    // One below the lower limit of 1. The three pages before the host hold valid values, so the
    // exchange gets as far as this field.
    host->sub->number->setText("0");
    EXPECT_FALSE(sheet.UpdatePages(true));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(sheet.currentIndex(), 3);
    EXPECT_EQ(host->inner.currentIndex(), 1);
    EXPECT_EQ(sheet.window()->focusWidget(), host->sub->number);
}

// A page that defers its controls has none while hidden and passes every
// exchange by; made current (the container shown or not) it creates them
// with the image's values as they are then, and takes part from then on.
TEST(ConfigurationPages, APageGetsItsControlsWithTheImagesValuesWhenMadeCurrent)
{
    for (const bool shown : {false, true}) {
        CConfigImage image;
        image.LoadDefaults();
        CSubPropertySheet sheet;
        AddConfigurationPages(sheet, &image);
        if (shown)
            sheet.show();
        CSubPropertyPage* ptz = sheet.Page(7);
        ASSERT_EQ(ptz->Caption(), QStringLiteral("PTZ"));
        EXPECT_FALSE(ptz->HasControls());
        EXPECT_EQ(ptz->findChild<QComboBox*>(), nullptr);
        // Changed after the pages were added, so the combo box can show 2 later only if the value
        // is read when the controls are created.
        image.SetValue(ParamId::Visca1Camera, 2);
        const auto before = image.data;
        EXPECT_TRUE(sheet.UpdatePages(false));
        EXPECT_TRUE(sheet.UpdatePages(true));
        // Neither direction may touch the image while the page has no controls, or the 2 set above
        // would be lost.
        EXPECT_EQ(image.data, before);

        sheet.setCurrentIndex(7);
        ASSERT_TRUE(ptz->HasControls()) << shown;
        auto* visca1 = ptz->findChild<QComboBox*>(QStringLiteral("visca1CameraCombo"));
        ASSERT_NE(visca1, nullptr);
        EXPECT_EQ(visca1->currentIndex(), 2);
        // The controls must exist in both runs, but are visible only if the container itself was
        // shown.
        EXPECT_EQ(visca1->isVisible(), shown);
        visca1->setCurrentIndex(3);
        EXPECT_TRUE(sheet.UpdatePages(true));
        std::int32_t value = 0;
        image.GetValue(ParamId::Visca1Camera, value);
        EXPECT_EQ(value, 3);
    }
}

TEST(ConfigurationPages, EightTabsInFixedOrder)
{
    CConfigImage image;
    image.LoadDefaults();
    CSubPropertySheet sheet;
    AddConfigurationPages(sheet, &image);
    const QStringList expected{"System", "A/D Wandler", "Audio", "Relais", "Video", "Alarm", "Taster", "PTZ"};
    // Stops here on a wrong count, which keeps expected[i] in range below.
    ASSERT_EQ(sheet.count(), expected.size());
    for (int i = 0; i < sheet.count(); ++i)
        EXPECT_EQ(sheet.tabText(i), expected[i]);
    // Loading then storing an unedited default image changes nothing.
    const auto before = image.data;
    EXPECT_TRUE(sheet.UpdatePages(false));
    EXPECT_TRUE(sheet.UpdatePages(true));
    EXPECT_EQ(image.data, before);
}

}  // namespace
