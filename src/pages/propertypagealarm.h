#pragma once

#include "bindingpage.h"

class QCheckBox;

// One alarm input: its texts, the channel during a connection and the
// primary and alternative call targets.
class CPropertySubPageAlarm : public CBindingPage {
    Q_OBJECT
public:
    // index: the alarm number minus one (0 to 2).
    CPropertySubPageAlarm(int index, CConfigImage* image, QWidget* parent = nullptr);

    int Index() const { return m_nIndex; }

protected:
    void AfterLoad() override;

private:
    void OnDialNumberClicked();
    void OnDialAlternativeClicked();

    const int m_nIndex;
    QCheckBox* m_dialNumberCheck;
    QCheckBox* m_dialAlternativeCheck;
    // Enabled while the number is dialled (the primary group includes the
    // alternative's check box) and while the alternative is dialled.
    std::vector<QWidget*> m_primaryGroup;
    std::vector<QWidget*> m_alternativeGroup;
};

// "Alarm": an inner container with the tabs "Alarm 1" to "Alarm 3".
class CPropertyPageAlarm : public CSubPropertyPage {
    Q_OBJECT
public:
    explicit CPropertyPageAlarm(CConfigImage* image, QWidget* parent = nullptr);

    bool DoDataExchange(CDataExchange& dx) override;
    CSubPropertySheet* Sheet() const { return m_sheet; }
    CPropertySubPageAlarm* SubPage(int index) const { return m_pSubPages[index]; }

private:
    CSubPropertySheet* m_sheet;
    CPropertySubPageAlarm* m_pSubPages[3];
};
