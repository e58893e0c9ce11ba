#include "tolvarinview.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include "configurationpages.h"
#include "subpropertysheet.h"
#include "tolvarindoc.h"

CTolvarinView::CTolvarinView(CTolvarinDoc& doc, QWidget* parent, const PageFactory& pages)
    : QWidget(parent), m_doc(doc), m_sheet(new CSubPropertySheet(this, 0))
{
    m_sheet->setObjectName(QStringLiteral("PageContainer"));
    (pages ? pages : AddConfigurationPages)(*m_sheet, &doc);
    m_sheet->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_sheet);
    m_doc.SetView(this);
}

CTolvarinView::~CTolvarinView()
{
    if (m_doc.View() == this)
        m_doc.SetView(nullptr);
}

void CTolvarinView::OnInitialUpdate() { UpdatePages(false); }

bool CTolvarinView::UpdatePages(bool save)
{
    m_exchanging = true;
    const bool ok = m_sheet->UpdatePages(save);
    m_exchanging = false;
    // Pages may create controls on their first exchange.
    WatchControls();
    if (ok)
        m_doc.NotePagesExchanged();
    else
        m_doc.RefreshModified();  // earlier pages may have stored already
    return ok;
}

void CTolvarinView::OnControlEdited()
{
    if (!m_exchanging)
        m_doc.NoteEdited();
}

void CTolvarinView::WatchControls()
{
    // Any change the user makes on a page counts as an edit until the pages
    // are stored; changes made while exchanging are the image's own values.
    QWidget* root = m_sheet;
    for (auto* edit : root->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    for (auto* text : root->findChildren<QPlainTextEdit*>())
        connect(text, &QPlainTextEdit::textChanged, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    for (auto* combo : root->findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QTabBar*>(button->parentWidget()))
            continue;  // the tab bar's scroll arrows
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
        else
            connect(button, &QAbstractButton::clicked, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    }
}
