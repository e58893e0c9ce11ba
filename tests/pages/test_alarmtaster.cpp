// The alarm and button pages: inner tabs, every binding of each sub-page,
// the channel during a connection shared by both call targets, the flashing
// boxes, the enabling rules and the "&Default" lists. The whole-editor round
// trip (test_pages.cpp) covers these pages and the buttons' loudspeaker flags.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>
#include <utility>
#include <random>

#include "configimage.h"
#include "configurationpages.h"
#include "pagetesting.h"
#include "propertypagealarm.h"
#include "propertypagetaster.h"
#include "imagevalues.h"

namespace {

// Searches below one sub-page, because the sub-pages use the same object names. A missing control
// is reported, but the function goes on and returns null.
template <class T>
T* Control(CBindingPage* page, const char* name)
{
    T* control = page->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The tab labels serve both as test parameters and as keys for PagesFixture::SubPage, so they have
// to match the tabs exactly.
const char* const SubPageCaptions[] = {"Alarm 1", "Alarm 2", "Alarm 3", "Taster 1", "Taster 2"};

TEST(AlarmTasterPages, InnerTabsInOrderWithTheFirstShown)
{
    PagesFixture f;
    ASSERT_NE(f.alarm, nullptr);
    ASSERT_NE(f.taster, nullptr);
    const std::map<CSubPropertySheet*, QStringList> expected{
        {f.alarm->Sheet(), {"Alarm 1", "Alarm 2", "Alarm 3"}}, {f.taster->Sheet(), {"Taster 1", "Taster 2"}}};
    for (const auto& [inner, tabs] : expected) {
        // Ends the test on a wrong count, before the loop below indexes the expected labels.
        ASSERT_EQ(inner->count(), tabs.size());
        for (int i = 0; i < inner->count(); ++i)
            EXPECT_EQ(inner->tabText(i), tabs[i]);
        EXPECT_EQ(inner->currentIndex(), 0);
    }
}

// A value of the binding's parameter other than the current one, with a form on the page.
std::int32_t OtherNumber(const PARAMBINDING& b, std::int32_t current)
{
    // A check box gives the other one of its two values: for a flashing box 192 becomes 194, and
    // anything else becomes 192. A list moves on by one item and wraps, so with five items 4
    // becomes 0; it needs at least one item for the remainder. For a text field the number is not
    // used, as SetControl takes the text there.
    switch (b.kind) {
    case BindKind::CheckBox: return current == b.uncheckedValue ? b.checkedValue : b.uncheckedValue;
    case BindKind::InvertedCheckBox: return current == 0 ? 1 : 0;
    case BindKind::ComboBox: return (current + 1) % static_cast<QComboBox*>(b.control)->count();
    default: return current + 1;
    }
}

std::string OtherText(std::int32_t id)
{
    // The field length sets the length of the sample, so one literal serves short and long texts.
    // Digit fields get digits with a leading zero, which would be lost if the value went through a
    // number.
    const auto size = static_cast<std::size_t>(CConfigImage::GetParamSize(id));
    if (CConfigImage::GetParamKind(id) == PT_DIGITS)
        return "0975312";
    // One character less than the field holds, so the stored text has to be padded. A field of 12
    // gets the 11 characters "Zy9.Qx:/Wv8"; substr cuts at the end of the literal, so a field of
    // more than 21 gets all 20.
    return std::string("Zy9.Qx:/Wv8Ut7 z0.Yx").substr(0, size - 1);
}

// Puts a value into a control as a user would leave it. A plain box is checked for any number but
// its unchecked value, an inverted one for 0. The number is ignored for text fields and the text
// for all other kinds.
void SetControl(const PARAMBINDING& b, std::int32_t number, const std::string& text)
{
    switch (b.kind) {
    case BindKind::CheckBox: static_cast<QCheckBox*>(b.control)->setChecked(number != b.uncheckedValue); return;
    case BindKind::InvertedCheckBox: static_cast<QCheckBox*>(b.control)->setChecked(number == 0); return;
    case BindKind::ComboBox: static_cast<QComboBox*>(b.control)->setCurrentIndex(number); return;
    default: static_cast<QLineEdit*>(b.control)->setText(QString::fromLatin1(text.c_str())); return;
    }
}

// Turns what a control shows into the parameter value it stands for, as text, so that numbers and
// texts compare in the same way. An inverted box therefore does not give its check mark but the
// number that it stores.
std::string Shown(const PARAMBINDING& b)
{
    switch (b.kind) {
    case BindKind::CheckBox:
        return std::to_string(static_cast<QCheckBox*>(b.control)->isChecked() ? b.checkedValue : b.uncheckedValue);
    case BindKind::InvertedCheckBox:
        return std::to_string(StoreInvertedCheckBox(static_cast<QCheckBox*>(b.control)));
    case BindKind::ComboBox: return std::to_string(StoreComboBox(static_cast<QComboBox*>(b.control)));
    default: return StoreTextField(static_cast<QLineEdit*>(b.control));
    }
}

// Runs the test below once for each sub-page label. The parameters are string literals, so the
// pointers stay valid for the whole run.
class SubPageBindings : public ::testing::TestWithParam<const char*> {};

// Takes the bindings of a sub-page one by one and tests both directions from the defaults, so that
// a failure names the parameter through the trace and no binding profits from the one before.
TEST_P(SubPageBindings, EachControlLoadsAndStoresExactlyItsParameters)
{
    PagesFixture f;
    CBindingPage* page = f.SubPage(GetParam());
    ASSERT_NE(page, nullptr);
    for (const PARAMBINDING& b : page->Bindings()) {
        SCOPED_TRACE(b.id);
        const bool text = b.kind == BindKind::TextField;
        // Image -> control; a store-only parameter is never shown.
        f.image.LoadDefaults();
        // Resets the controls as well as the image; otherwise the value set for the binding before
        // would still be shown.
        f.Load();
        const std::string before = Shown(b);
        if (text)
            f.image.SetValueText(b.id, OtherText(b.id));
        else
            f.image.SetValue(b.id, OtherNumber(b, f.Value(b.id)));
        // Loads this sub-page alone, which is enough to see the changed parameter in its control.
        page->LoadFromImage();
        if (b.storeOnly)
            EXPECT_EQ(Shown(b), before);
        else
            EXPECT_EQ(Shown(b), text ? f.Text(b.id) : std::to_string(f.Value(b.id)));

        // Control -> image: its parameters change and nothing else.
        f.image.LoadDefaults();
        f.Load();
        // The store below writes both outer pages with all their sub-pages, not just the changed
        // control. Comparing whole images therefore also requires that the untouched controls
        // write back the very bytes of the defaults.
        CConfigImage expected;
        expected.data = f.image.data;
        const std::int32_t number = OtherNumber(b, f.Value(b.id));
        // One control can belong to several parameters. On "Alarm 2" the list
        // connectionChannelCombo is bound to 70 and 77, so a change in it is expected in both.
        for (const PARAMBINDING& same : page->Bindings())
            if (same.control == b.control) {
                if (text)
                    expected.SetValueText(same.id, OtherText(b.id));
                else
                    expected.SetValue(same.id, number);
            }
        SetControl(b, number, OtherText(b.id));
        ASSERT_TRUE(f.Store());
        EXPECT_EQ(f.image.data, expected.data);
    }
}

INSTANTIATE_TEST_SUITE_P(AlarmTaster, SubPageBindings, ::testing::ValuesIn(SubPageCaptions),
                         [](const auto& info) {
                             // Test names may not hold blanks, so "Alarm 1" becomes "Alarm1".
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

// The parameters in the order they are written into the image; "*" marks
// the alternative's channel, written from the primary box and never loaded.
TEST(AlarmTasterPages, BindingsFollowTheUnitsLayoutInWriteOrder)
{
    const std::map<std::string, std::vector<std::pair<const char*, std::int32_t>>> tables{
        {"Alarm 2",
         {{"alarmTextEdit", 32}, {"otherTextEdit", 33}, {"connectionChannelCombo", 70},
          {"noConnectionChannelCombo", 71}, {"dialNumberCheck", 72}, {"telephoneOnlyCheck", 73}, {"numberEdit", 76},
          {"dialAlternativeCheck", 79}, {"alternativeTelephoneOnlyCheck", 80}, {"alternativeNumberEdit", 83},
          {"cameraPictureCheck", 75}, {"alternativeCameraPictureCheck", 82}, {"loudspeakerCheck", 74},
          {"alternativeLoudspeakerCheck", 81}, {"*connectionChannelCombo", 77},
          {"alternativeNoConnectionChannelCombo", 78}}},
        {"Taster 2",
         {{"ledOnCheck", 10}, {"connectionChannelCombo", 112}, {"noConnectionChannelCombo", 113},
          {"dialNumberCheck", 114}, {"telephoneOnlyCheck", 115}, {"numberEdit", 118}, {"cameraPictureCheck", 117},
          {"dialAlternativeCheck", 121}, {"alternativeTelephoneOnlyCheck", 122}, {"alternativeNumberEdit", 125},
          {"alternativeCameraPictureCheck", 124}, {"*connectionChannelCombo", 119},
          {"alternativeNoConnectionChannelCombo", 120}, {"infoLine1Edit", 131}, {"infoLine2Row1Edit", 133},
          {"infoLine2Row2Edit", 157}, {"infoLine2Row3Edit", 158}, {"infoLine1FlashingCheck", 130},
          {"infoLine2FlashingCheck", 132}}},
    };
    PagesFixture f;
    for (const auto& [caption, table] : tables) {
        SCOPED_TRACE(caption);
        // Copies the names into std::string, as comparing the char pointers of the table would
        // compare addresses. Both sides are vectors, so order and number of the bindings count
        // too.
        std::vector<std::pair<std::string, std::int32_t>> bound;
        for (const PARAMBINDING& b : f.SubPage(caption)->Bindings())
            bound.emplace_back((b.storeOnly ? "*" : "") + b.control->objectName().toStdString(), b.id);
        EXPECT_EQ(bound, (std::vector<std::pair<std::string, std::int32_t>>(table.begin(), table.end())));
    }
    // These four are the telephoneOnlyCheck and alternativeTelephoneOnlyCheck boxes of the two
    // sub-pages. Inverted means that a checked box stands for 0, so binding them as plain boxes
    // would store the opposite.
    const std::map<std::int32_t, BindKind> kinds{{73, BindKind::InvertedCheckBox}, {80, BindKind::InvertedCheckBox},
                                                 {115, BindKind::InvertedCheckBox},
                                                 {122, BindKind::InvertedCheckBox}};
    for (const char* caption : {"Alarm 2", "Taster 2"})
        for (const PARAMBINDING& b : f.SubPage(caption)->Bindings()) {
            if (kinds.count(b.id)) {
                EXPECT_EQ(b.kind, kinds.at(b.id)) << b.id;
            }
        }
}

// The two parameters that one channel list serves: the primary target's, which it shows, and the
// alternative's, which it only writes.
struct CHANNELCASE {
    const char* page;
    std::int32_t primary;
    std::int32_t alternative;
};
// From one sub-page to the next the primary id grows by 14, and the alternative's is 7 above it:
// 56 and 63, then 70 and 77, up to 112 and 119.
const CHANNELCASE ChannelCases[] = {
    {"Alarm 1", 56, 63}, {"Alarm 2", 70, 77}, {"Alarm 3", 84, 91}, {"Taster 1", 98, 105}, {"Taster 2", 112, 119},
};

// Starts with different channels, 2 and 4, which shows which of them counts: the list displays 2,
// and the store replaces the 4 by 2. A difference between the two targets is thus lost with the
// first store.
TEST(AlarmTasterPages, ChannelDuringConnectionIsReadFromThePrimaryAndWrittenToBoth)
{
    for (const CHANNELCASE& c : ChannelCases) {
        SCOPED_TRACE(c.page);
        PagesFixture f;
        auto* box = Control<QComboBox>(f.SubPage(c.page), "connectionChannelCombo");
        f.image.SetValue(c.primary, 2);
        f.image.SetValue(c.alternative, 4);
        f.Load();
        EXPECT_EQ(box->currentIndex(), 2);
        ASSERT_TRUE(f.Store());
        EXPECT_EQ(f.Value(c.alternative), 2);

        // A value without an item shows no selection and stores 255 in both.
        f.image.SetValue(c.primary, 7);
        f.Load();
        EXPECT_EQ(box->currentIndex(), -1);
        ASSERT_TRUE(f.Store());
        EXPECT_EQ(f.Value(c.primary), 255);
        EXPECT_EQ(f.Value(c.alternative), 255);
    }
}

// Loading and storing brings a foreign value to one of the two known ones: 193 is shown as checked
// and comes back as 194, although nobody touched the box. Only 192 stands for unchecked.
TEST(TasterPage, FlashingBoxesShowCheckedUnless192AndStore194Or192)
{
    const struct {
        std::int32_t stored;
        bool checked;
        std::int32_t storedBack;
    } cases[] = {{192, false, 192}, {194, true, 194}, {0, true, 194}, {193, true, 194}, {255, true, 194}};
    const struct {
        const char* page;
        const char* box;
        std::int32_t id;
    } boxes[] = {{"Taster 1", "infoLine1FlashingCheck", 126},
                 {"Taster 1", "infoLine2FlashingCheck", 128},
                 {"Taster 2", "infoLine1FlashingCheck", 130},
                 {"Taster 2", "infoLine2FlashingCheck", 132}};
    for (const auto& b : boxes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(b.id) + " " + std::to_string(c.stored));
            // A new fixture for each pair, so the value stored for the last one cannot influence
            // this one.
            PagesFixture f;
            auto* box = Control<QCheckBox>(f.SubPage(b.page), b.box);
            f.image.SetValue(b.id, c.stored);
            f.Load();
            EXPECT_EQ(box->isChecked(), c.checked);
            ASSERT_TRUE(f.Store());
            EXPECT_EQ(f.Value(b.id), c.storedBack);
            // Flips the box against its loaded state, so that both 192 and 194 are reached from a
            // change in the control too. A box loaded from 0 is checked, gets unchecked here and
            // stores 192.
            box->setChecked(!c.checked);
            ASSERT_TRUE(f.Store());
            EXPECT_EQ(f.Value(b.id), c.checked ? 192 : 194);
        }
}

// The controls each enabling rule switches, by object name.
struct GROUPS {
    // Stays usable whatever the two dial boxes say; the box that switches the primary group is
    // itself in here.
    std::vector<const char*> always;
    // Follows dialNumberCheck. The box dialAlternativeCheck belongs to this group, so it can be
    // disabled while it still holds a check mark.
    std::vector<const char*> primary;
    // Follows dialAlternativeCheck, with the exception of a click on dialNumberCheck, which can
    // disable this group as well.
    std::vector<const char*> alternative;
};
const GROUPS AlarmGroups{
    {"alarmTextEdit", "otherTextEdit", "connectionChannelCombo", "dialNumberCheck", "defaultButton"},
    {"numberEdit", "noConnectionChannelCombo", "telephoneOnlyCheck", "cameraPictureCheck", "loudspeakerCheck",
     "dialAlternativeCheck"},
    {"alternativeNumberEdit", "alternativeNoConnectionChannelCombo", "alternativeTelephoneOnlyCheck",
     "alternativeCameraPictureCheck", "alternativeLoudspeakerCheck"}};
// Unlike on the alarm pages, where the text fields stay enabled, the info lines and their flashing
// boxes depend here on the primary dial box.
const GROUPS TasterGroups{
    {"ledOnCheck", "connectionChannelCombo", "dialNumberCheck", "defaultButton"},
    {"numberEdit", "noConnectionChannelCombo", "telephoneOnlyCheck", "cameraPictureCheck", "dialAlternativeCheck",
     "infoLine1FlashingCheck", "infoLine1Edit", "infoLine2FlashingCheck", "infoLine2Row1Edit", "infoLine2Row2Edit",
     "infoLine2Row3Edit"},
    {"alternativeNumberEdit", "alternativeNoConnectionChannelCombo", "alternativeTelephoneOnlyCheck",
     "alternativeCameraPictureCheck"}};

// Joins a sub-page with its groups and with the parameters behind its two dial boxes: dialId for
// dialNumberCheck, alternativeDialId for dialAlternativeCheck.
struct ENABLINGPAGE {
    const char* page;
    const GROUPS* groups;
    std::int32_t dialId;
    std::int32_t alternativeDialId;
};
const ENABLINGPAGE EnablingPages[] = {{"Alarm 1", &AlarmGroups, 58, 65},
                                      {"Alarm 2", &AlarmGroups, 72, 79},
                                      {"Alarm 3", &AlarmGroups, 86, 93},
                                      {"Taster 1", &TasterGroups, 100, 107},
                                      {"Taster 2", &TasterGroups, 114, 121}};

// Asks for QWidget, which fits all kinds of control. In Qt isEnabled is also false if a parent is
// disabled, so the result covers the containers around the control.
void ExpectEnabled(CBindingPage* page, const std::vector<const char*>& names, bool enabled)
{
    for (const char* name : names)
        EXPECT_EQ(Control<QWidget>(page, name)->isEnabled(), enabled) << name;
}

// Runs all four states of the two boxes. After a load the groups do not depend on each other: with
// the primary off and the alternative on, the primary fields are disabled and the alternative ones
// enabled. Clicks behave differently, as the next test shows.
TEST(AlarmTasterPages, AfterALoadEachCallTargetFollowsItsOwnBox)
{
    for (const ENABLINGPAGE& p : EnablingPages)
        for (int dial = 0; dial <= 1; ++dial)
            for (int alternative = 0; alternative <= 1; ++alternative) {
                SCOPED_TRACE(std::string(p.page) + " " + std::to_string(dial) + std::to_string(alternative));
                PagesFixture f;
                f.image.SetValue(p.dialId, dial);
                f.image.SetValue(p.alternativeDialId, alternative);
                f.Load();
                CBindingPage* page = f.SubPage(p.page);
                ExpectEnabled(page, p.groups->always, true);
                ExpectEnabled(page, p.groups->primary, dial != 0);
                // Also while its own box is disabled.
                ExpectEnabled(page, p.groups->alternative, alternative != 0);
            }
}

// Starts with both boxes checked and both groups enabled, then follows what clicks do to them. The
// order of the clicks matters, since each step begins with the state that the one before left.
TEST(AlarmTasterPages, ClicksSwitchTheGroups)
{
    for (const ENABLINGPAGE& p : EnablingPages) {
        SCOPED_TRACE(p.page);
        PagesFixture f;
        f.image.SetValue(p.dialId, 1);
        f.image.SetValue(p.alternativeDialId, 1);
        f.Load();
        CBindingPage* page = f.SubPage(p.page);
        auto* dial = Control<QCheckBox>(page, "dialNumberCheck");
        auto* alternative = Control<QCheckBox>(page, "dialAlternativeCheck");

        // Switching the primary target off takes the alternative group with it, and switching it
        // on again brings back the primary group alone.
        dial->click();
        ExpectEnabled(page, p.groups->primary, false);
        ExpectEnabled(page, p.groups->alternative, false);
        dial->click();
        ExpectEnabled(page, p.groups->primary, true);
        ExpectEnabled(page, p.groups->alternative, false);
        // The alternative box kept its check mark through both clicks above, so this click
        // unchecks it. It takes a second one to check it again and enable its fields.
        alternative->click();
        EXPECT_FALSE(alternative->isChecked());
        ExpectEnabled(page, p.groups->alternative, false);
        alternative->click();
        ExpectEnabled(page, p.groups->alternative, true);
        ExpectEnabled(page, p.groups->always, true);
        // Clicks change no value in the image.
        EXPECT_EQ(f.Value(p.dialId), 1);
    }
}

TEST(AlarmTasterPages, DefaultResetsExactlyItsListAtOnce)
{
    // The order is compared as well. Parameters that are bound but missing here keep their value:
    // on "Alarm 2" these are the camera and loudspeaker boxes 74, 75, 81 and 82, on "Taster 2" the
    // camera boxes 117 and 124.
    const std::map<std::string, std::vector<std::int32_t>> lists{
        {"Alarm 1", {30, 31, 56, 57, 58, 59, 62, 65, 66, 69, 63, 64}},
        {"Alarm 2", {32, 33, 70, 71, 72, 73, 76, 79, 80, 83, 77, 78}},
        {"Alarm 3", {34, 35, 84, 85, 86, 87, 90, 93, 94, 97, 91, 92}},
        {"Taster 1", {9, 98, 99, 100, 101, 104, 107, 108, 111, 105, 106, 127, 129, 155, 156, 126, 128}},
        {"Taster 2", {10, 112, 113, 114, 115, 118, 121, 122, 125, 119, 120, 131, 133, 157, 158, 130, 132}},
    };
    std::mt19937 random(815);
    for (const auto& [caption, ids] : lists) {
        SCOPED_TRACE(caption);
        PagesFixture f;
        CBindingPage* page = f.SubPage(caption);
        EXPECT_EQ(page->DefaultIds(), ids);
        // Random bytes everywhere make a reset outside the list visible. The pages are not loaded
        // afterwards, so their controls still show the old values; a button that stored the page
        // first would write these over the random bytes and fail the comparison.
        for (auto& byte : f.image.data)
            byte = static_cast<std::uint8_t>(random());
        CConfigImage expected;
        expected.data = f.image.data;
        // Builds the expected image from the same random bytes by resetting the listed parameters
        // alone.
        for (std::int32_t id : ids)
            expected.LoadDefault(id);
        Control<QPushButton>(page, "defaultButton")->click();
        // No store comes between the click and this line, so the button itself has to change the
        // image.
        EXPECT_EQ(f.image.data, expected.data);
        // The page shows the defaults: nothing is dialled.
        EXPECT_FALSE(Control<QCheckBox>(page, "dialNumberCheck")->isChecked());
        EXPECT_FALSE(Control<QWidget>(page, "numberEdit")->isEnabled());
        EXPECT_FALSE(Control<QWidget>(page, "alternativeNumberEdit")->isEnabled());
    }
}

// Moves the LED and both flashing parameters away from their defaults first, so that the right
// display after the click can come only from the button: 9 goes from 0 to 1, 126 from 194 to
// unchecked, 128 from 192 to checked.
TEST(TasterPage, DefaultShowsTheUnitsDefaults)
{
    PagesFixture f;
    CBindingPage* page = f.SubPage("Taster 1");
    f.image.SetValue(9, 0);
    f.image.SetValue(126, 194);
    f.image.SetValue(128, 192);
    f.Load();
    Control<QPushButton>(page, "defaultButton")->click();
    EXPECT_TRUE(Control<QCheckBox>(page, "ledOnCheck")->isChecked());
    EXPECT_EQ(f.Value(9), 1);
    EXPECT_EQ(Control<QComboBox>(page, "connectionChannelCombo")->currentText(), "int. Kamera");
    EXPECT_EQ(Control<QLineEdit>(page, "infoLine1Edit")->text(), "   Notruf   ");
    EXPECT_FALSE(Control<QCheckBox>(page, "infoLine1FlashingCheck")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(page, "infoLine2Row1Edit")->text(), "......bitte warten......");
    EXPECT_TRUE(Control<QCheckBox>(page, "infoLine2FlashingCheck")->isChecked());
    // The default text is shown although the field is disabled, because by default no number is
    // dialled and the info lines belong to the primary group.
    EXPECT_FALSE(Control<QWidget>(page, "infoLine1Edit")->isEnabled());
}

// The refusing field lies two containers deep, so the message is of use only if the outer page and
// the inner tab both come to the front and the field has the focus.
TEST(AlarmTasterPages, RefusalInsideAnInnerContainerShowsBothTabs)
{
    // A sub-page that refuses its store, placed behind the real sub-pages.
    struct CRefusingPage : CBindingPage {
        QLineEdit* number;
        explicit CRefusingPage(CConfigImage* image) : CBindingPage(image, "Prüfung")
        {
            // The field is bound to a parameter with the range 1 to 255, which makes "0" an easy
            // value to refuse.
            number = DeclarePlainNumberField(ParamId::Input1Divisor, "number");
            (new QVBoxLayout(this))->addWidget(number);
        }
    };
    // 0 puts the page into the Alarm container, 1 into the Taster container.
    for (int host = 0; host < 2; ++host) {
        SCOPED_TRACE(host);
        PagesFixture f;
        CSubPropertySheet* inner = host == 0 ? f.alarm->Sheet() : f.taster->Sheet();
        auto* refusing = new CRefusingPage(&f.image);
        inner->AddPage(refusing);
        // Loads after the page was added and before the text is set; a load after setText would
        // replace the "0".
        ASSERT_TRUE(f.sheet.UpdatePages(false));
        refusing->number->setText("0");
        EXPECT_FALSE(f.sheet.UpdatePages(true));
        // Exactly one message: the containers around the page must not report the same refusal
        // again.
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].text, "Geben Sie bitte eine ganze Zahl zwischen 1 und 255 ein.");
        // The two pointers have different types, so one is cast to the common base to give the
        // conditional expression a type.
        EXPECT_EQ(f.sheet.ActivePage(), host == 0 ? static_cast<CSubPropertyPage*>(f.alarm) : f.taster);
        EXPECT_EQ(inner->ActivePage(), refusing);
        // Asks the window for its focus widget instead of asking the field for hasFocus, which
        // would also need the window to be active.
        EXPECT_EQ(f.sheet.window()->focusWidget(), refusing->number);
    }
}

}  // namespace
