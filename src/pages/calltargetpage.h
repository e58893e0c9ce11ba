#pragma once

#include <vector>

#include "bindingpage.h"

class QCheckBox;

// A sub-page with a primary and an alternative call target (alarm inputs and
// call buttons share the unit's block layout and its enabling rules).
class CCallTargetSubPage : public CBindingPage {
    Q_OBJECT
public:
    // index: the input or button number minus one.
    CCallTargetSubPage(int index, CConfigImage* image, const QString& caption, QWidget* parent = nullptr);

    int Index() const { return m_nIndex; }

protected:
    void AfterLoad() override;
    // Call once the check boxes and both groups exist.
    void ConnectCallTargetHandlers();

    QCheckBox* m_dialNumberCheck = nullptr;
    QCheckBox* m_dialAlternativeCheck = nullptr;
    // Enabled while the number is dialled and while the alternative is dialled.
    std::vector<QWidget*> m_primaryGroup;
    std::vector<QWidget*> m_alternativeGroup;

private:
    void OnDialNumberClicked();
    void OnDialAlternativeClicked();

    const int m_nIndex;
};

// A page whose content is an inner container of sub-pages, exchanged as one.
class CNestedSheetPage : public CSubPropertyPage {
    Q_OBJECT
public:
    CNestedSheetPage(CConfigImage* image, const QString& caption, const QString& sheetName, QWidget* parent = nullptr);

    bool DoDataExchange(CDataExchange& dx) override;
    CSubPropertySheet* Sheet() const { return m_sheet; }

protected:
    CSubPropertySheet* m_sheet;
};
