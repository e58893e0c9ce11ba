#include "tolvarinview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "bindingpage.h"
#include "configreport.h"
#include "configurationpages.h"
#include "paramedit.h"
#include "printstatusdlg.h"
#include "usermessage.h"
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

    // The usual keys for the next and the previous tab work from every
    // control: as shortcuts they come before a control that would take the
    // key itself (a combo box takes Strg+Bild ab as Bild ab).
    const struct {
        QKeyCombination keys;
        int step;
    } pageKeys[] = {
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Tab), 1},
        {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab), -1},
        {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Tab), -1},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown), 1},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_PageUp), -1},
    };
    for (const auto& [keys, step] : pageKeys) {
        auto* action = new QAction(this);
        action->setObjectName(step > 0 ? QStringLiteral("NextPage") : QStringLiteral("PreviousPage"));
        action->setShortcut(QKeySequence(keys));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, step = step] { StepPage(step); });
        addAction(action);
    }
}

void CTolvarinView::StepPage(int step)
{
    // The innermost container around the focus; the pages when the focus is elsewhere.
    CSubPropertySheet* sheet = m_sheet;
    for (QWidget* w = QApplication::focusWidget(); w && w != m_sheet; w = w->parentWidget()) {
        if (auto* inner = qobject_cast<CSubPropertySheet*>(w); inner && isAncestorOf(inner)) {
            sheet = inner;
            break;
        }
    }
    if (sheet->count() == 0)
        return;
    sheet->setCurrentIndex((sheet->currentIndex() + step + sheet->count()) % sheet->count());
    // On the tab bar the next key press finds the same container again; the
    // control that had the focus may now be hidden. A page that refused to be
    // left has put the focus on its control already.
    if (!sheet->currentWidget() || !sheet->currentWidget()->isAncestorOf(QApplication::focusWidget()))
        sheet->tabBar()->setFocus(Qt::TabFocusReason);
}

CTolvarinView::~CTolvarinView()
{
    if (m_doc.View() == this)
        m_doc.SetView(nullptr);
}

void CTolvarinView::OnInitialUpdate() { UpdatePages(false); }

bool CTolvarinView::UpdatePages(bool save) { return Exchange(save, ShownPageCaption()); }

bool CTolvarinView::Exchange(bool save, const QString& stepPage)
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
    if (save)
        m_doc.RecordStep(tr("Änderung auf Seite %1").arg(stepPage));
    return ok;
}

bool CTolvarinView::StoreEdits() { return !m_doc.HasEdits() || UpdatePages(true); }

QString CTolvarinView::ShownPageCaption() const
{
    CSubPropertyPage* page = m_sheet->ActivePage();
    while (page) {
        auto* inner = page->findChild<CSubPropertySheet*>();
        if (!inner || !inner->ActivePage())
            break;
        page = inner->ActivePage();
    }
    return page ? page->Caption() : QString();
}

void CTolvarinView::OnPageShown(CSubPropertySheet* sheet)
{
    const QPointer<CSubPropertyPage> left = m_shownPages.value(sheet);
    m_shownPages[sheet] = sheet->ActivePage();
    // Leaving a page stores its edits; a refusal shows the page again, which
    // must not store a second time.
    if (m_exchanging || m_leaving || !m_doc.HasEdits() || !left)
        return;
    m_leaving = true;
    Exchange(true, left->Caption());
    m_leaving = false;
}

