#include "mainframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "aboutdlg.h"
#include "comparedlg.h"
#include "filedialogs.h"
#include "helptopics.h"
#include "helpwindow.h"
#include "lockindicators.h"
#include "paramtabledlg.h"
#include "recentfiles.h"
#include "searchbar.h"
#include "settings.h"
#include "setupdlg.h"
#include "subpropertysheet.h"
#include "textcommands.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "unitcommands.h"
#include "usermessage.h"
#include "windowfit.h"

namespace {

constexpr const char* WINDOW_TITLE = "tolvarin";

// name: the German text, also in other languages.
QLabel* NewIndicator(QStatusBar* bar, const QString& name, const QString& text)
{
    auto* label = new QLabel(bar);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The label is emptied while its lock is off. The minimum width for the full text keeps the
    // status bar from shifting each time a lock key is pressed.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 12);
    bar->addPermanentWidget(label);
    return label;
}

// F1 wherever the focus is, in a modal dialog too, where no shortcut of the
// main window reaches: the manual at the place the key was pressed in.
class CHelpKey final : public QObject {
public:
    // A filter on the application sees the events of widgets in other windows too. The frame is
    // its parent, so the filter goes away together with the frame it refers to.
    explicit CHelpKey(CMainFrame& frame) : QObject(&frame), m_frame(frame) { qApp->installEventFilter(this); }

protected:
    // F1 arrives in two rounds: first as a shortcut question, which is claimed here so that the
    // menu item does not fire, then as the key press, which carries the widget. Letting the first
    // round pass would hand the key to the menu's shortcut and lose the place.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents))
            return false;
        if (type == QEvent::ShortcutOverride) {
            // Taken as a key press, which names the widget it was pressed in.
            event->accept();
            return true;
        }
        // A key press can reach the native window object before the widget. It is passed on there,
        // as only the widget tells where the user is.
        if (!watched->isWidgetType())
            return false;
        auto* place = static_cast<QWidget*>(watched);
        // The manual needs no help on itself.
        if (!qobject_cast<CHelpWindow*>(place->window()))
            RequestHelp(place, m_frame.HelpAnchorAt(place));
        // The key is used up even inside the manual. Otherwise it would travel on to the parent
        // widgets, each of which would pass this filter again and ask for help once more.
        return true;
    }

private:
    CMainFrame& m_frame;
};

// Asks the window system for the lock keys' state only when it may have
// changed: a lock key pressed or released in the program, or the program
// becoming active again. An idle window does no work for them.
class CLockKeyWatch final : public QObject {
public:
    explicit CLockKeyWatch(CMainFrame& frame) : QObject(&frame), m_frame(frame)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                m_frame.UpdateLockIndicators();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // After the key: the window system's state has changed by then.
            if ((key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock) && !m_pending) {
                m_pending = true;
                QTimer::singleShot(0, this, [this] {
                    m_pending = false;
                    m_frame.UpdateLockIndicators();
                });
            }
        }
        return false;
    }

private:
    CMainFrame& m_frame;
    bool m_pending = false;
};

}  // namespace

