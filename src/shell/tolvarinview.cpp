#include "tolvarinview.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "bindingpage.h"
#include "configreport.h"
#include "configurationpages.h"
#include "changemarker.h"
#include "imagediff.h"
#include "modeltranslation.h"
#include "paramedit.h"
#include "paramindex.h"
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
    m_index = std::make_unique<CParamIndex>(*m_sheet);
    m_marker = std::make_unique<CChangeMarker>(*m_index);
    InstallValueMenus();
    // A page shown for the first time has just been loaded from the image.
    connect(m_sheet, &CSubPropertySheet::PageControlsCreated, this, &CTolvarinView::OnPageControlsCreated);
    connect(&m_doc, &CTolvarinDoc::BaselineChanged, this, &CTolvarinView::RefreshChangeMarks);
    connect(&m_doc, &CTolvarinDoc::ImageReplaced, this, &CTolvarinView::OnInitialUpdate);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_sheet);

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

CTolvarinView::~CTolvarinView() { m_marker.reset(); }

void CTolvarinView::OnInitialUpdate() { UpdatePages(false); }

const CParamIndex& CTolvarinView::ParamIndex() const
{
    m_sheet->EnsureAllControls();
    return *m_index;
}

void CTolvarinView::OnPageControlsCreated()
{
    m_index->Rescan();
    InstallValueMenus();
    WatchControls();
}

bool CTolvarinView::UpdatePages(bool save) { return Exchange(save, ShownPageCaption()); }

bool CTolvarinView::Exchange(bool save, const QString& stepPage, bool quiet)
{
    m_exchanging = true;
    const bool ok = quiet ? m_sheet->StoreQuietly() : m_sheet->UpdatePages(save);
    m_exchanging = false;
    // Pages may create controls on their first exchange.
    WatchControls();
    if (ok)
        m_doc.NotePagesExchanged();
    else
        m_doc.RefreshModified();  // earlier pages may have stored already
    if (save)
        m_doc.RecordStep(tr("Änderung auf Seite %1").arg(stepPage));
    RefreshChangeMarks();
    return ok;
}

void CTolvarinView::SetChangeHighlight(bool on, ChangeReference reference)
{
    m_highlight = on;
    m_reference = reference;
    RefreshChangeMarks();
}

std::set<std::int32_t> CTolvarinView::ChangedParams() const
{
    CConfigImage reference;
    if (m_reference == ChangeReference::Defaults)
        reference.LoadDefaults();
    else
        reference.data = m_doc.Baseline();
    // With edits not stored yet, what the pages show: the marks follow every
    // keystroke and click, as the title's "*" does.
    CConfigImage shown;
    shown.data = ShownData();
    std::set<std::int32_t> ids;
    for (const ParamDifference& difference : DiffImages(reference, shown).params)
        ids.insert(difference.row->id);
    return ids;
}

std::vector<std::uint8_t> CTolvarinView::ShownData() const
{
    CConfigImage shown;
    shown.data = m_doc.data;
    if (m_doc.HasEdits())
        for (const CBindingPage* page : m_index->BindingPages())
            page->ShownValuesInto(shown);
    return std::move(shown.data);
}

namespace {

// The binding that shows the parameter, with its page; null binding when none does.
std::pair<CBindingPage*, const PARAMBINDING*> ShowingBinding(const CParamIndex& index, std::int32_t id)
{
    for (const PARAMPLACE& place : index.Places(id)) {
        CBindingPage* page = place.BindingPage();
        if (place.storeOnly || !page)
            continue;
        for (const PARAMBINDING& b : page->Bindings())
            if (b.id == id && b.control == place.control && !b.storeOnly)
                return {page, &b};
    }
    return {nullptr, nullptr};
}

}  // namespace

QStringList CTolvarinView::ParamChoices(std::int32_t id) const
{
    const auto [page, binding] = ShowingBinding(ParamIndex(), id);
    if (!binding)
        return {};
    if (auto* box = qobject_cast<QComboBox*>(binding->control)) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }
    if (!qobject_cast<QAbstractButton*>(binding->control))
        return {};
    // A check box: its two states as the windows name them.
    QStringList texts;
    for (bool checked : {true, false}) {
        CConfigImage probe;
        probe.data = ShownData();
        const std::int32_t value = binding->kind == BindKind::InvertedCheckBox ? (checked ? 0 : 1)
                                   : checked                                 ? binding->checkedValue
                                                                             : binding->uncheckedValue;
        probe.SetValue(id, value);
        texts.append(ShownValueText(probe, id));
    }
    return texts;
}

