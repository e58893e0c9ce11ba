#pragma once

#include "bindingpage.h"

class QCheckBox;

// One call button: its LED, the channel during a connection, the primary and
// alternative call targets and the info texts. The loudspeaker flags of the
// call targets have no control and keep what the image holds.
class CPropertySubPageTaster : public CBindingPage {
    Q_OBJECT
public:
    // index: the button number minus one (0 or 1).
    CPropertySubPageTaster(int index, CConfigImage* image, QWidget* parent = nullptr);

    int Index() const { return m_nIndex; }

protected:
    void AfterLoad() override;

private:
    void OnDialNumberClicked();
    void OnDialAlternativeClicked();

    const int m_nIndex;
    QCheckBox* m_dialNumberCheck;
    QCheckBox* m_dialAlternativeCheck;
    // Enabled while the number is dialled (with the alternative's check box
    // and the info texts) and while the alternative is dialled.
    std::vector<QWidget*> m_primaryGroup;
    std::vector<QWidget*> m_alternativeGroup;
};

// "Taster": an inner container with the tabs "Taster 1" and "Taster 2".
class CPropertyPageTaster : public CSubPropertyPage {
    Q_OBJECT
public:
    explicit CPropertyPageTaster(CConfigImage* image, QWidget* parent = nullptr);

    bool DoDataExchange(CDataExchange& dx) override;
    CSubPropertySheet* Sheet() const { return m_sheet; }
    CPropertySubPageTaster* SubPage(int index) const { return m_pSubPages[index]; }

private:
    CSubPropertySheet* m_sheet;
    CPropertySubPageTaster* m_pSubPages[2];
};
