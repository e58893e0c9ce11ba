// The window's index of parameters: made from the pages' declarations, it
// leads from every parameter to the page, sub-page and control editing it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>

#include <algorithm>
#include <set>

#include "calltargetpage.h"
#include "pagetesting.h"
#include "modeltranslation.h"
#include "paramindex.h"

namespace {

// Builds the whole property sheet in a new fixture for each test and holds two things against the
// pages' own Bindings(): the places CParamIndex gives for an id, and the tool tips of the bound
// controls. The index tests compare bindings and places in both directions, then the tab names,
// then what Show() brings to the front. The tool tip tests split a tip into lines: description,
// id, accepted input, default, address. Expected texts come from ParamTable, from an image with
// default values, or as German literals, so these tests need the pages untranslated.
TEST(ParamIndex, HoldsEveryBindingAtItsPlace)
{
    PagesFixture f;
    const CParamIndex index(f.sheet);
    std::size_t bindings = 0;
    for (CBindingPage* page : f.sheet.findChildren<CBindingPage*>())
        for (const PARAMBINDING& b : page->Bindings()) {
            SCOPED_TRACE(b.id);
            ++bindings;
            const std::vector<PARAMPLACE>& places = index.Places(b.id);
            // Places() gives a list, so an id alone does not identify the binding. Control, page
            // and store-only flag together do.
            const auto found = std::find_if(places.begin(), places.end(), [&](const PARAMPLACE& p) {
                return p.control == b.control && p.BindingPage() == page && p.storeOnly == b.storeOnly;
            });
            ASSERT_NE(found, places.end());
            // The outer tab holds the page, directly or through its inner container.
            EXPECT_GE(f.sheet.indexOf(found->page), 0);
            EXPECT_TRUE(found->page == page || found->page->isAncestorOf(page));
        }
    // The loop above finds a place for each binding but would not notice surplus ones. Equal
    // totals rule those out.
    std::size_t places = 0;
    for (std::int32_t id : index.Ids())
        places += index.Places(id).size();
    EXPECT_EQ(places, bindings);

    // Only the stamps, the signature and the buttons' loudspeaker flags have no control.
    std::set<std::int32_t> without(std::begin(NamedParamIds), std::end(NamedParamIds));
    // Starts from all named ids and takes away those with a place; what remains has no control.
    for (std::int32_t id : index.Ids())
        without.erase(id);
    EXPECT_EQ(without, (std::set<std::int32_t>{ParamId::Magic, ParamId::ConfigurationDate, ParamId::ConfigurationTime,
                                               ParamId::Button1Loudspeaker, ParamId::Button1AltLoudspeaker,
                                               ParamId::Button2Loudspeaker, ParamId::Button2AltLoudspeaker}));
}

TEST(ParamIndex, PlacesNameTheirTabs)
{
    PagesFixture f;
    const CParamIndex index(f.sheet);
    // An object name such as loudspeakerCheck does not say which alarm it belongs to, so place
    // text and control are checked together.
    const struct {
        std::int32_t id;
        const char* place;
        const char* control;
    } cases[] = {
        {ParamId::StationName, "System", "stationNameEdit"},
        {ParamId::Pin, "System", "pinEdit"},
        {ParamId::Alarm2Loudspeaker, "Alarm \u203a Alarm 2", "loudspeakerCheck"},
        {ParamId::Button2InfoLine2Row3, "Taster \u203a Taster 2", "infoLine2Row3Edit"},
        // Written from the primary's box, which is where it is edited.
        {ParamId::Alarm3AltChannelDuringConnection, "Alarm \u203a Alarm 3", "connectionChannelCombo"},
        {ParamId::RoomAcoustics, "Audio", "roomAcousticsCombo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const PARAMPLACE* place = index.Find(c.id);
        ASSERT_NE(place, nullptr);
        // The arrow between tab and sub-tab is read back as UTF-8, so the narrow literals must be
        // compiled as UTF-8.
        EXPECT_EQ(place->PlaceText(), QString::fromUtf8(c.place));
        EXPECT_EQ(place->control->objectName(), QString::fromLatin1(c.control));
    }
    // For a parameter that no page binds Find() gives null, so callers have to test the result.
    EXPECT_EQ(index.Find(ParamId::Magic), nullptr);
}

// Every parameter's page and sub-page come to the front; an enabled control
// takes the focus (a disabled one cannot).
TEST(ParamIndex, ShowBringsEveryControlIntoView)
{
    PagesFixture f;
    const CParamIndex index(f.sheet);
    // All ids run through the same sheet, so each Show() starts from the tabs the previous one
    // left and has to switch away from them.
    for (std::int32_t id : index.Ids()) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(index.Show(id));
        const PARAMPLACE& place = *index.Find(id);
        EXPECT_EQ(f.sheet.currentWidget(), place.page);
        // subPage is null for a page without inner tabs. With one, two tab widgets have to be
        // switched: the outer sheet and the page's own.
        if (place.subPage) {
            auto* nested = qobject_cast<CNestedSheetPage*>(place.page);
            ASSERT_NE(nested, nullptr);
            EXPECT_EQ(nested->Sheet()->currentWidget(), place.subPage);
        }
        // isVisible() also needs all parents to be shown, so a control on a background tab fails
        // here.
        EXPECT_TRUE(place.control->isVisible());
        if (place.control->isEnabled()) {
            // The window remembers its focus widget even while it is inactive, so this does not
            // depend on the test window being activated.
            EXPECT_EQ(f.sheet.window()->focusWidget(), place.control);
        }
    }
}

}  // namespace