QString CTolvarinView::SetParamText(std::int32_t id, const QString& text)
{
    const auto [page, binding] = ShowingBinding(ParamIndex(), id);
    if (!binding)
        return tr("Dieser Parameter hat kein Eingabefeld.");
    if (!StoreEdits())
        return QString();  // the page in front has shown its refusal already
    QWidget* control = binding->control;
    m_exchanging = true;
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        const int item = box->findText(text.trimmed(), Qt::MatchFixedString);
        if (item < 0) {
            m_exchanging = false;
            return tr("„%1“ ist keine der Möglichkeiten dieses Parameters.").arg(text);
        }
        box->setCurrentIndex(item);
    } else if (auto* check = qobject_cast<QAbstractButton*>(control)) {
        const int state = ParamChoices(id).indexOf(text.trimmed(), Qt::CaseInsensitive);
        if (state < 0) {
            m_exchanging = false;
            return tr("„%1“ ist keine der Möglichkeiten dieses Parameters.").arg(text);
        }
        check->setChecked(state == 0);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        // Typed once in the table, a value stands for every field of its page
        // that repeats it (the PIN's confirmation).
        for (CParamEdit* twin : page->findChildren<CParamEdit*>())
            if (twin != edit && twin->ParamId() == id)
                twin->setText(text);
    }
    // The page's own store, with its ranges and checks; a refusal writes nothing.
    CDataExchange dx(true);
    const bool taken = page->DoDataExchange(dx);
    page->LoadFromImage();
    m_exchanging = false;
    if (!taken)
        return dx.FailureMessage();
    m_doc.RecordStep(tr("%1 in der Tabelle aller Parameter")
                         .arg(ParamDescriptionText(ParamTable[CConfigImage::FindParam(id)])));
    m_doc.RefreshModified();
    RefreshChangeMarks();
    return QString();
}

void CTolvarinView::RefreshChangeMarks()
{
    emit ShownValuesChanged();
    if (!m_marker)
        return;
    if (!m_highlight) {
        m_marker->Clear();
        emit ChangedCountChanged(false, 0);
        return;
    }
    const std::set<std::int32_t> changed = ChangedParams();
    // A mark goes on the control, so a page whose controls are deferred
    // creates them; the count above needs none.
    if (!changed.empty())
        m_sheet->EnsureAllControls();
    m_marker->Mark(changed);
    emit ChangedCountChanged(true, static_cast<int>(changed.size()));
}

std::vector<std::int32_t> CTolvarinView::ParamsOf(const QWidget* control) const
{
    std::vector<std::int32_t> ids;
    for (std::int32_t id : m_index->Ids())
        for (const PARAMPLACE& place : m_index->Places(id))
            if (place.control == control)
                ids.push_back(id);
    return ids;
}

bool CTolvarinView::SetParamsFrom(QWidget* control, const std::vector<std::uint8_t>& source, const QString& step)
{
    const std::vector<std::int32_t> ids = ParamsOf(control);
    if (ids.empty() || !StoreEdits())
        return false;
    for (std::int32_t id : ids) {
        const PARAMDEF& row = ParamTable[CConfigImage::FindParam(id)];
        if (IsBitKind(row.kind)) {
            CConfigImage from;
            from.data = source;
            std::int32_t value = 0;
            from.GetValue(id, value);
            m_doc.SetValue(id, value);
        } else {
            std::copy_n(source.begin() + row.offset, row.size, m_doc.data.begin() + row.offset);
        }
    }
    Exchange(false, QString());
    m_doc.RecordStep(step.arg(ParamDescriptionText(ParamTable[CConfigImage::FindParam(ids.front())])));
    m_doc.RefreshModified();
    return true;
}

bool CTolvarinView::ResetToDefault(QWidget* control)
{
    CConfigImage defaults;
    defaults.LoadDefaults();
    return SetParamsFrom(control, defaults.data, tr("Standardwert für %1"));
}

bool CTolvarinView::RestorePrevious(QWidget* control)
{
    return SetParamsFrom(control, m_doc.Baseline(), tr("Wert von vorher für %1"));
}

void CTolvarinView::AddValueActions(QMenu& menu, QWidget* control)
{
    const std::vector<std::int32_t> ids = ParamsOf(control);
    CConfigImage defaults;
    defaults.LoadDefaults();
    CConfigImage previous;
    previous.data = m_doc.Baseline();
    // Offered where it would change something the pages hold.
    bool fromDefault = false;
    bool fromPrevious = false;
    for (std::int32_t id : ids) {
        fromDefault = fromDefault || DiffValueText(defaults, id) != DiffValueText(m_doc, id);
        fromPrevious = fromPrevious || DiffValueText(previous, id) != DiffValueText(m_doc, id);
    }
    const bool edits = m_doc.HasEdits();
    menu.addSeparator();
    QAction* reset = menu.addAction(tr("Auf Standardwert zurücksetzen"), this, [this, control] { ResetToDefault(control); });
    reset->setEnabled(fromDefault || edits);
    QAction* restore =
        menu.addAction(tr("Wert von vorher wiederherstellen"), this, [this, control] { RestorePrevious(control); });
    restore->setEnabled(fromPrevious || edits);
}

