#include "calltargetpage.h"

#include <QCheckBox>
#include <QVBoxLayout>

CCallTargetSubPage::CCallTargetSubPage(int index, CConfigImage* image, const QString& caption, QWidget* parent)
    : CBindingPage(image, caption, parent), m_nIndex(index)
{
}

void CCallTargetSubPage::ConnectCallTargetHandlers()
{
    connect(m_dialNumberCheck, &QCheckBox::clicked, this, &CCallTargetSubPage::OnDialNumberClicked);
    connect(m_dialAlternativeCheck, &QCheckBox::clicked, this, &CCallTargetSubPage::OnDialAlternativeClicked);
}

// The alternative group follows its own box after a load, even while that
// box is disabled because no number is dialled.
void CCallTargetSubPage::AfterLoad()
{
    EnableControls(m_primaryGroup, m_dialNumberCheck->isChecked());
    EnableControls(m_alternativeGroup, m_dialAlternativeCheck->isChecked());
}

// Checking the box again leaves the alternative group as it is.
void CCallTargetSubPage::OnDialNumberClicked()
{
    const bool dial = m_dialNumberCheck->isChecked();
    EnableControls(m_primaryGroup, dial);
    if (!dial)
        EnableControls(m_alternativeGroup, false);
}

void CCallTargetSubPage::OnDialAlternativeClicked()
{
    EnableControls(m_alternativeGroup, m_dialAlternativeCheck->isChecked());
}

CNestedSheetPage::CNestedSheetPage(CConfigImage* image, const QString& caption, const QString& sheetName,
                                   QWidget* parent)
    : CSubPropertyPage(image, caption, parent), m_sheet(new CSubPropertySheet(this))
{
    m_sheet->setObjectName(sheetName);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_sheet);
}

bool CNestedSheetPage::DoDataExchange(CDataExchange& dx) { return ExchangeSubPropertySheet(dx, *m_sheet); }