CMainFrame::CMainFrame(CTolvarinDoc& doc, PageFactory pages, QWidget* parent)
    : QMainWindow(parent), m_doc(doc)
{
    setObjectName(QStringLiteral("CMainFrame"));
    m_view = new CTolvarinView(doc, this, std::move(pages));
    m_unitCommands =
        std::make_unique<CUnitCommands>(*m_view, *this, [this](const QString& path) { return OpenDocumentFile(path); });
    m_textCommands = std::make_unique<CTextCommands>(*m_view, *this, *m_unitCommands);
    // On a small screen the pages scroll instead of pushing the status bar
    // and the lower fields off the screen.
    m_scroll = NewScrollArea(m_view, true, this);
    m_scroll->setObjectName(QStringLiteral("PageScroller"));
    // The search opens above the pages and leaves them where they are.
    auto* central = new QWidget(this);
    auto* stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_search = new CSearchBar(*m_view, central);
    stack->addWidget(m_search);
    stack->addWidget(m_scroll, 1);
    setCentralWidget(central);
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    ApplyChangeHighlight();
    setAcceptDrops(true);
    new CHelpKey(*this);
    ResizeToFit(this, QSize(760, 600));

    connect(&m_doc, &CTolvarinDoc::TitleChanged, this, &CMainFrame::UpdateTitle);
    connect(&m_doc, &CTolvarinDoc::ModifiedChanged, this, &CMainFrame::setWindowModified);
    connect(&m_doc, &CTolvarinDoc::EditsChanged, this, &CMainFrame::UpdateEditActions);
    connect(&m_doc, &CTolvarinDoc::ChangedOutside, this, [this] {
        statusBar()->showMessage(tr("Die Datei %1 wurde außerhalb des Programms geändert.").arg(m_doc.Title()));
    });
    connect(&m_doc.UndoStack(), &QUndoStack::indexChanged, this, &CMainFrame::UpdateEditActions);
    UpdateEditActions();
    UpdateTitle();
    setWindowModified(m_doc.IsModified());
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateMenus()
{
    m_menu = new CMainMenu(*this, *this);
    m_undoAction = Action("editUndo");
    m_redoAction = Action("editRedo");
    connect(m_menu, &CMainMenu::RecentFileChosen, this, &CMainFrame::OpenDocumentFile);
    connect(m_menu, &CMainMenu::ChangeMarksChosen, this, &CMainFrame::ApplyChangeHighlight);
    connect(menuBar()->findChild<QMenu*>(QStringLiteral("editMenu")), &QMenu::aboutToShow, this,
            &CMainFrame::UpdateEditActions);
}

// Searches the frame's actions for a command id and returns null when none has it. A hidden match
// is only remembered, so that a visible one found later still takes precedence.
QAction* CMainFrame::ActionById(int id) const
{
    // The first recent file shares its id with the placeholder: the one shown wins.
    QAction* found = nullptr;
    for (QAction* action : findChildren<QAction*>()) {
        // An action without data reads as 0 here, which is why 0 cannot serve as a command id and
        // is free to mean a separator in the toolbar table.
        if (action->data().toInt() != id)
            continue;
        if (action->isVisible())
            return action;
        if (!found)
            found = action;
    }
    return found;
}

QAction* CMainFrame::Action(const char* name) const
{
    return findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

namespace {

// A toolbar button: its command, the icon the desktop's theme may have for
// it, and the program's own one.
struct TOOLBARBUTTON {
    // A row with 0 needs no icon names, because the icon is only built for a real id.
    int id;  // 0: a separator
    // Null: the program's own icon only. A theme looks up a name it lacks
    // without its last "-part", so "tolvarin-read-unit" ends at the program
    // icon "tolvarin" once that is installed, the same for read and write.
    const char* themeIcon;
    const char* ownIcon;
};

// The toolbar, left to right. A command joins it by a row here.
constexpr TOOLBARBUTTON TOOLBAR_BUTTONS[] = {
    {ID_FILE_NEW, "document-new", "new"},
    {ID_FILE_OPEN, "document-open", "open"},
    {ID_FILE_SAVE, "document-save", "save"},
    {0, nullptr, nullptr},
    {ID_READ_CONFIG, nullptr, "read-unit"},
    {ID_WRITE_CONFIG, nullptr, "write-unit"},
    {0, nullptr, nullptr},
    {ID_FILE_PRINT, "document-print", "print"},
    {0, nullptr, nullptr},
    {ID_EDIT_FIND, "edit-find", "find"},
};

QIcon ToolBarIcon(const TOOLBARBUTTON& button)
{
    QIcon own;
    for (int size : {24, 48})
        own.addFile(QStringLiteral(":/tolvarin/icons/toolbar/%1-%2.png").arg(QLatin1String(button.ownIcon)).arg(size),
                    QSize(size, size));
    return button.themeIcon ? QIcon::fromTheme(QLatin1String(button.themeIcon), own) : own;
}

}  // namespace

void CMainFrame::CreateToolBar()
{
    m_toolBar = new QToolBar(tr("Symbolleiste"), this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    // Shown or hidden only by its menu item, which remembers the choice.
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    for (const TOOLBARBUTTON& button : TOOLBAR_BUTTONS)
        AddToolBarButton(button.id, button.id ? ToolBarIcon(button) : QIcon());

    std::int32_t shown = DEFAULT_TOOLBAR;
    ReadSetting(TOOLBAR, shown);
    QAction* item = m_menu->ToolBarItem();
    item->setChecked(shown != 0);
    m_toolBar->setVisible(shown != 0);
    connect(item, &QAction::toggled, this, [this](bool on) {
        m_toolBar->setVisible(on);
        WriteSetting(TOOLBAR, on ? 1 : 0);
    });
}

// Puts an existing command on the toolbar, so the menus have to be built first: the action found
// by its id is used without a test for null. Id 0 gives a separator.
void CMainFrame::AddToolBarButton(int id, const QIcon& icon)
{
    if (id == 0) {
        m_toolBar->addSeparator();
        return;
    }
    QAction* action = ActionById(id);
    action->setIcon(icon);
    // The item's text without its mnemonic and dots, with the keys in brackets.
    const QString text = action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).remove(QStringLiteral("...")).remove(QChar(0x2026));
    const QString keys = action->text().section(QLatin1Char('\t'), 1);
    // The tab splits the menu text into name and keys. "Ö&ffnen...\tStrg+O" becomes the tool tip
    // "Öffnen (Strg+O)", while a text without a tab gives its name alone.
    action->setToolTip(keys.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, keys));
    // The button is the menu's own action, not a copy, so enabling, triggering and the status tip
    // stay the same in both places.
    m_toolBar->addAction(action);
}

QMenu* CMainFrame::createPopupMenu()
{
    // The bars' own menu offers the items of the Ansicht menu, so that the
    // toolbar's choice is remembered whichever way it is made.
    auto* menu = new QMenu(this);
    menu->addAction(m_menu->ToolBarItem());
    menu->addAction(Action("viewStatusBar"));
    return menu;
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    // A normal widget is hidden while a prompt is shown, so "Bereit" is what
    // stays when no menu item is highlighted.
    auto* ready = new QLabel(tr("Bereit"), bar);
    ready->setObjectName(QStringLiteral("MessagePane"));
    bar->addWidget(ready, 1);
    m_changedIndicator = new QLabel(bar);
    m_changedIndicator->setObjectName(QStringLiteral("ChangedCount"));
    m_changedIndicator->hide();
    bar->addPermanentWidget(m_changedIndicator);
    connect(m_view, &CTolvarinView::ChangedCountChanged, this, [this](bool shown, int count) {
        m_changedIndicator->setText(tr("Geänderte Werte: %1").arg(count));
        m_changedIndicator->setVisible(shown);
    });
    m_capsIndicator = NewIndicator(bar, QStringLiteral("UF"), tr("UF"));
    m_numIndicator = NewIndicator(bar, QStringLiteral("NUM"), tr("NUM"));
    m_scrollIndicator = NewIndicator(bar, QStringLiteral("RF"), tr("RF"));
    // Followed by events, not by polling: the lock keys themselves, and the
    // window coming back to the front (the keys may have changed elsewhere).
    new CLockKeyWatch(*this);
    UpdateLockIndicators();
}

void CMainFrame::ApplyChangeHighlight()
{
    m_view->SetChangeHighlight(m_menu->HighlightChanges(), m_menu->HighlightReference());
}

// An unknown state has its three locks false and so leaves the fields empty; the display does not
// tell unknown from off.
void CMainFrame::UpdateLockIndicators()
{
    const LockState state = QueryLockState();
    m_capsIndicator->setText(state.caps ? tr("UF") : QString());
    m_numIndicator->setText(state.num ? tr("NUM") : QString());
    m_scrollIndicator->setText(state.scroll ? tr("RF") : QString());
}

void CMainFrame::UpdateTitle()
{
    // Qt replaces "[*]" by an asterisk while the window is marked as modified and by nothing
    // otherwise. Without it setWindowModified would have no place to show the mark: a document
    // called Haus reads "Haus* - tolvarin" after a change.
    setWindowTitle(m_doc.Title() + QStringLiteral("[*] - ") + QString::fromLatin1(WINDOW_TITLE));
}

bool CMainFrame::SaveModified()
{
    if (!m_doc.IsModified())
        return true;
    const QString text = tr("Änderungen in %1 speichern?").arg(m_doc.Title());
    // The buttons name what they do: "Nein" would not say that the changes are lost.
    switch (ShowUserMessage(this, MessageKind::Warning, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                            QMessageBox::Yes,
                            {{QMessageBox::Yes, tr("&Speichern")},
                             {QMessageBox::No, tr("&Verwerfen")},
                             {QMessageBox::Cancel, tr("Abbrechen")}})) {
    case QMessageBox::Yes: return OnFileSave();
    case QMessageBox::No: return true;
    default: return false;
    }
}

bool CMainFrame::OnFileNew()
{
    if (!SaveModified())
        return false;
    m_doc.OnNewDocument();
    return true;
}

void CMainFrame::OnFileOpen()
{
    const QString path = AskOpenFileName(this);
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CMainFrame::OpenDocumentFile(const QString& path)
{
    if (!SaveModified())
        return false;
    // The file layer leaves the image untouched when it refuses a file, so the
    // open document stays as it was, whatever the failure.
    const FileResult result = m_doc.OnOpenDocument(path);
    if (!result.ok) {
        ShowUserMessage(this, MessageKind::Warning, result.message);
        return false;
    }
    CRecentFileList().Add(path);
    m_menu->UpdateRecentFiles();
    return true;
}

bool CMainFrame::OnFileSave()
{
    // The pages hold what the user sees; without them nothing is written.
    const bool saved = m_view->UpdatePages(true) && m_doc.DoSave(m_doc.PathName(), false, this);
    m_menu->UpdateRecentFiles();
    return saved;
}

bool CMainFrame::OnFileSaveAs()
{
    const bool saved = m_view->UpdatePages(true) && m_doc.DoSave(QString(), true, this);
    m_menu->UpdateRecentFiles();
    return saved;
}

void CMainFrame::OnSettings()
{
    CSetupDlg dialog(this);
    dialog.exec();
}

// Tries the widget and its parents first, then the page in front, and finally the anchor of the
// main window. The page is only asked for places in this window, so a dialog the table does not
// list gets the general anchor and not that of a page behind it.
QString CMainFrame::HelpAnchorAt(const QWidget* place) const
{
    QString anchor = HelpAnchorFor(place);
    // Anywhere else in the main window: the page in front.
    if (anchor.isEmpty() && (!place || place->window() == this))
        anchor = HelpAnchorFor(m_view->PageContainer()->ActivePage());
    return anchor.isEmpty() ? QString::fromLatin1(HELP_WINDOW_ANCHOR) : anchor;
}

void CMainFrame::OnHelp()
{
    QWidget* focus = QApplication::focusWidget();
    // With the focus in another window or nowhere, the frame itself is the place, which leads
    // HelpAnchorAt to the page in front.
    QWidget* place = focus && focus->window() == this ? focus : this;
    RequestHelp(place, HelpAnchorAt(place));
}

void CMainFrame::OnAbout()
{
    CAboutDlg dialog(this);
    dialog.exec();
}

// Sets state and status tip of undo and redo. With unstored edits, undo is enabled even when the
// stack is empty and names the page shown; redo is disabled even if the stack could redo.
// OnEditUndo and OnEditRedo keep to the same two rules.
void CMainFrame::UpdateEditActions()
{
    // Edits not stored yet come first: undoing them stores and undoes them.
    const QString page = m_view->ShownPageCaption();
    const bool edits = m_doc.HasEdits();
    QUndoStack& steps = m_doc.UndoStack();
    const QString undoText = edits ? tr("Änderung auf Seite %1").arg(page) : steps.undoText();
    m_undoAction->setEnabled(edits || steps.canUndo());
    m_undoAction->setStatusTip(m_undoAction->isEnabled() ? tr("Rückgängig: %1").arg(undoText)
                                                         : tr("Nichts rückgängig zu machen."));
    m_redoAction->setEnabled(!edits && steps.canRedo());
    m_redoAction->setStatusTip(m_redoAction->isEnabled() ? tr("Wiederholen: %1").arg(steps.redoText())
                                                         : tr("Nichts zu wiederholen."));
}

void CMainFrame::OnEditUndo()
{
    // Unstored edits first become a step of their own, which the undo below then takes back. If
    // they cannot be stored, nothing is undone, since an older step would otherwise be taken back
    // in their place.
    if (!m_view->StoreEdits())
        return;
    m_doc.UndoStack().undo();
    UpdateEditActions();
}

void CMainFrame::OnEditRedo()
{
    // Holds the rule of UpdateEditActions here too, so redo cannot run over edits on the pages
    // even if the action is triggered before its state was refreshed.
    if (m_doc.HasEdits())
        return;
    m_doc.UndoStack().redo();
    UpdateEditActions();
}

void CMainFrame::OnEditFind() { m_search->Open(); }

CParamTableDlg* CMainFrame::OnViewAllParams()
{
    // One table beside the pages; asked again, it comes to the front.
    if (!m_paramTable) {
        m_paramTable = new CParamTableDlg(*m_view, this);
        m_paramTable->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_paramTable->show();
    m_paramTable->raise();
    m_paramTable->activateWindow();
    return m_paramTable;
}

QPrinter& CMainFrame::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CMainFrame::OnFilePrint()
{
    QPrinter& printer = Printer();
    int pages = 0;
    if (!m_view->OnPreparePrinting(printer, false, pages))
        return;
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pages > 1);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(1, std::max(1, pages));
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(1, std::max(1, pages));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool range = printer.printRange() == QPrinter::PageRange;
    m_view->PrintPages(printer, range ? printer.fromPage() : 1, range ? printer.toPage() : 0);
}

void CMainFrame::OnFilePrintPreview()
{
    int pages = 0;
    if (!m_view->OnPreparePrinting(Printer(), true, pages))
        return;
    QPrintPreviewDialog preview(&Printer(), this);
    preview.setWindowTitle(tr("Seitenansicht"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        m_view->PrintPages(*printer);
    });
    ResizeToFit(&preview, size().expandedTo(QSize(800, 700)));
    preview.exec();
}

void CMainFrame::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), this);
    dialog.setWindowTitle(tr("Druckereinrichtung"));
    dialog.exec();
}

