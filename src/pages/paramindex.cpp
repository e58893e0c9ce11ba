/*
 * Walks the container's pages in tab order and copies their bindings into three lists: places by
 * parameter id, places that show a parameter, and pages with bindings. Lookups read only these
 * lists, so they reflect the controls as of the last Rescan. Show uses a place to switch the tabs
 * and then move the focus.
 */
#include "paramindex.h"

#include <algorithm>

#include "bindingpage.h"
#include "calltargetpage.h"
#include "subpropertysheet.h"

CBindingPage* PARAMPLACE::BindingPage() const
{
    return subPage ? subPage : qobject_cast<CBindingPage*>(page);
}

QString PARAMPLACE::PlaceText() const
{
    if (!page)
        return {};
    return subPage ? page->Caption() + QStringLiteral(" \u203a ") + subPage->Caption() : page->Caption();
}

CParamIndex::CParamIndex(CSubPropertySheet& sheet) : m_sheet(sheet) { Rescan(); }

// AddPage only appends, so all three lists are emptied first. References and pointers handed out
// by Places, Find and ShownPlaces must not be kept across this call.
void CParamIndex::Rescan()
{
    m_places.clear();
    m_shown.clear();
    m_bindingPages.clear();
    for (int i = 0; i < m_sheet.count(); ++i)
        AddPage(m_sheet.Page(i));
    // A control that shows the parameter is where the user looks for it.
    for (auto& [id, places] : m_places)
        std::stable_partition(places.begin(), places.end(), [](const PARAMPLACE& p) { return !p.storeOnly; });
}

void CParamIndex::AddPage(CSubPropertyPage* page)
{
    if (!page)
        return;
    // For a page with its own bindings inner is null; for a sub-page inner and bound are the same
    // object, and outer is the page around it.
    auto add = [this](CSubPropertyPage* outer, CBindingPage* inner, CBindingPage* bound) {
        m_bindingPages.push_back(bound);
        for (const PARAMBINDING& b : bound->Bindings()) {
            const PARAMPLACE place{outer, inner, b.control, b.storeOnly};
            m_places[b.id].push_back(place);
            if (!b.storeOnly)
                m_shown.push_back(place);
        }
    };
    if (auto* bound = qobject_cast<CBindingPage*>(page)) {
        add(page, nullptr, bound);
        return;
    }
    if (auto* nested = qobject_cast<CNestedSheetPage*>(page)) {
        CSubPropertySheet* inner = nested->Sheet();
        for (int i = 0; i < inner->count(); ++i)
            if (auto* sub = qobject_cast<CBindingPage*>(inner->Page(i)))
                add(page, sub, sub);
    }
}

const std::vector<PARAMPLACE>& CParamIndex::Places(std::int32_t id) const
{
    // The result is a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<PARAMPLACE> none;
    const auto found = m_places.find(id);
    return found == m_places.end() ? none : found->second;
}

const PARAMPLACE* CParamIndex::Find(std::int32_t id) const
{
    const std::vector<PARAMPLACE>& places = Places(id);
    return places.empty() ? nullptr : &places.front();
}

std::vector<std::int32_t> CParamIndex::Ids() const
{
    std::vector<std::int32_t> ids;
    for (const auto& [id, places] : m_places)
        ids.push_back(id);
    return ids;
}

void CParamIndex::Show(const PARAMPLACE& place) const
{
    if (!place.page || !place.control)
        return;
    m_sheet.setCurrentWidget(place.page);
    if (place.subPage)
        if (auto* nested = qobject_cast<CNestedSheetPage*>(place.page))
            nested->Sheet()->setCurrentWidget(place.subPage);
    // A locked control cannot take the focus; the nearest control before it
    // on its page that can takes it instead, so the keys work where the eye is.
    QWidget* page = place.BindingPage() ? static_cast<QWidget*>(place.BindingPage()) : place.page;
    // The visibility test relies on the tabs having been switched above. The focus chain is a
    // ring, so arriving back at the starting control means that nothing on the page can take the
    // focus, and it stays where it was.
    for (QWidget* w = place.control;;) {
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && page->isAncestorOf(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        w = w->previousInFocusChain();
        if (!w || w == place.control)
            return;
    }
}

// True means that a place was found, even if no control could take the focus.
bool CParamIndex::Show(std::int32_t id) const
{
    const PARAMPLACE* place = Find(id);
    if (!place)
        return false;
    Show(*place);
    return true;
}