void CTolvarinView::InstallValueMenus()
{
    for (const PARAMPLACE& place : m_index->ShownPlaces()) {
        QWidget* control = place.control;
        if (auto* edit = qobject_cast<CParamEdit*>(control)) {
            edit->SetMenuExtension([this, control](QMenu& menu) { AddValueActions(menu, control); });
            continue;
        }
        if (control->contextMenuPolicy() == Qt::CustomContextMenu)
            continue;  // a control shown at two places gets one menu
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint& at) {
            auto* edit = qobject_cast<QLineEdit*>(control);
            std::unique_ptr<QMenu> menu(edit ? edit->createStandardContextMenu() : new QMenu(control));
            AddValueActions(*menu, control);
            menu->exec(control->mapToGlobal(at));
        });
    }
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
    // Leaving a page records its edits as a step but refuses nothing: the
    // checks come with saving, writing and printing.
    if (m_exchanging || !m_doc.HasEdits() || !left)
        return;
    Exchange(true, left->Caption(), true);
}

bool CTolvarinView::ShowParam(std::int32_t id) { return ParamIndex().Show(id); }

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
    if (m_exchanging)
        return;
    m_doc.NoteEdited();
    RefreshChangeMarks();
}

void CTolvarinView::WatchControls()
{
    // Any change the user makes on a page counts as an edit until the pages
    // are stored; changes made while exchanging are the image's own values.
    QList<CSubPropertySheet*> sheets = m_sheet->findChildren<CSubPropertySheet*>();
    sheets.append(m_sheet);
    for (CSubPropertySheet* sheet : sheets) {
        if (m_shownPages.contains(sheet))
            continue;
        m_shownPages.insert(sheet, sheet->ActivePage());
        connect(sheet, &QTabWidget::currentChanged, this, [this, sheet] { OnPageShown(sheet); });
    }
    for (auto* page : m_sheet->findChildren<CSubPropertyPage*>()) {
        // A page that defers its controls is watched once it has them and
        // has loaded them from the image.
        if (!page->HasControls() || m_watchedPages.contains(page))
            continue;
        m_watchedPages.insert(page);
        connect(page, &CSubPropertyPage::Edited, this, &CTolvarinView::OnControlEdited);
        for (QWidget* control : page->EditControls())
            if (qobject_cast<QLineEdit*>(control))
                control->installEventFilter(this);
        // Edits before a "Default" are their own step; the defaults are the
        // next one. A value the page would refuse is simply reset.
        connect(page, &CSubPropertyPage::DefaultsAboutToLoad, this, [this] {
            m_defaultsStored = !m_doc.HasEdits() || Exchange(true, ShownPageCaption(), true);
            m_exchanging = true;
        });
        connect(page, &CSubPropertyPage::DefaultsLoaded, this, [this, page] {
            // The reset may have taken the only refused value away.
            if (m_defaultsStored || m_sheet->StoreQuietly())
                m_doc.NotePagesExchanged();
            m_exchanging = false;
            m_doc.RecordStep(tr("Default auf Seite %1").arg(page->Caption()));
            m_doc.RefreshModified();
            RefreshChangeMarks();
        });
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
    m_laidOut.reset();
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
    KeepOnlyUnprintableMargins(printer);
    probe.setPageLayout(printer.pageLayout());
    CPrintStatusDlg status(this);
    status.Begin();
    BuildReport(m_report, m_doc);
    const PrintMargins margins = ReadPrintMargins();
    QPainter painter(&probe);
    const ReportOutcome outcome = PaginateReport(m_report, painter, margins, StatusProgress(status, probe));
    painter.end();
    status.End();
    if (outcome.result == PaginateResult::Cancelled)
        return false;
    m_laidOut = LaidOutReport{m_doc.data, LayoutKeyOf(printer, margins), outcome};
    pageCount = outcome.pages;
    return true;
}

bool CTolvarinView::PrintPages(QPagedPaintDevice& device, int fromPage, int toPage)
{
    const PrintMargins margins = ReadPrintMargins();
    KeepOnlyUnprintableMargins(device);
    const ReportLayoutKey key = LayoutKeyOf(device, margins);
    const bool reuse = m_laidOut && m_laidOut->key == key && m_laidOut->image == m_doc.data;
    CPrintStatusDlg status(this);
    if (!reuse) {
        m_laidOut.reset();
        status.Begin();
        // Built afresh from the image as it is now.
        BuildReport(m_report, m_doc);
    }
    const ReportOutcome outcome = PrintReport(m_report, device, margins, StatusProgress(status, device), fromPage,
                                              toPage, reuse ? &m_laidOut->outcome : nullptr);
    if (!reuse)
        status.End();
    if (!reuse && outcome.result != PaginateResult::Cancelled)
        m_laidOut = LaidOutReport{m_doc.data, key, outcome};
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