// Prints on the caller's printer without the print dialog. Nothing is printed when the preparation
// refuses, and false then stands for either failure.
bool CMainFrame::PrintDirect(QPrinter& printer)
{
    int pages = 0;
    return m_view->OnPreparePrinting(printer, true, pages) && m_view->PrintPages(printer);
}

void CMainFrame::OnAppExit() { close(); }

void CMainFrame::SetTransferOptions(const TRANSFEROPTIONS& options) { m_unitCommands->SetOptions(options); }
void CMainFrame::OnReadConfig() { m_unitCommands->ReadDocument(); }
void CMainFrame::OnWriteConfig() { m_unitCommands->WriteDocument(); }
void CMainFrame::OnRestoreBackup() { m_unitCommands->RestoreChosenBackup(); }
void CMainFrame::OnSeriesProgramming() { m_unitCommands->ProgramSeries(); }
void CMainFrame::OnJournal() { m_unitCommands->ShowJournal(); }
void CMainFrame::OnFileExport() { m_textCommands->ExportDocument(); }
void CMainFrame::OnFileImport() { m_textCommands->ImportChosenText(); }
bool CMainFrame::ImportTextFile(const QString& path) { return m_textCommands->ApplyTextFile(path); }
void CMainFrame::OnFileCompare() { m_textCommands->CompareDocument(); }

CCompareDlg* CMainFrame::NewCompareDlg(const CConfigImage& other, const QString& otherName, bool otherIsUnit)
{
    return NewCompareWindow(*this, *m_view, other, otherName, otherIsUnit);
}

// The menu's exit command calls close and so ends up here as well; ignoring the event keeps window
// and document as they are.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (SaveModified())
        event->accept();
    else
        event->ignore();
}

// Decides only whether the drag carries addresses at all. Whether they are local files is checked
// at the drop, so a web link is accepted here and then passed over.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Opens the dropped files through OpenDocumentFile, with its question about unsaved changes before
// each one. The loop does not look at the results: if the second of three files is refused, the
// third is still tried.
void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    activateWindow();
    // One after another, each as by Open; the last one stays open.
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            OpenDocumentFile(url.toLocalFile());
    }
}
