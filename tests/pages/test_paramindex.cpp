// The window's index of parameters: made from the pages' declarations, it
// leads from every parameter to the page, sub-page and control editing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "calltargetpage.h"
#include "pagetesting.h"
#include "paramindex.h"

namespace {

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
            const auto found = std::find_if(places.begin(), places.end(), [&](const PARAMPLACE& p) {
                return p.control == b.control && p.BindingPage() == page && p.storeOnly == b.storeOnly;
            });
            ASSERT_NE(found, places.end());
            // The outer tab holds the page, directly or through its inner container.
            EXPECT_GE(f.sheet.indexOf(found->page), 0);
            EXPECT_TRUE(found->page == page || found->page->isAncestorOf(page));
        }
    std::size_t places = 0;
    for (std::int32_t id : index.Ids())
        places += index.Places(id).size();
    EXPECT_EQ(places, bindings);

    // Only the stamps, the signature and the buttons' loudspeaker flags have no control.
    std::set<std::int32_t> without(std::begin(NamedParamIds), std::end(NamedParamIds));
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
        EXPECT_EQ(place->PlaceText(), QString::fromUtf8(c.place));
        EXPECT_EQ(place->control->objectName(), QString::fromLatin1(c.control));
    }
    EXPECT_EQ(index.Find(ParamId::Magic), nullptr);
}

// Every parameter's page and sub-page come to the front; an enabled control
// takes the focus (a disabled one cannot).
TEST(ParamIndex, ShowBringsEveryControlIntoView)
{
    PagesFixture f;
    const CParamIndex index(f.sheet);
    for (std::int32_t id : index.Ids()) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(index.Show(id));
        const PARAMPLACE& place = *index.Find(id);
        EXPECT_EQ(f.sheet.currentWidget(), place.page);
        if (place.subPage) {
            auto* nested = qobject_cast<CNestedSheetPage*>(place.page);
            ASSERT_NE(nested, nullptr);
            EXPECT_EQ(nested->Sheet()->currentWidget(), place.subPage);
        }
        EXPECT_TRUE(place.control->isVisible());
        if (place.control->isEnabled()) {
            EXPECT_EQ(f.sheet.window()->focusWidget(), place.control);
        }
    }
}

}  // namespace
