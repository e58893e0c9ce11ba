#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

class CBindingPage;
class CSubPropertyPage;
class CSubPropertySheet;
class QWidget;

// Where a parameter is edited: the tab of the window's container, the inner
// tab on a page with sub-pages (else null), the bound control.
struct PARAMPLACE {
    CSubPropertyPage* page = nullptr;
    CBindingPage* subPage = nullptr;
    QWidget* control = nullptr;
    // The control writes this parameter on store but shows another one.
    bool storeOnly = false;

    // The page that holds the binding: the sub-page, or the page itself.
    CBindingPage* BindingPage() const;
    // "Alarm › Alarm 2", or the page's caption alone.
    QString PlaceText() const;
};

// One index for the whole window, made from the pages' declarations: for
// every parameter the places whose controls edit it, in tab order, every
// sub-page included. Search, markers, tooltips and resets all go through it.
class CParamIndex {
public:
    // Reads the bindings of every page in the container (not owned).
    explicit CParamIndex(CSubPropertySheet& sheet);

    // Reads the bindings anew, after pages created their deferred controls;
    // a page without controls yet has no places.
    void Rescan();

    // The places of a parameter; a control showing it comes before one that
    // only writes it. Empty for a parameter without a control.
    const std::vector<PARAMPLACE>& Places(std::int32_t id) const;
    // The first place, or null.
    const PARAMPLACE* Find(std::int32_t id) const;
    // Every parameter that has a control, ascending.
    std::vector<std::int32_t> Ids() const;
    // Every place that shows a parameter, in tab order and binding order.
    const std::vector<PARAMPLACE>& ShownPlaces() const { return m_shown; }
    // Every page that holds bindings, sub-pages included, in tab order.
    const std::vector<CBindingPage*>& BindingPages() const { return m_bindingPages; }

    // Shows the page and sub-page of the place (outer tab first, so that each
    // inner tab is set while shown) and gives the control the keyboard focus;
    // a locked (disabled) control's focus goes to the nearest control before
    // it on its page that can take it.
    void Show(const PARAMPLACE& place) const;
    // Shows the first place of the parameter; false when it has none.
    bool Show(std::int32_t id) const;

private:
    void AddPage(CSubPropertyPage* page);

    CSubPropertySheet& m_sheet;
    std::map<std::int32_t, std::vector<PARAMPLACE>> m_places;
    std::vector<PARAMPLACE> m_shown;
    std::vector<CBindingPage*> m_bindingPages;
};
