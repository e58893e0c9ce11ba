#pragma once

#include "calltargetpage.h"

// One alarm input: its texts, the channel during a connection and the
// primary and alternative call targets.
class CPropertySubPageAlarm : public CCallTargetSubPage {
    Q_OBJECT
public:
    // index: the alarm number minus one (0 to 2).
    CPropertySubPageAlarm(int index, CConfigImage* image, QWidget* parent = nullptr);
};

// "Alarm": an inner container with the tabs "Alarm 1" to "Alarm 3".
class CPropertyPageAlarm : public CNestedSheetPage {
    Q_OBJECT
public:
    explicit CPropertyPageAlarm(CConfigImage* image, QWidget* parent = nullptr);

    CPropertySubPageAlarm* SubPage(int index) const { return m_pSubPages[index]; }

protected:
    void CreateControls() override;

private:
    CPropertySubPageAlarm* m_pSubPages[3] = {};
};