bool CTolvarinView::ShowParam(std::int32_t id)
{
    QWidget* control = nullptr;
    for (CBindingPage* page : m_sheet->findChildren<CBindingPage*>()) {
        for (const PARAMBINDING& b : page->Bindings())
            if (b.id == id && !b.storeOnly && !control)
                control = b.control;
    }
    if (!control) {
        for (CParamEdit* edit : m_sheet->findChildren<CParamEdit*>())
            if (edit->objectName() != QLatin1String("pinConfirmEdit") && edit->ParamId() == id && !control)
                control = edit;
    }
    if (!control)
        return false;
    // Outermost container first, so that each inner one is shown when it is set.
    std::vector<std::pair<CSubPropertySheet*, QWidget*>> path;
    for (QWidget* w = control; w && w != m_sheet; w = w->parentWidget())
        if (auto* page = qobject_cast<CSubPropertyPage*>(w))
            for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
                if (auto* sheet = qobject_cast<CSubPropertySheet*>(up)) {
                    path.insert(path.begin(), {sheet, page});
                    break;
                }
    for (const auto& [sheet, page] : path)
        sheet->setCurrentWidget(page);
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

bool CTolvarinView::eventFilter(QObject* watched, QEvent* event)
{
    // A field takes Strg+Z and Strg+Y for its own typing; once that typing is
    // stored, or there is none, the keys belong to the document's steps.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (edit && key->matches(QKeySequence::Undo) && (!m_doc.HasEdits() || !edit->isUndoAvailable()))
            return true;
        if (edit && key->matches(QKeySequence::Redo) && (!m_doc.HasEdits() || !edit->isRedoAvailable()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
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
    for (auto* edit : root->findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textChanged, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
        edit->removeEventFilter(this);
        edit->installEventFilter(this);
    }
    QList<CSubPropertySheet*> sheets = root->findChildren<CSubPropertySheet*>();
    sheets.append(m_sheet);
    for (CSubPropertySheet* sheet : sheets) {
        if (m_shownPages.contains(sheet))
            continue;
        m_shownPages.insert(sheet, sheet->ActivePage());
        connect(sheet, &QTabWidget::currentChanged, this, [this, sheet] { OnPageShown(sheet); });
    }
    for (auto* page : root->findChildren<CSubPropertyPage*>()) {
        if (m_watchedPages.contains(page))
            continue;
        m_watchedPages.insert(page);
        // Edits before a "Default" are their own step; the defaults are the next one.
        connect(page, &CSubPropertyPage::DefaultsAboutToLoad, this, [this] {
            m_defaultsStored = StoreEdits();
            m_exchanging = true;
        });
        connect(page, &CSubPropertyPage::DefaultsLoaded, this, [this, page] {
            m_exchanging = false;
            if (m_defaultsStored)
                m_doc.NotePagesExchanged();
            m_doc.RecordStep(tr("Default auf Seite %1").arg(page->Caption()));
            m_doc.RefreshModified();
        });
    }
    for (auto* text : root->findChildren<QPlainTextEdit*>())
        connect(text, &QPlainTextEdit::textChanged, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    for (auto* combo : root->findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QTabBar*>(button->parentWidget()) || button->objectName() == QLatin1String("defaultButton"))
            continue;  // the tab bar's scroll arrows; "Default" changes the image itself
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
        else
            connect(button, &QAbstractButton::clicked, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    }
}

namespace {

// The status window for one layout run; a cancel also abandons a print job
// that has begun, so that no half-empty job reaches the printer.
PaginateProgress StatusProgress(CPrintStatusDlg& status, QPagedPaintDevice& device)
{
    return [&status, &device](std::int32_t page) {
        if (status.OnPageStarted(page))
            return true;
        if (auto* printer = dynamic_cast<QPrinter*>(&device))
            printer->abort();
        return false;
    };
}

}  // namespace

bool CTolvarinView::OnPreparePrinting(QPrinter& printer, bool preview, int& pageCount)
{
    pageCount = 0;
    if (!UpdatePages(true))
        return false;
    if (preview)
        return true;
    // A job-free device with the printer's page and resolution stands in for
    // it, so that the layout run does not start a print job.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter probe(&sink);
    probe.setResolution(printer.resolution());
    probe.setPageLayout(printer.pageLayout());
    CPrintStatusDlg status(this);
    status.Begin();
    BuildReport(m_doc.report, m_doc);
    QPainter painter(&probe);
    const ReportOutcome outcome = PaginateReport(m_doc.report, painter, ReadPrintMargins(), StatusProgress(status, probe));
    painter.end();
    status.End();
    if (outcome.result == PaginateResult::Cancelled)
        return false;
    pageCount = outcome.pages;
    return true;
}

bool CTolvarinView::PrintPages(QPagedPaintDevice& device, int fromPage, int toPage)
{
    CPrintStatusDlg status(this);
    status.Begin();
    BuildReport(m_doc.report, m_doc);
    const ReportOutcome outcome =
        PrintReport(m_doc.report, device, ReadPrintMargins(), StatusProgress(status, device), fromPage, toPage);
    status.End();
    if (outcome.result == PaginateResult::Cancelled) {
        // Not the user's cancel: the device refused to start.
        if (!status.IsCancelled())
            ShowUserMessage(this, MessageKind::Warning, tr("Der Drucker kann nicht angesprochen werden."));
        return false;
    }
    if (outcome.result == PaginateResult::Truncated || outcome.pages == 0) {
        ShowUserMessage(this, MessageKind::Warning,
                        tr("Die Seitenränder lassen keinen Platz für den Bericht."));
        return false;
    }
    return true;
}
