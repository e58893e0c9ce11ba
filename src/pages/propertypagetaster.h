#pragma once

#include "calltargetpage.h"

// One call button: its LED, the channel during a connection, the primary and
// alternative call targets and the info texts. The loudspeaker flags of the
// call targets have no control and keep what the image holds.
class CPropertySubPageTaster : public CCallTargetSubPage {
    Q_OBJECT
public:
    // index: the button number minus one (0 to 1).
    CPropertySubPageTaster(int index, CConfigImage* image, QWidget* parent = nullptr);
};

// "Taster": an inner container with the tabs "Taster 1" and "Taster 2".
class CPropertyPageTaster : public CNestedSheetPage {
    Q_OBJECT
public:
    explicit CPropertyPageTaster(CConfigImage* image, QWidget* parent = nullptr);

    CPropertySubPageTaster* SubPage(int index) const { return m_pSubPages[index]; }

protected:
    void CreateControls() override;

private:
    CPropertySubPageTaster* m_pSubPages[2] = {};
};
