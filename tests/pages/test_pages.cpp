// The configuration pages: every binding loads and stores its own parameter,
// the validations, the Audio page's DSP byte handlers, the "&Default" lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <map>
#include <optional>
#include <random>

#include "bindingpage.h"
#include "configimage.h"
#include "configurationpages.h"
#include "pagetesting.h"
#include "spinbutton.h"
#include "imagevalues.h"

namespace {

// A value of the binding's parameter other than the current one.
std::int32_t OtherNumber(const PARAMBINDING& b, std::int32_t current)
{
    // The result must differ from the current value and also be one the page accepts, or the store
    // that follows would be refused or change nothing.
    switch (b.kind) {
    case BindKind::CheckBox:
    case BindKind::InvertedCheckBox: return current == 0 ? 1 : 0;
    case BindKind::ComboBox: {
        // Steps to the next item and wraps at the end: with three items, 2 becomes 0. The box must
        // already be filled, since a count of 0 would divide by zero.
        const int count = static_cast<QComboBox*>(b.control)->count();
        return (current + 1) % count;
    }
    // Both 7 and 8 lie within 1 to 255, so the divisor fields take them too.
    default: return current == 7 ? 8 : 7;
    }
}

// Builds a text that fits the parameter's kind and size. Only the hex branch looks at the current
// text; for the other kinds the callers rely on the image not already holding these strings.
std::string OtherText(std::int32_t id, const std::string& current)
{
    const std::int32_t size = CConfigImage::GetParamSize(id);
    std::string text;
    switch (CConfigImage::GetParamKind(id)) {
    // Two-bit "vollduplex" inside DSP REG 0 high only has the forms 0 and 1.
    case PT_HEX: text = current == "65" ? "a5" : "65"; break;
    case PT_DIGITS: text = std::string("97531").substr(0, static_cast<std::size_t>(size)); break;
    // One character fewer than the size, and never more than the 14 characters of the pattern: a
    // size of 8 gives "Zy9.Qx:".
    default: text = std::string("Zy9.Qx:/Wv8Ut7").substr(0, static_cast<std::size_t>(size) - 1); break;
    }
    return text;
}

// Sets the control the way the user would have it show the value.
void SetControl(const PARAMBINDING& b, std::int32_t number, const std::string& text)
{
    // These setters do not emit the signals Qt keeps for user actions (clicked, activated,
    // textEdited), so a handler connected to one of those does not run here.
    switch (b.kind) {
    case BindKind::CheckBox: static_cast<QCheckBox*>(b.control)->setChecked(number != 0); return;
    case BindKind::InvertedCheckBox: static_cast<QCheckBox*>(b.control)->setChecked(number == 0); return;
    case BindKind::ComboBox: static_cast<QComboBox*>(b.control)->setCurrentIndex(number); return;
    case BindKind::TextField: static_cast<QLineEdit*>(b.control)->setText(QString::fromLatin1(text.c_str())); return;
    case BindKind::NumberField: static_cast<QLineEdit*>(b.control)->setText(QString::number(number)); return;
    }
}

// What the control shows, in the form the image would store it.
std::string Shown(const PARAMBINDING& b)
{
    // Goes through the same store helpers that are tested on their own, so an inverted box that is
    // checked reads "0" and a combo box without a selection reads "-1".
    switch (b.kind) {
    case BindKind::CheckBox: return std::to_string(StoreCheckBox(static_cast<QCheckBox*>(b.control)));
    case BindKind::InvertedCheckBox:
        return std::to_string(StoreInvertedCheckBox(static_cast<QCheckBox*>(b.control)));
    case BindKind::ComboBox: return std::to_string(StoreComboBox(static_cast<QComboBox*>(b.control)));
    case BindKind::TextField:
    case BindKind::NumberField: return StoreTextField(static_cast<QLineEdit*>(b.control));
    }
    return {};
}

// The parameter is a page caption in UTF-8, by which the test looks up its page.
class BindingTable : public ::testing::TestWithParam<const char*> {};

TEST_P(BindingTable, EachControlLoadsAndStoresExactlyItsParameter)
{
    PagesFixture f;
    const QString caption = QString::fromUtf8(GetParam());
    CBindingPage* page = f.Page(caption);
    ASSERT_NE(page, nullptr);
    // Without bindings the loop below would pass without having checked anything.
    ASSERT_FALSE(page->Bindings().empty());
    for (const PARAMBINDING& b : page->Bindings()) {
        SCOPED_TRACE(b.id);
        // Every binding starts from the defaults, so the edit made for the previous one cannot
        // hide or cause a difference.
        f.image.LoadDefaults();
        std::int32_t number = f.Value(b.id);
        std::string text = f.Text(b.id);
        // Image -> control.
        if (b.kind == BindKind::TextField) {
            text = OtherText(b.id, text);
            f.image.SetValueText(b.id, text);
            // Read back so that the comparison uses the text in the form the image itself returns.
            f.image.GetValueText(b.id, text);
        } else {
            number = OtherNumber(b, number);
            f.image.SetValue(b.id, number);
        }
        page->LoadFromImage();
        EXPECT_EQ(Shown(b), b.kind == BindKind::TextField ? text : std::to_string(number));

        // Control -> image: only this parameter changes.
        f.image.LoadDefaults();
        // The controls still show the value from the first half. Loading the defaults again leaves
        // the edit below as the only difference the store can carry.
        page->LoadFromImage();
        CConfigImage expected;
        // A copy of the whole image with one parameter changed, so a write to any other place
        // fails the comparison.
        expected.data = f.image.data;
        if (b.kind == BindKind::TextField) {
            text = OtherText(b.id, f.Text(b.id));
            expected.SetValueText(b.id, text);
            // The PIN is stored only if the confirmation matches it, so both fields need the same
            // text.
            if (b.id == PinParamId)
                page->findChild<QLineEdit*>("pinConfirmEdit")->setText(QString::fromLatin1(text.c_str()));
        } else {
            number = OtherNumber(b, f.Value(b.id));
            expected.SetValue(b.id, number);
        }
        SetControl(b, number, text);
        ASSERT_TRUE(f.Store(caption));
        EXPECT_EQ(f.image.data, expected.data);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, BindingTable,
                         ::testing::Values("System", "A/D Wandler", "Audio", "Relais", "Video", "PTZ"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // gtest allows only letters, digits and underscores in these names,
                             // so "A/D Wandler" becomes "ADWandler". The cast is needed because
                             // isalnum is undefined for negative char values.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST(PagesDefault, ResetsExactlyItsList)
{
    // Keys are compared as pointers, not as text, so the pages come in no particular order. That
    // does no harm, as the map is only iterated.
    const std::map<const char*, std::vector<std::int32_t>> lists{
        {"System", {2, 4, 17, 3, 29, 5, 16}},
        {"A/D Wandler", {13, 14, 27, 28}},
        {"Audio", {11, 19, 20, 140, 141, 138, 139, 134, 135, 136, 137, 143, 142, 144, 145}},
        {"Relais", {6, 36, 37, 7, 38, 39, 8, 40, 41, 15}},
        {"Video", {44, 45, 47, 48, 50, 51, 53, 54, 46, 49, 52, 55, 12}},
        {"PTZ", {26, 22, 23, 24, 25}},
    };
    for (const auto& [caption, resetIds] : lists) {
        SCOPED_TRACE(caption);
        PagesFixture f;
        CBindingPage* page = f.Page(QString::fromUtf8(caption));
        // Every bound parameter away from its default (the DSP bits agree with their bytes).
        for (const PARAMBINDING& b : page->Bindings()) {
            if (b.kind == BindKind::TextField)
                f.image.SetValueText(b.id, OtherText(b.id, f.Text(b.id)));
            else if (b.id < 140 || b.id > 145)
                f.image.SetValue(b.id, OtherNumber(b, f.Value(b.id)));
        }
        page->LoadFromImage();
        // Taken after all edits, so a parameter outside the list must still hold its edited value
        // after the click.
        const auto edited = f.image.data;
        // The button acts on the image at once: no store follows before the comparison.
        page->findChild<QPushButton*>("defaultButton")->click();

        CConfigImage expected;
        expected.data = edited;
        for (std::int32_t id : resetIds)
            expected.LoadDefault(id);
        EXPECT_EQ(f.image.data, expected.data);
        // The page shows the image again.
        for (const PARAMBINDING& b : page->Bindings()) {
            SCOPED_TRACE(b.id);
            if (b.kind == BindKind::TextField)
                EXPECT_EQ(Shown(b), f.Text(b.id));
            else
                EXPECT_EQ(Shown(b), std::to_string(f.Value(b.id)));
        }
    }
}

TEST(SystemPage, PinFieldsFollowPinVerwenden)
{
    PagesFixture f;
    // Parameter 3 is the one behind the PIN check box; at 0 the fields are filled but disabled.
    f.image.SetValue(3, 0);
    f.image.SetValueText(PinParamId, "24680");
    f.sheet.UpdatePages(false);
    auto* pin = f.Control<QLineEdit>("System", "pinEdit");
    auto* confirm = f.Control<QLineEdit>("System", "pinConfirmEdit");
    EXPECT_EQ(pin->text(), "24680");
    EXPECT_EQ(confirm->text(), "24680");
    EXPECT_EQ(pin->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(pin->isEnabled());
    EXPECT_FALSE(confirm->isEnabled());
    // click() acts as the user would, so the handler that enables both fields runs without another
    // load.
    f.Control<QCheckBox>("System", "usePinCheck")->click();
    EXPECT_TRUE(pin->isEnabled());
    EXPECT_TRUE(confirm->isEnabled());
}

TEST(SystemPage, PinMismatchIsRefusedBeforeAnythingIsWritten)
{
    PagesFixture f;
    // Qt gives no focus to a disabled widget, so the PIN fields have to be enabled for the focus
    // check at the end.
    f.Control<QCheckBox>("System", "usePinCheck")->click();
    // Sets the box to the opposite of its stored state, so a page that wrote anything before
    // comparing the two PIN fields would alter the image.
    f.Control<QCheckBox>("System", "autoAnswerCheck")->setChecked(f.Value(2) == 0);
    // Only the confirmation is changed; the PIN field keeps the text it was loaded with.
    f.Control<QLineEdit>("System", "pinConfirmEdit")->setText("11111");
    const auto before = f.image.data;
    EXPECT_FALSE(f.sheet.UpdatePages(true));
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text,
              QString::fromUtf8("Das Paßwort und die Paßwortbestätigung stimmen nicht überein!\n"
                                "Bitte geben Sie das Paßwort und die Bestätigung erneut ein."));
    EXPECT_EQ(f.image.data, before);
    auto* pin = f.Control<QLineEdit>("System", "pinEdit");
    EXPECT_EQ(f.sheet.window()->focusWidget(), pin);
    EXPECT_EQ(pin->selectedText(), pin->text());
}

TEST(SystemPage, EmptyPinIsStoredAsFill)
{
    PagesFixture f;
    f.Control<QLineEdit>("System", "pinEdit")->clear();
    // Cleared together with the PIN, since an empty PIN beside a filled confirmation would count
    // as a mismatch.
    f.Control<QLineEdit>("System", "pinConfirmEdit")->clear();
    ASSERT_TRUE(f.sheet.UpdatePages(true));
    // FindParam returns a row of ParamTable, and the row's offset is the parameter's place in the
    // image data.
    const int row = CConfigImage::FindParam(PinParamId);
    for (int i = 0; i < PinDigits; ++i)
        EXPECT_EQ(f.image.data[static_cast<std::size_t>(ParamTable[row].offset + i)], 0x40);
}

TEST(Pages, ComboValueWithoutItemShowsNothingAndStores255)
{
    // Each stored number has no item in its combo box.
    const struct {
        const char* page;
        const char* combo;
        std::int32_t id;
        std::int32_t stored;
    } cases[] = {
        {"System", "incomingCallChannelCombo", 16, 5},
        {"Audio", "microphoneSensitivityCombo", 19, 32},
        {"PTZ", "visca3CameraCombo", 24, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        PagesFixture f;
        f.image.SetValue(c.id, c.stored);
        f.sheet.UpdatePages(false);
        EXPECT_EQ(f.Control<QComboBox>(c.page, c.combo)->currentIndex(), -1);
        ASSERT_TRUE(f.sheet.UpdatePages(true));
        // No selection is -1, and its low byte is 255. Such a value is therefore not kept: a
        // stored 5 comes back as 255 after a load and a store.
        EXPECT_EQ(f.Value(c.id), 255);
    }
}

TEST(NumberFields, DivisorsAndTimer)
{
    // Refused rows do not use the stored column. The relay timer has no range check and keeps the
    // low byte of the number: 300 - 256 = 44, and -1 becomes 255.
    const struct {
        const char* page;
        const char* field;
        const char* text;
        const char* message;  // null: accepted
        std::int32_t id;
        std::int32_t stored;
    } cases[] = {
        {"A/D Wandler", "input1DivisorEdit", "0", "Geben Sie bitte eine ganze Zahl zwischen 1 und 255 ein.", 13, 0},
        {"A/D Wandler", "input2DivisorEdit", "256", "Geben Sie bitte eine ganze Zahl zwischen 1 und 255 ein.", 14, 0},
        {"A/D Wandler", "input2DivisorEdit", "zwei", "Geben Sie bitte eine ganze Zahl ein.", 14, 0},
        {"A/D Wandler", "input1DivisorEdit", " 255 ", nullptr, 13, 255},
        {"Relais", "relayTimerEdit", "300", nullptr, 15, 44},
        {"Relais", "relayTimerEdit", "-1", nullptr, 15, 255},
        {"Relais", "relayTimerEdit", "1,5", "Geben Sie bitte eine ganze Zahl ein.", 15, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        PagesFixture f;
        const QString page = QString::fromUtf8(c.page);
        // A change earlier on the page must not reach the image on a refusal.
        f.Page(page)->Bindings().back().control->setFocus();
        auto* field = f.Control<QLineEdit>(c.page, c.field);
        const auto before = f.image.data;
        field->setText(c.text);
        const bool ok = f.sheet.UpdatePages(true);
        if (c.message) {
            EXPECT_FALSE(ok);
            ASSERT_EQ(f.messages.shown.size(), 1u);
            EXPECT_EQ(f.messages.shown[0].text, c.message);
            EXPECT_EQ(f.sheet.tabText(f.sheet.currentIndex()), page);
            EXPECT_EQ(f.sheet.window()->focusWidget(), field);
            EXPECT_EQ(field->selectedText(), c.text);
            // The whole image is compared, so a refusal must also keep back the page's other
            // values.
            EXPECT_EQ(f.image.data, before);
        } else {
            EXPECT_TRUE(ok);
            EXPECT_EQ(f.Value(c.id), c.stored);
            // A second load replaces the typed text with what was really stored, so "300" turns
            // into "44" and " 255 " loses its blanks.
            f.sheet.UpdatePages(false);
            EXPECT_EQ(field->text(), QString::number(c.stored));
        }
    }
}

TEST(NumberFields, SpinButtonsStepWithinTheirRange)
{
    // One fixture serves all rows, as each row sets its field before stepping.
    PagesFixture f;
    const struct {
        const char* page;
        const char* spin;
        const char* field;
        int low;
        int high;
    } cases[] = {
        {"A/D Wandler", "input1DivisorSpin", "input1DivisorEdit", 1, 255},
        {"A/D Wandler", "input2DivisorSpin", "input2DivisorEdit", 1, 255},
        {"Relais", "relayTimerSpin", "relayTimerEdit", 0, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spin);
        auto* spin = f.Control<CSpinButton>(c.page, c.spin);
        auto* field = f.Control<QLineEdit>(c.page, c.field);
        // Starts at the upper end, where a step up must neither pass the limit nor wrap round to
        // the lower one.
        field->setText(QString::number(c.high));
        spin->StepBy(1);
        EXPECT_EQ(field->text(), QString::number(c.high));
        field->setText(QString::number(c.low));
        spin->StepBy(-1);
        EXPECT_EQ(field->text(), QString::number(c.low));
        // The up key in the text field steps the same way as the spin button: a divisor goes from
        // 1 to 2, the relay timer from 0 to 1.
        QTest::keyClick(field, Qt::Key_Up);
        EXPECT_EQ(field->text(), QString::number(c.low + 1));
    }
}

// The DSP byte cases: the named controls and DSP REG 0/1 high stay in agreement.
struct AudioFixture : PagesFixture {
    // These initialisers run after the PagesFixture base is complete, so the pages can already be
    // searched for their controls.
    QLineEdit* reg0 = Control<QLineEdit>("Audio", "dspReg0HighEdit");
    QLineEdit* reg1 = Control<QLineEdit>("Audio", "dspReg1HighEdit");
    QCheckBox* rx = Control<QCheckBox>("Audio", "rxSuppressionCheck");
    QCheckBox* tx = Control<QCheckBox>("Audio", "txSuppressionCheck");
    QCheckBox* duplex = Control<QCheckBox>("Audio", "fullDuplexCheck");
    QComboBox* room = Control<QComboBox>("Audio", "roomAcousticsCombo");

    // Sends real key events, which a handler for user edits sees, unlike setText. The old text is
    // selected first so the first key replaces it; the field therefore holds a single digit for a
    // moment.
    void Type(QLineEdit* edit, const char* keys)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
};

TEST(AudioPage, TypingDspReg0HighSetsTheNamedControls)
{
    AudioFixture f;
    // All bits set: bit 6 set means no suppression, bits 2 and 3 are not 0 and so mean no full
    // duplex, and bits 4 and 5 give 3, the item "Halle".
    f.Type(f.reg0, "ff");
    EXPECT_FALSE(f.tx->isChecked());
    EXPECT_FALSE(f.duplex->isChecked());
    EXPECT_EQ(f.room->currentText(), "Halle");
    // 20 hex is 0010 0000: bit 6 is clear, bits 2 and 3 are 0, and bits 4 and 5 give 2, the item
    // "normaler Raum".
    f.Type(f.reg0, "20");
    EXPECT_TRUE(f.tx->isChecked());
    EXPECT_TRUE(f.duplex->isChecked());
    EXPECT_EQ(f.room->currentText(), "normaler Raum");
    // 40 hex is bit 6 alone, and here too a set bit means the suppression is off.
    f.Type(f.reg1, "40");
    EXPECT_FALSE(f.rx->isChecked());
    // bf hex has every bit except bit 6, so no other bit of this byte may affect the box.
    f.Type(f.reg1, "bf");
    EXPECT_TRUE(f.rx->isChecked());
}

TEST(AudioPage, NamedControlsChangeTheirBits)
{
    // Both suppression boxes act on bit 6 and are checked while it is clear: e0 shows unchecked,
    // and the click clears the bit, giving a0. The remaining bits must stay as they were.
    const struct {
        const char* control;
        const char* before;
        const char* after;
    } cases[] = {
        {"fullDuplexCheck", "e0", "e4"},  // unchecking sets bit 2, clears bit 3
        {"fullDuplexCheck", "e4", "e0"},
        {"fullDuplexCheck", "e8", "e0"},  // bits 2 and 3 = 2 shows unchecked
        {"txSuppressionCheck", "e0", "a0"},
        {"txSuppressionCheck", "a0", "e0"},
        {"rxSuppressionCheck", "40", "00"},
        {"rxSuppressionCheck", "00", "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.before);
        AudioFixture f;
        QLineEdit* field = std::string(c.control) == "rxSuppressionCheck" ? f.reg1 : f.reg0;
        // The box has to follow this text before the click, because the click toggles whatever
        // state the box is in.
        field->setText(c.before);
        f.Control<QCheckBox>("Audio", c.control)->click();
        EXPECT_EQ(field->text(), c.after);
    }
    AudioFixture f;
    f.reg0->setText("e0");
    f.room->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself.
    emit f.room->activated(1);
    // Item 1 goes into bits 4 and 5, which held 2: 1110 0000 becomes 1101 0000, and the other bits
    // stay.
    EXPECT_EQ(f.reg0->text(), "d0");
    EXPECT_EQ(f.room->currentText(), "Fahrzeug");
}

TEST(AudioPage, LevelItemsAreTheLegendTexts)
{
    // Row 19 supplies the expected texts for both combo boxes, so the speaker volume list must
    // match it as well.
    const PARAMDEF& row = ParamTable[CConfigImage::FindParam(19)];
    QStringList legend;
    // Entries are separated by semicolons and have the form value=text. section takes everything
    // after the first equals sign, so a further one inside the text would be kept.
    for (const QString& entry : QString::fromUtf8(row.legend).split(u';'))
        legend << entry.section(u'=', 1);
    PagesFixture f;
    for (const char* name : {"microphoneSensitivityCombo", "speakerVolumeCombo"}) {
        auto* box = f.Control<QComboBox>("Audio", name);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, legend);
    }
}

TEST(Pages, LoadThenStoreGivesBackTheImage)
{
    // Any image whose values all have a form on the pages: combo values with
    // an item, texts without NUL, PIN digits, divisors 1 to 255, and the
    // two-bit "vollduplex" 0 or 1 (2 and 3 show unchecked and store 1), the
    // flashing options 192 or 194, and the alternative's channel during a
    // connection equal to the primary one. Parameters without a control (the
    // buttons' loudspeaker flags) keep their random values.
    std::mt19937 random(4711);
    // The generator has a fixed seed and is used with plain remainders, so every run number stands
    // for the same image each time and a failure can be repeated.
    for (int run = 0; run < 20; ++run) {
        PagesFixture f;
        for (auto& byte : f.image.data)
            byte = static_cast<std::uint8_t>(random());
        // The sub-pages of the Alarm and Taster pages included.
        for (CBindingPage* page : f.sheet.findChildren<CBindingPage*>()) {
            // Remembers the value chosen for each combo box, because a second, store-only binding
            // can share the same control.
            std::map<QWidget*, std::int32_t> comboValues;
            for (const PARAMBINDING& b : page->Bindings()) {
                const int row = CConfigImage::FindParam(b.id);
                // Text bytes (0x20 to 0xff) and PIN digits (plain 0 to 9, not characters) are
                // written straight into the data at this offset.
                const auto offset = static_cast<std::size_t>(ParamTable[row].offset);
                // A store-only binding writes what its combo box shows, so it must hold the value
                // of the loading binding. That one has to come first in the list, otherwise at()
                // throws.
                if (b.kind == BindKind::ComboBox && b.storeOnly)
                    f.image.SetValue(b.id, comboValues.at(b.control));
                else if (b.kind == BindKind::ComboBox)
                    f.image.SetValue(b.id, comboValues[b.control] = static_cast<std::int32_t>(random() % static_cast<QComboBox*>(b.control)->count()));
                else if (b.kind == BindKind::CheckBox && b.uncheckedValue != 0)
                    f.image.SetValue(b.id, random() % 2 ? b.checkedValue : b.uncheckedValue);
                else if (b.kind == BindKind::NumberField)
                    f.image.SetValue(b.id, static_cast<std::int32_t>(1 + random() % 255));
                else if (b.id == 143)
                    f.image.SetValue(b.id, static_cast<std::int32_t>(random() % 2));
                else if (CConfigImage::GetParamKind(b.id) == PT_TEXT)
                    for (int k = 0; k < ParamTable[row].size; ++k)
                        f.image.data[offset + k] = static_cast<std::uint8_t>(0x20 + random() % 0xe0);
                else if (CConfigImage::GetParamKind(b.id) == PT_DIGITS)
                    for (int k = 0; k < ParamTable[row].size; ++k)
                        f.image.data[offset + k] = static_cast<std::uint8_t>(random() % 10);
            }
        }
        // Taken once every constraint is applied; from here on only the load and the store could
        // change the image.
        const auto loaded = f.image.data;
        ASSERT_TRUE(f.sheet.UpdatePages(false));
        ASSERT_TRUE(f.sheet.UpdatePages(true));
        EXPECT_EQ(f.image.data, loaded) << "run " << run;
    }
}

}  // namespace

// "Default" sits in the same corner of every page and sub-page: the same
// distance from the page's top and right edge, the same size.
TEST(Pages, DefaultButtonsSitInTheSamePlaceOnEveryPage)
{
    PagesFixture f;
    // One fixed size for the outer sheet, so the layouts are compared under the same conditions.
    f.sheet.resize(900, 700);
    std::vector<CSubPropertyPage*> pages;
    for (int i = 0; i < f.sheet.count(); ++i)
        pages.push_back(f.sheet.Page(i));
    // Sub-pages are collected from the two inner sheets, as the outer sheet knows only the pages
    // that host them.
    for (CSubPropertySheet* inner : {f.alarm->Sheet(), f.taster->Sheet()})
        for (int i = 0; i < inner->count(); ++i)
            pages.push_back(inner->Page(i));
    // The first button found is the reference for all others, so one-pixel differences cannot add
    // up from page to page.
    std::optional<QRect> first;
    int buttons = 0;
    for (CSubPropertyPage* page : pages) {
        // Only direct children count; otherwise a hosting page would report the button of one of
        // its sub-pages.
        auto* button = page->findChild<QPushButton*>(QStringLiteral("defaultButton"), Qt::FindDirectChildrenOnly);
        if (!button)
            continue;
        ++buttons;
        // QTabWidget keeps its pages in an internal stacked widget, so the sheet is the page's
        // grandparent.
        CSubPropertySheet* sheet = qobject_cast<CSubPropertySheet*>(page->parentWidget()->parentWidget());
        ASSERT_NE(sheet, nullptr);
        sheet->setCurrentWidget(page);
        // A sub-page also needs its hosting page to be current in the outer sheet, or it stays
        // hidden and may not have been laid out.
        if (sheet != &f.sheet)
            f.sheet.setCurrentWidget(sheet == f.alarm->Sheet() ? static_cast<QWidget*>(f.alarm) : f.taster);
        // Lets pending layout events run before the geometry is read.
        QApplication::processEvents();
        // The corner as distances from the page's top and right edge.
        const QRect g = button->geometry();
        // QRect::right() is left + width - 1, so the first number is one more than the real gap: a
        // page 800 wide with a button from 700 to 779 gives 21. The extra one is the same for
        // every button and does not affect the comparison.
        const QRect corner(page->width() - g.right(), g.top(), g.width(), g.height());
        SCOPED_TRACE(page->Caption().toStdString());
        if (!first)
            first = corner;
        // Within a pixel: a style may round a page's margins and a button's
        // height by one (Windows' does on the System page).
        EXPECT_LE(std::abs(corner.left() - first->left()), 1) << corner.left() << " against " << first->left();
        EXPECT_LE(std::abs(corner.top() - first->top()), 1) << corner.top() << " against " << first->top();
        EXPECT_LE(std::abs(corner.width() - first->width()), 1) << corner.width() << " against " << first->width();
        EXPECT_LE(std::abs(corner.height() - first->height()), 1) << corner.height() << " against " << first->height();
    }
    // Pages without a button are skipped above, so this count is what notices one that has gone
    // missing.
    EXPECT_EQ(buttons, 11);
}