namespace {

// Every bound control explains its parameter: description, id, default and
// address from the table, and screen readers find it by its description.
TEST(ParamToolTips, EveryBoundControlNamesItsIdAndDefault)
{
    PagesFixture f;
    CConfigImage defaults;
    defaults.LoadDefaults();
    int controls = 0;
    for (CBindingPage* page : f.sheet.findChildren<CBindingPage*>())
        for (const PARAMBINDING& b : page->Bindings()) {
            SCOPED_TRACE(b.id);
            const PARAMDEF& row = ParamTable[CConfigImage::FindParam(b.id)];
            const QStringList lines = b.control->toolTip().split(u'\n');
            // A store-only binding writes its parameter from a control that edits another one. The
            // tip describes the edited parameter and has just one line for this id, so the checks
            // below do not apply and it is not counted.
            if (b.storeOnly) {
                EXPECT_TRUE(lines.contains(QStringLiteral("Wird auch in Parameter %1 geschrieben").arg(b.id)));
                continue;
            }
            ++controls;
            ASSERT_GE(lines.size(), 5);
            EXPECT_EQ(lines[0], QString::fromUtf8(row.description));
            EXPECT_EQ(lines[1], QStringLiteral("Parameter %1").arg(b.id));
            // The default as the control shows it: the item, the stored number, or the text.
            std::int32_t value = 0;
            defaults.GetValue(b.id, value);
            // For a combo box the stored number is the item's index: "normaler Raum" is item 2 of
            // "kein Ausgleich, Fahrzeug, normaler Raum, Halle". Text fields ignore value and take
            // ShownValueText(). The last branch compares only the start, since a check box adds
            // the meaning, as in "0 (AUS)".
            if (b.kind == BindKind::ComboBox)
                EXPECT_EQ(lines[3], QStringLiteral("Standard: ") + ChoiceItemList(b.id).value(value));
            else if (b.kind == BindKind::TextField && ShownValueText(defaults, b.id).isEmpty())
                EXPECT_EQ(lines[3], QStringLiteral("Standard: (leer)"));
            else if (b.kind == BindKind::TextField)
                EXPECT_EQ(lines[3], QStringLiteral("Standard: ") + ShownValueText(defaults, b.id));
            else
                EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Standard: %1").arg(value))) << lines[3].toStdString();
            // The blank after the number matters: without it offset 2 would also accept "Byte 20
            // (0x014)".
            EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Byte %1 ").arg(row.offset))) << lines[4].toStdString();
            EXPECT_EQ(b.control->accessibleName(), QString::fromUtf8(row.description));
        }
    // Keeps the loop from passing with too few pages or bindings. The number changes with each
    // control that is bound or removed, store-only bindings aside.
    EXPECT_EQ(controls, 144);
}

// The address shows first and last byte in decimal and the first again in hex: 11 characters from
// byte 131 end at 131 + 11 - 1 = 141, and 131 is 0x083. Parameters smaller than a byte add their
// bits.
TEST(ParamToolTips, SayWhatTheControlAccepts)
{
    PagesFixture f;
    // Ticked does not always mean 1: fullDuplexCheck stores 0 when ticked, relay2PowerOnCheck
    // stores 1.
    const struct {
        const char* page;
        const char* control;
        const char* accepts;
        const char* address;
        const char* byDefault;
    } cases[] = {
        {"System", "stationNameEdit", "Text aus a-z, A-Z, 0-9, Leerzeichen, : / . mit höchstens 11 Zeichen",
         "Byte 131 bis 141 (0x083)", "\"TOLVARIN\""},
        {"System", "pinEdit", "Ziffern 0-9, höchstens 5", "Byte 22 bis 26 (0x016)", "(leer)"},
        {"System", "osdClearEdit", "Hexadezimalzahl mit höchstens 2 Stellen (0-9, a-f)", "Byte 48 (0x030)", "00"},
        {"A/D Wandler", "input1DivisorEdit", "Ganze Zahl von 1 bis 255", "Byte 18 (0x012)", "1"},
        {"Relais", "relayTimerEdit", "Ganze Zahl; gespeichert werden die unteren 8 Bit (0 bis 255)", "Byte 20 (0x014)",
         "20"},
        {"Relais", "relay2PowerOnCheck", "Angekreuzt: 1 (EIN), sonst: 0 (AUS)", "Byte 17 (0x011), Bit 1", "0 (AUS)"},
        {"Audio", "fullDuplexCheck", "Angekreuzt: 0 (ja), sonst: 1 (nein)", "Byte 38 (0x026), Bits 2 bis 3",
         "0 (ja)"},
        {"Audio", "roomAcousticsCombo", "Auswahl: kein Ausgleich, Fahrzeug, normaler Raum, Halle",
         "Byte 38 (0x026), Bits 4 bis 5", "normaler Raum"},
        {"Audio", "speakerVolumeCombo", "Auswahl: +30 dB … stumm (32 Stufen)", "Byte 41 (0x029)", "+12 dB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const QStringList lines = f.Control<QWidget>(QString::fromUtf8(c.page), c.control)->toolTip().split(u'\n');
        ASSERT_GE(lines.size(), 5);
        EXPECT_EQ(lines[2], QString::fromUtf8(c.accepts));
        EXPECT_EQ(lines[3], QStringLiteral("Standard: ") + QString::fromUtf8(c.byDefault));
        EXPECT_EQ(lines[4], QString::fromUtf8(c.address));
    }
    // The flashing boxes store the display's attribute byte.
    const QStringList flashing =
        f.SubPage("Taster 2")->findChild<QWidget*>("infoLine1FlashingCheck")->toolTip().split(u'\n');
    // value(2) gives an empty string if the tip has fewer lines, so no size check is needed first.
    EXPECT_EQ(flashing.value(2), QString::fromUtf8("Angekreuzt: 194 (ja), sonst: 192 (nein)"));
}

// A label beside a control explains the same parameter.
TEST(ParamToolTips, LabelsShareTheirControlsToolTip)
{
    PagesFixture f;
    QSet<QString> controlTips;
    for (CBindingPage* page : f.sheet.findChildren<CBindingPage*>())
        for (const PARAMBINDING& b : page->Bindings())
            controlTips.insert(b.control->toolTip());
    int labels = 0;
    for (QLabel* label : f.sheet.findChildren<QLabel*>())
        if (!label->toolTip().isEmpty()) {
            ++labels;
            EXPECT_TRUE(controlTips.contains(label->toolTip())) << label->text().toStdString();
        }
    // Without a lower bound the loop would also pass if no label had a tool tip.
    EXPECT_GE(labels, 40);
    // The set only shows that a label has the tip of some control. This pair shows that it is the
    // right one.
    const QLabel* station = nullptr;
    for (QLabel* label : f.Page("System")->findChildren<QLabel*>())
        if (label->text() == QLatin1String("Stationsname:"))
            station = label;
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->toolTip(), f.Control<QWidget>("System", "stationNameEdit")->toolTip());
}

}  // namespace
