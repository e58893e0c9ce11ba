/*
 * Gives the pages a common life cycle and lets a tab container load or store them in tab order.
 * Controls may be created late, when a page is shown or becomes the current tab, and until then
 * the container's exchanges skip the page. A normal exchange stops at the first refusal and leads
 * the user to it, while a quiet store carries on with the remaining pages. A container can itself
 * sit in a page of another one, which then receives its result as its own.
 */
#include "subpropertysheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "configimage.h"
#include "usermessage.h"

CSubPropertyPage::CSubPropertyPage(CConfigImage* image, const QString& caption, QWidget* parent)
    : QWidget(parent), m_pImage(image), m_strCaption(caption)
{
}

void CSubPropertyPage::LoadFromImage()
{
    // Nothing is lost by skipping: EnsureControls loads the image's current values once the
    // controls exist.
    if (!m_hasControls)
        return;
    CDataExchange dx(false);
    DoDataExchange(dx);
}

void CSubPropertyPage::EnsureControls()
{
    if (m_hasControls)
        return;
    // Set before the two calls below: LoadFromImage does nothing while the flag is false, and a
    // nested call during CreateControls must not build the controls twice.
    m_hasControls = true;
    CreateControls();
    LoadFromImage();
    emit ControlsCreated();
}

void CSubPropertyPage::setVisible(bool visible)
{
    // Before the page shows, so that its new controls show with it.
    if (visible)
        EnsureControls();
    QWidget::setVisible(visible);
}

void CSubPropertyPage::NoteEditsOf(QWidget* control)
{
    m_editControls.push_back(control);
    // The first matching type decides the signal. A checkable button reports its change of state,
    // a plain one its click, since it has no state to change.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, &CSubPropertyPage::Edited);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
        connect(text, &QPlainTextEdit::textChanged, this, &CSubPropertyPage::Edited);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentIndexChanged, this, &CSubPropertyPage::Edited);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, button->isCheckable() ? &QAbstractButton::toggled : &QAbstractButton::clicked, this,
                &CSubPropertyPage::Edited);
}

void CSubPropertyPage::LoadDefaults(const std::vector<std::int32_t>& defaultIds)
{
    // Emitted while the image still holds the old values; DefaultsLoaded follows once the image is
    // changed and the controls are reloaded.
    emit DefaultsAboutToLoad();
    for (std::int32_t id : defaultIds)
        m_pImage->LoadDefault(id);
    LoadFromImage();
    emit DefaultsLoaded();
}

QPushButton* CSubPropertyPage::CreateDefaultButton(std::vector<std::int32_t> defaultIds)
{
    auto* button = new QPushButton(tr("Defa&ult"), this);
    button->setObjectName(QStringLiteral("defaultButton"));
    // In a QDialog push buttons are auto-default, so the Enter key could otherwise press this one
    // and reset the page.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, ids = std::move(defaultIds)] { LoadDefaults(ids); });
    return button;
}

CSubPropertySheet::CSubPropertySheet(QWidget* parent, int activePage) : QTabWidget(parent)
{
    // The active index always follows the current tab; it only matters for a
    // container that already has pages.
    (void)activePage;
    // The current page is the one that may be edited even while the
    // container is hidden.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        // The index is -1 when the last tab has gone; Page then returns null.
        if (CSubPropertyPage* page = Page(index))
            page->EnsureControls();
    });
}

void CSubPropertySheet::AddPage(CSubPropertyPage* page)
{
    if (!page)
        return;
    // Connected before addTab, because the first tab added becomes current at once and may create
    // its controls within that call.
    connect(page, &CSubPropertyPage::ControlsCreated, this, [this, page] { emit PageControlsCreated(page); });
    page->m_nTabIndex = addTab(page, page->Caption());
}

void CSubPropertySheet::EnsureAllControls()
{
    for (int i = 0; i < count(); ++i)
        if (CSubPropertyPage* page = Page(i))
            page->EnsureControls();
}

CSubPropertyPage* CSubPropertySheet::Page(int tabIndex) const
{
    return qobject_cast<CSubPropertyPage*>(widget(tabIndex));
}

CSubPropertyPage* CSubPropertySheet::ActivePage() const { return Page(currentIndex()); }

void CSubPropertySheet::SetActivePage(CSubPropertyPage* page)
{
    const int index = indexOf(page);
    if (index >= 0)
        setCurrentIndex(index);
}

bool CSubPropertySheet::UpdatePages(bool save)
{
    // Cleared first, so that after the call it can only name a control refused in this run.
    m_lastFailedControl = nullptr;
    for (int i = 0; i < count(); ++i) {
        CSubPropertyPage* page = Page(i);
        if (!page || !page->HasControls())
            continue;
        // The index noted by AddPage goes stale when an earlier tab is removed, so it is renewed
        // before the page's exchange can read it.
        page->m_nTabIndex = i;
        CDataExchange dx(save);
        if (!page->DoDataExchange(dx)) {
            ShowRefusal(i, dx);
            return false;
        }
    }
    return true;
}

bool CSubPropertySheet::StoreQuietly()
{
    bool all = true;
    for (int i = 0; i < count(); ++i) {
        CSubPropertyPage* page = Page(i);
        if (!page || !page->HasControls())
            continue;
        page->m_nTabIndex = i;
        CDataExchange dx(true, true);
        // The exchange stands to the left of && on purpose: the other way round, one refusal would
        // keep all later pages from being stored.
        all = page->DoDataExchange(dx) && all;
    }
    return all;
}

void CSubPropertySheet::ShowRefusal(int tabIndex, const CDataExchange& dx)
{
    CSubPropertyPage* page = Page(tabIndex);
    if (!dx.IsSilent())
        ShowUserMessage(page, MessageKind::Warning, dx.FailureMessage());
    // The control may sit in a nested container whose page was hidden; once
    // this tab is shown the focus is set again.
    setCurrentIndex(tabIndex);
    m_lastFailedControl = dx.FailedControl();
    if (QWidget* control = dx.FailedControl()) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
    }
}

bool ExchangeSubPropertySheet(CDataExchange& dx, CSubPropertySheet& sheet)
{
    if (dx.IsQuiet())
        return sheet.StoreQuietly() || dx.FailSilently(&sheet);
    if (sheet.UpdatePages(dx.IsSaving()))
        return true;
    // Falls back to the container itself when the refusing page named no control.
    return dx.FailSilently(sheet.LastFailedControl() ? sheet.LastFailedControl() : &sheet);
}

void CSubPropertySheet::RemoveAllPages(bool deletePages)
{
    while (count() > 0) {
        // removeTab does not delete the page, so the pointer is taken first and the page is then
        // either deleted or released from its parent.
        QWidget* page = widget(0);
        removeTab(0);
        if (deletePages)
            delete page;
        else
            page->setParent(nullptr);
    }
}
