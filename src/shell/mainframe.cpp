#include "mainframe.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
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
#include "backupstore.h"
#include "comparedlg.h"
#include "journal.h"
#include "journaldlg.h"
#include "configtext.h"
#include "filedialogs.h"
#include "helptopics.h"
#include "helpwindow.h"
#include "imagecheck.h"
#include "linkmessages.h"
#include "lockindicators.h"
#include "modeltranslation.h"
#include "paramtabledlg.h"
#include "progressdlg.h"
#include "recentfiles.h"
#include "safewrite.h"
#include "searchbar.h"
#include "seriesdlg.h"
#include "settings.h"
#include "setupdlg.h"
#include "shortcuts.h"
#include "subpropertysheet.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "usermessage.h"
#include "windowfit.h"

namespace {

constexpr const char* WINDOW_TITLE = "tolvarin";

// The prompt is the part before "\n"; the rest is a tool-tip name nobody shows.
QString PromptOf(const QString& prompt) { return prompt.section(QLatin1Char('\n'), 0, 0); }

QString RecentFileText(int index, const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    constexpr int MaxShown = 60;
    if (shown.size() > MaxShown)
        shown = shown.left(20) + QStringLiteral("...") + shown.right(MaxShown - 23);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

// name: the German text, also in other languages.
QLabel* NewIndicator(QStatusBar* bar, const QString& name, const QString& text)
{
    auto* label = new QLabel(bar);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 12);
    bar->addPermanentWidget(label);
    return label;
}

// F1 wherever the focus is, in a modal dialog too, where no shortcut of the
// main window reaches: the manual at the place the key was pressed in.
class CHelpKey final : public QObject {
public:
    explicit CHelpKey(CMainFrame& frame) : QObject(&frame), m_frame(frame) { qApp->installEventFilter(this); }

protected:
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
        if (!watched->isWidgetType())
            return false;
        auto* place = static_cast<QWidget*>(watched);
        // The manual needs no help on itself.
        if (!qobject_cast<CHelpWindow*>(place->window()))
            RequestHelp(place, m_frame.HelpAnchorAt(place));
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

QAction* CMainFrame::AddCommand(QMenu* menu, int id, const QString& text, const QString& prompt)
{
    // A "\t" in the text makes the menu show the German key names after it
    // instead of the shortcut's own.
    auto* action = new QAction(text, this);
    action->setData(id);
    action->setStatusTip(PromptOf(prompt));
    menu->addAction(action);
    return action;
}

QAction* CMainFrame::ActionById(int id) const
{
    // The first recent file shares its id with the placeholder: the one shown wins.
    QAction* found = nullptr;
    for (QAction* action : findChildren<QAction*>()) {
        if (action->data().toInt() != id)
            continue;
        if (action->isVisible())
            return action;
        if (!found)
            found = action;
    }
    return found;
}

void CMainFrame::CreateMenus()
{
    QMenuBar* bar = menuBar();
    m_fileMenu = bar->addMenu(tr("&Datei"));
    QMenu* file = m_fileMenu;

    auto withShortcut = [](QAction* action, const QKeySequence& keys) {
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    // Keys the item's text does not name yet: the menu shows them after it.
    auto withKeys = [](QAction* action, const QList<QKeySequence>& keys) {
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setText(WithShortcutText(action->text(), keys));
        return action;
    };
    connect(withShortcut(AddCommand(file, ID_FILE_NEW, tr("&Neu\tStrg+N"),
                                    tr("Erstellt ein neues Dokument.\nNeu")),
                         QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &CMainFrame::OnFileNew);
    connect(withShortcut(AddCommand(file, ID_FILE_OPEN, tr("Ö&ffnen...\tStrg+O"),
                                    tr("Öffnet ein bestehendes Dokument.\nÖffnen")),
                         QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &CMainFrame::OnFileOpen);
    connect(withShortcut(AddCommand(file, ID_FILE_SAVE, tr("S&peichern\tStrg+S"),
                                    tr("Speichert das aktive Dokument.\nSpeichern")),
                         QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &CMainFrame::OnFileSave);
    connect(withKeys(AddCommand(file, ID_FILE_SAVE_AS, tr("Speichern &unter..."),
                                tr("Speichert das aktive Dokument unter neuem Namen.\nSpeichern unter")),
                     CommandKeys(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)})),
            &QAction::triggered, this, &CMainFrame::OnFileSaveAs);
    connect(AddCommand(file, ID_FILE_EXPORT, tr("E&xportieren..."),
                       tr("Schreibt das aktive Dokument als lesbaren Text.\nExportieren")),
            &QAction::triggered, this, &CMainFrame::OnFileExport);
    connect(AddCommand(file, ID_FILE_IMPORT, tr("I&mportieren..."),
                       tr("Übernimmt die Werte eines Textes (vollständig oder Vorlage) in das aktive Dokument.\nImportieren")),
            &QAction::triggered, this, &CMainFrame::OnFileImport);
    connect(AddCommand(file, ID_FILE_COMPARE, tr("&Vergleichen mit..."),
                       tr("Vergleicht das aktive Dokument mit einer Datei, einem Text oder dem Gerät.\nVergleichen")),
            &QAction::triggered, this, &CMainFrame::OnFileCompare);
    file->addSeparator();
    connect(withKeys(AddCommand(file, ID_READ_CONFIG, tr("Konfiguration &lesen"), QString()), {READ_UNIT_KEYS}),
            &QAction::triggered, this, &CMainFrame::OnReadConfig);
    connect(withKeys(AddCommand(file, ID_WRITE_CONFIG, tr("Konfiguration &schreiben"), QString()), {WRITE_UNIT_KEYS}),
            &QAction::triggered, this, &CMainFrame::OnWriteConfig);
    connect(AddCommand(file, ID_RESTORE_BACKUP, tr("Sicherung &zurückschreiben…"),
                       tr("Schreibt eine Sicherung der Gerätekonfiguration in das Gerät zurück.\nSicherung zurückschreiben")),
            &QAction::triggered, this, &CMainFrame::OnRestoreBackup);
    connect(AddCommand(file, ID_SERIES_PROGRAMMING, tr("Ser&ienprogrammierung…"),
                       tr("Programmiert Gerät für Gerät nach einer Tabelle, mit diesem Dokument als Grundlage.\nSerienprogrammierung")),
            &QAction::triggered, this, &CMainFrame::OnSeriesProgramming);
    connect(AddCommand(file, ID_FILE_JOURNAL, tr("Ve&rlauf…"),
                       tr("Listet jeden Schreibvorgang in ein Gerät.\nVerlauf")),
            &QAction::triggered, this, &CMainFrame::OnJournal);
    file->addSeparator();
    connect(withShortcut(AddCommand(file, ID_FILE_PRINT, tr("&Drucken...\tStrg+P"),
                                    tr("Druckt das aktive Dokument.\nDrucken")),
                         QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &CMainFrame::OnFilePrint);
    connect(AddCommand(file, ID_FILE_PRINT_PREVIEW, tr("Sei&tenansicht"),
                       tr("Zeigt ganze Seiten an.\nSeitenansicht")),
            &QAction::triggered, this, &CMainFrame::OnFilePrintPreview);
    connect(AddCommand(file, ID_FILE_PRINT_SETUP, tr("Drucker&einrichtung..."),
                       tr("Ändert den Drucker und die Druckoptionen.\nDruckereinrichtung")),
            &QAction::triggered, this, &CMainFrame::OnFilePrintSetup);
    file->addSeparator();
    m_recentPlaceholder = AddCommand(file, ID_FILE_MRU_FILE1, tr("Letzte Datei"),
                                     tr("Öffnet dieses Dokument."));
    m_recentPlaceholder->setEnabled(false);
    for (int i = 0; i < CRecentFileList::MaxEntries; ++i) {
        QAction* recent = AddCommand(file, ID_FILE_MRU_FILE1 + i, QString(), tr("Öffnet dieses Dokument."));
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this, [this, recent] {
            const QString path = recent->property("path").toString();
            if (!OpenDocumentFile(path) && !QFileInfo::exists(path))
                CRecentFileList().Remove(path);
            UpdateRecentFileMenu();
        });
        m_recentActions.append(recent);
    }
    // Shown with the list only: the list as the menu has always had it, and a way to empty it.
    m_clearRecentAction = AddCommand(file, ID_FILE_MRU_CLEAR, tr("Liste lee&ren"),
                                     tr("Entfernt alle Dateien aus der Liste der zuletzt geöffneten.\nListe leeren"));
    connect(m_clearRecentAction, &QAction::triggered, this, [this] {
        CRecentFileList().Clear();
        UpdateRecentFileMenu();
    });
    file->addSeparator();
    connect(withKeys(AddCommand(file, ID_APP_EXIT, tr("&Beenden"),
                                tr("Verläßt die Anwendung; fragt, ob Dokumente gespeichert werden sollen.\nBeenden")),
                     CommandKeys(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)})),
            &QAction::triggered, this, &QWidget::close);
    connect(file, &QMenu::aboutToShow, this, &CMainFrame::UpdateRecentFileMenu);
    UpdateRecentFileMenu();

    QMenu* edit = bar->addMenu(tr("&Bearbeiten"));
    // The keys the items name first, then the platform's other keys for undo and redo.
    m_undoAction = withShortcut(AddCommand(edit, ID_EDIT_UNDO, tr("&Rückgängig\tStrg+Z"), QString()),
                                QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_undoAction->setShortcuts(CommandKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    m_redoAction = withShortcut(AddCommand(edit, ID_EDIT_REDO, tr("&Wiederholen\tStrg+Y"), QString()),
                                QKeySequence(Qt::CTRL | Qt::Key_Y));
    m_redoAction->setShortcuts(CommandKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    connect(m_undoAction, &QAction::triggered, this, &CMainFrame::OnEditUndo);
    connect(m_redoAction, &QAction::triggered, this, &CMainFrame::OnEditRedo);
    edit->addSeparator();
    connect(withKeys(AddCommand(edit, ID_EDIT_FIND, tr("&Suchen…"),
                                tr("Sucht einen Parameter nach Beschreibung, Ort, Wert oder Nummer.\nSuchen")),
                     CommandKeys(QKeySequence::Find, {QKeySequence(Qt::CTRL | Qt::Key_F)})),
            &QAction::triggered, this, &CMainFrame::OnEditFind);
    connect(edit, &QMenu::aboutToShow, this, &CMainFrame::UpdateEditActions);

    // An item of the menu bar itself, not a drop-down menu.
    auto* settings = new QAction(tr("&Einstellungen"), this);
    settings->setData(ID_SETTINGS);
    bar->addAction(settings);
    connect(settings, &QAction::triggered, this, &CMainFrame::OnSettings);

    QMenu* view = bar->addMenu(tr("&Ansicht"));
    m_toolBarItem = AddCommand(view, ID_VIEW_TOOLBAR, tr("&Symbolleiste"),
                               tr("Blendet die Symbolleiste ein oder aus.\nSymbolleiste ein-/ausschalten"));
    m_toolBarItem->setCheckable(true);
    QAction* statusBarItem = AddCommand(view, ID_VIEW_STATUS_BAR, tr("S&tatusleiste"),
                                        tr("Blendet die Statusleiste ein oder aus.\nStatusleiste ein-/ausschalten"));
    statusBarItem->setCheckable(true);
    statusBarItem->setChecked(true);
    connect(statusBarItem, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
    view->addSeparator();
    m_highlightAction = AddCommand(view, ID_VIEW_HIGHLIGHT_CHANGES, tr("&Geänderte Werte hervorheben"),
                                   tr("Markiert die Werte, die vom Vergleichsstand abweichen.\nGeänderte Werte hervorheben"));
    m_highlightAction->setCheckable(true);
    // What the marks compare with; the choice holds while the marks are off.
    QMenu* against = view->addMenu(tr("&Vergleichen mit"));
    QAction* compareDefaults =
        AddCommand(against, ID_VIEW_COMPARE_DEFAULTS, tr("&Standardwerten"),
                   tr("Vergleicht die Werte mit den Standardwerten der Parametertabelle.\nStandardwerte"));
    m_compareLastAction = AddCommand(
        against, ID_VIEW_COMPARE_LAST, tr("&letztem Stand (geöffnet, gespeichert, gelesen)"),
        tr("Vergleicht die Werte mit der zuletzt geöffneten, gespeicherten oder gelesenen Konfiguration.\n"
           "Letzter Stand"));
    auto* references = new QActionGroup(this);
    for (QAction* reference : {compareDefaults, m_compareLastAction}) {
        reference->setCheckable(true);
        references->addAction(reference);
    }
    std::int32_t highlight = 0;
    ReadSetting(HIGHLIGHTCHANGES, highlight);
    std::int32_t reference = static_cast<std::int32_t>(ChangeReference::Defaults);
    ReadSetting(HIGHLIGHTREFERENCE, reference);
    m_highlightAction->setChecked(highlight == 1);
    (reference == static_cast<std::int32_t>(ChangeReference::LastState) ? m_compareLastAction : compareDefaults)
        ->setChecked(true);
    connect(m_highlightAction, &QAction::toggled, this, [this](bool on) {
        WriteSetting(HIGHLIGHTCHANGES, on ? 1 : 0);
        ApplyChangeHighlight();
    });
    connect(references, &QActionGroup::triggered, this, [this] {
        const ChangeReference chosen =
            m_compareLastAction->isChecked() ? ChangeReference::LastState : ChangeReference::Defaults;
        WriteSetting(HIGHLIGHTREFERENCE, static_cast<std::int32_t>(chosen));
        ApplyChangeHighlight();
    });

    view->addSeparator();
    connect(AddCommand(view, ID_VIEW_ALL_PARAMS, tr("&Alle Parameter"),
                       tr("Zeigt alle Parameter in einer Tabelle, zum Filtern, Sortieren, Kopieren und Bearbeiten.\n"
                          "Alle Parameter")),
            &QAction::triggered, this, &CMainFrame::OnViewAllParams);

    QMenu* help = bar->addMenu(QStringLiteral("&?"));
    connect(withKeys(AddCommand(help, ID_HELP_MANUAL, tr("&Handbuch"),
                                tr("Öffnet das Handbuch an der Stelle, an der Sie arbeiten.\nHandbuch")),
                     CommandKeys(QKeySequence::HelpContents, {QKeySequence(Qt::Key_F1)})),
            &QAction::triggered, this, &CMainFrame::OnHelp);
    connect(AddCommand(help, ID_APP_ABOUT, tr("Inf&o über tolvarin..."),
                       tr("Zeigt Programm-Informationen, Versionsnummer und Copyright an.\nInfo")),
            &QAction::triggered, this, &CMainFrame::OnAbout);
}

namespace {

// A toolbar button: its command, the icon the desktop's theme may have for
// it, and the program's own one.
struct TOOLBARBUTTON {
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
    m_toolBarItem->setChecked(shown != 0);
    m_toolBar->setVisible(shown != 0);
    connect(m_toolBarItem, &QAction::toggled, this, [this](bool on) {
        m_toolBar->setVisible(on);
        WriteSetting(TOOLBAR, on ? 1 : 0);
    });
}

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
    action->setToolTip(keys.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, keys));
    m_toolBar->addAction(action);
}

QMenu* CMainFrame::createPopupMenu()
{
    // The bars' own menu offers the items of the Ansicht menu, so that the
    // toolbar's choice is remembered whichever way it is made.
    auto* menu = new QMenu(this);
    menu->addAction(m_toolBarItem);
    menu->addAction(ActionById(ID_VIEW_STATUS_BAR));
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
    m_view->SetChangeHighlight(m_highlightAction->isChecked(), m_compareLastAction->isChecked()
                                                                 ? ChangeReference::LastState
                                                                 : ChangeReference::Defaults);
}

void CMainFrame::UpdateLockIndicators()
{
    const LockState state = QueryLockState();
    m_capsIndicator->setText(state.caps ? tr("UF") : QString());
    m_numIndicator->setText(state.num ? tr("NUM") : QString());
    m_scrollIndicator->setText(state.scroll ? tr("RF") : QString());
}

void CMainFrame::UpdateTitle()
{
    setWindowTitle(m_doc.Title() + QStringLiteral("[*] - ") + QString::fromLatin1(WINDOW_TITLE));
}

void CMainFrame::UpdateRecentFileMenu()
{
    const QStringList files = CRecentFileList().Files();
    m_recentPlaceholder->setVisible(files.isEmpty());
    m_clearRecentAction->setVisible(!files.isEmpty());
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction* action = m_recentActions[i];
        action->setVisible(i < files.size());
        if (i < files.size()) {
            action->setText(RecentFileText(i, files[i]));
            action->setProperty("path", files[i]);
        }
    }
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
    UpdateRecentFileMenu();
    return true;
}

bool CMainFrame::OnFileSave()
{
    // The pages hold what the user sees; without them nothing is written.
    const bool saved = m_view->UpdatePages(true) && m_doc.DoSave(m_doc.PathName(), false, this);
    UpdateRecentFileMenu();
    return saved;
}

bool CMainFrame::OnFileSaveAs()
{
    const bool saved = m_view->UpdatePages(true) && m_doc.DoSave(QString(), true, this);
    UpdateRecentFileMenu();
    return saved;
}

void CMainFrame::OnSettings()
{
    CSetupDlg dialog(this);
    dialog.exec();
}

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
    QWidget* place = focus && focus->window() == this ? focus : this;
    RequestHelp(place, HelpAnchorAt(place));
}

void CMainFrame::OnAbout()
{
    CAboutDlg dialog(this);
    dialog.exec();
}

namespace {

// Hands the transfer's reports to the progress window and keeps its verdict.
class CProgressObserver final : public CTransferObserver {
public:
    explicit CProgressObserver(CProgressDlg& dialog) : m_dialog(dialog) {}
    void SetStatus(const QString& text) override { m_dialog.SetStatus(text); }
    void SetRange(int low, int high) override { m_dialog.SetRange(low, high); }
    void SetPosition(int position) override { m_dialog.SetPos(position); }
    void Finished(bool success, const QString& message) override
    {
        m_success = success;
        m_message = message;
    }
    bool CancelRequested() override { return m_dialog.CancelRequested(); }
    void SetCancellable(bool cancellable) override { m_dialog.SetCancellable(cancellable); }
    // The button went grey just too late for this request; the final message tells the outcome.
    void CancelDeclined(const QString&) override { m_dialog.ForgetCancel(); }

    bool m_success = false;
    QString m_message;

private:
    CProgressDlg& m_dialog;
};

bool ConfirmRestore(QWidget* parent, const QString& path, const CConfigImage& backup)
{
    const BACKUPINFO info = DescribeBackup(path, backup);
    const QString question = CMainFrame::tr("Diese Sicherung in das Gerät schreiben?\n\nStation: %1\nGesichert am: %2\n\n"
                                            "Die Konfiguration im Gerät wird dadurch ersetzt.")
                                 .arg(info.station, info.taken.toString(CMainFrame::tr("dd.MM.yyyy HH:mm:ss")));
    return ShowUserMessage(parent, MessageKind::Question, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

}  // namespace

TRANSFEROPTIONS CMainFrame::TransferOptions() const
{
    TRANSFEROPTIONS options = m_transferOptions;
    std::int32_t fast = DEFAULT_FASTTRANSFER;
    ReadSetting(FASTTRANSFER, fast);  // read anew for every transfer, as the port is
    options.fast = fast != 0;
    return options;
}

bool CMainFrame::RunTransfer(CConfigImage& image,
                             bool (*transfer)(CConfigImage&, CTransferObserver&, const TRANSFEROPTIONS&))
{
    CProgressDlg dialog(this);
    CProgressObserver observer(dialog);
    bool succeeded = false;
    // The image is the worker's until it returns; the window stays modal.
    dialog.Run([&] { succeeded = transfer(image, observer, TransferOptions()); });
    ShowTransferOutcome(succeeded, observer.m_message, dialog.CancelRequested());
    return succeeded;
}

void CMainFrame::ShowTransferOutcome(bool success, const QString& message, bool userCancelled)
{
    // A cancel the user chose, with nothing changed, needs no box to click
    // away; the status bar still says what happened.
    if (!success && userCancelled
        && (message == LinkText(MSG_CANCELLED) || message == LinkText(MSG_NOTHING_WRITTEN))) {
        statusBar()->showMessage(message, 10000);
        return;
    }
    ShowUserMessage(this, success ? MessageKind::Information : MessageKind::Warning, message);
}

bool CMainFrame::ConfirmWrite(const CConfigImage& image, const CConfigImage& unit)
{
    CCompareDlg look(image, unit, tr("Gerät"), true, this);
    look.AskBeforeWriting();
    return look.exec() == QDialog::Accepted;
}

void CMainFrame::WriteWithSafeguards(CConfigImage& image, const QString& restoring)
{
    SAFEWRITEOPTIONS safe = SafeWriteFromSettings();
    safe.restoring = restoring;
    safe.command = restoring.isEmpty() ? QStringLiteral("window") : QStringLiteral("restore");
    // Asked on the window's thread while the transfer waits; the image is not
    // touched by the transfer meanwhile.
    WRITELOOK look;
    look.always = PreviewFromSettings();
    look.confirm = [this, &image](const CConfigImage& unit) {
        bool go = false;
        QMetaObject::invokeMethod(this, [&] { go = ConfirmWrite(image, unit); }, Qt::BlockingQueuedConnection);
        return go;
    };
    CProgressDlg dialog(this);
    CProgressObserver observer(dialog);
    SAFEWRITERESULT result;
    dialog.Run([&] { result = WriteToUnitSafely(image, observer, TransferOptions(), safe, look); });
    if (result.declined)
        return;  // the user's own answer needs no message
    if (result.verifyFailed && !result.backupPath.isEmpty()) {
        const QString question = result.message + tr("\n\nSoll diese Sicherung jetzt in das Gerät zurückgeschrieben werden?");
        if (ShowUserMessage(this, MessageKind::Question, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            RestoreBackup(result.backupPath, false);  // the question named it already
        return;
    }
    ShowTransferOutcome(result.success, result.message, dialog.CancelRequested());
}

void CMainFrame::OnReadConfig()
{
    if (RunTransfer(m_doc, &ReadFromUnit))
        m_doc.NoteReadFromUnit();
    m_view->UpdatePages(false);
    m_doc.RecordStep(tr("Konfiguration lesen"));
}

bool CMainFrame::ReadyToSend(const QString& command)
{
    // What the pages show is what goes to the unit; a refusal stops here,
    // before the date and time are stamped or the port is opened.
    if (!m_view->UpdatePages(true))
        return false;
    // Whatever reaches the unit becomes its configuration: a strange image
    // (a foreign file opened by mistake) needs the user's word first.
    if (ConfigurationDoubts(m_doc).empty()
        || ShowUserMessage(this, MessageKind::Question,
                           QCoreApplication::translate(ImageCheckScope, MSG_NOT_A_CONFIGURATION) + tr(" Trotzdem schreiben?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        return true;
    SAFEWRITEOPTIONS safe = SafeWriteFromSettings();
    safe.command = command;
    const QString lost = JournalRefusedWrite(m_doc, TransferOptions(), safe,
                                             QCoreApplication::translate(ImageCheckScope, MSG_NOT_A_CONFIGURATION));
    if (!lost.isEmpty())
        ShowUserMessage(this, MessageKind::Warning, lost);
    return false;
}

void CMainFrame::OnWriteConfig()
{
    if (!ReadyToSend(QStringLiteral("window")))
        return;
    WriteWithSafeguards(m_doc);
    m_doc.RefreshModified();  // the stamps changed the image
    m_doc.AcceptImage();      // which is no step of the user's
}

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
    if (!m_view->StoreEdits())
        return;
    m_doc.UndoStack().undo();
    UpdateEditActions();
}

void CMainFrame::OnEditRedo()
{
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

void CMainFrame::OnFileExport()
{
    // What the pages show is what is exported.
    if (!m_view->UpdatePages(true))
        return;
    const QString base = m_doc.PathName().isEmpty() ? m_doc.Title() : QFileInfo(m_doc.PathName()).completeBaseName();
    const QString path = AskSaveTextFileName(this, base + QStringLiteral(".txt"));
    if (path.isEmpty())
        return;
    const bool withPin =
        ShowUserMessage(this, MessageKind::Question, tr("Die PIN in den Text aufnehmen?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    const std::string text = ExportConfigText(m_doc, withPin);
    if (const FileResult saved = SaveTextFile(path, text); !saved.ok)
        ShowUserMessage(this, MessageKind::Warning, saved.message);
}

namespace {

// The whole file, or the German reason why not.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString& failure)
{
    const FileResult loaded = LoadTextFile(path, bytes);
    // A reason that names the file already says which one.
    if (!loaded.ok)
        failure = loaded.namesFile ? loaded.message
                                   : CMainFrame::tr("Die Datei %1 kann nicht gelesen werden.\n%2").arg(QDir::toNativeSeparators(path), loaded.message);
    return loaded.ok;
}

ConfigTextImport ImportOnto(const QByteArray& text, const std::vector<std::uint8_t>& base)
{
    return ImportConfigText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), base);
}

QString ImportFailure(const QString& path, const ConfigTextError& error)
{
    return CMainFrame::tr("%1 kann nicht übernommen werden:\n%2")
        .arg(QFileInfo(path).fileName(), ConfigTextErrorText(error));
}

}  // namespace

void CMainFrame::OnFileImport()
{
    const QString path = AskOpenTextFileName(this, tr("Importieren"), false);
    if (!path.isEmpty())
        ImportTextFile(path);
}

bool CMainFrame::ImportTextFile(const QString& path)
{
    // Edits on the pages are kept: they are stored first and the text applies on top.
    if (!m_view->StoreEdits())
        return false;
    QByteArray text;
    QString failure;
    if (!ReadWholeFile(path, text, failure)) {
        ShowUserMessage(this, MessageKind::Warning, failure);
        return false;
    }
    const ConfigTextImport result = ImportOnto(text, m_doc.data);
    if (!result.ok()) {
        ShowUserMessage(this, MessageKind::Warning, ImportFailure(path, *result.error));
        return false;
    }
    m_doc.data = result.data;
    m_doc.NoteReceived();
    m_view->UpdatePages(false);
    m_doc.RecordStep(tr("Importieren von %1").arg(QFileInfo(path).fileName()));
    return true;
}

CCompareDlg* CMainFrame::NewCompareDlg(const CConfigImage& other, const QString& otherName, bool otherIsUnit)
{
    auto* dialog = new CCompareDlg(m_doc, other, otherName, otherIsUnit, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CCompareDlg::ParamActivated, this, [this](std::int32_t id) {
        activateWindow();
        if (!m_view->ShowParam(id))
            statusBar()->showMessage(tr("Dieser Parameter hat kein Eingabefeld."), 4000);
    });
    return dialog;
}

void CMainFrame::OnFileCompare()
{
    // The document as the pages show it.
    if (!m_view->UpdatePages(true))
        return;
    // Yes: a file, No: the unit; the buttons say so themselves.
    const auto source = ShowUserMessage(
        this, MessageKind::Question,
        tr("Womit soll das Dokument verglichen werden?\n\n"
           "Mit einer Datei (.tvc oder Text) oder mit der Konfiguration im Gerät."),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
        {{QMessageBox::Yes, tr("Mit &Datei…")}, {QMessageBox::No, tr("Mit &Gerät")}, {QMessageBox::Cancel, tr("Abbrechen")}});
    CConfigImage other;
    QString otherName;
    if (source == QMessageBox::Yes) {
        const QString path = AskOpenTextFileName(this, tr("Vergleichen mit"), true);
        if (path.isEmpty())
            return;
        otherName = QFileInfo(path).fileName();
        if (QFileInfo(path).suffix().compare(QLatin1String(CONFIG_FILE_SUFFIX), Qt::CaseInsensitive) == 0) {
            const FileResult loaded = LoadConfigFile(path, other);
            if (!loaded.ok) {
                ShowUserMessage(this, MessageKind::Warning, loaded.message);
                return;
            }
        } else {
            // A text applies onto this document, so a template shows what it would change.
            QByteArray text;
            QString failure;
            if (!ReadWholeFile(path, text, failure)) {
                ShowUserMessage(this, MessageKind::Warning, failure);
                return;
            }
            const ConfigTextImport result = ImportOnto(text, m_doc.data);
            if (!result.ok()) {
                ShowUserMessage(this, MessageKind::Warning, ImportFailure(path, *result.error));
                return;
            }
            other.data = result.data;
        }
    } else if (source == QMessageBox::No) {
        otherName = tr("Gerät");
        if (!RunTransfer(other, &ReadFromUnit))
            return;
    } else {
        return;
    }
    NewCompareDlg(other, otherName, source == QMessageBox::No)->show();
}

void CMainFrame::OnRestoreBackup()
{
    const QString path = AskBackupFileName(this, BackupFolderFromSettings());
    if (!path.isEmpty())
        RestoreBackup(path, true);
}

void CMainFrame::OnJournal()
{
    CJournalDlg dialog(ReadJournal(JournalFolderSetting()), this);
    connect(&dialog, &CJournalDlg::OpenBackup, this, [this, &dialog](const QString& path) {
        if (OpenDocumentFile(path))
            dialog.accept();
    });
    connect(&dialog, &CJournalDlg::CompareBackup, this, [this, &dialog](const QString& path) {
        if (!m_view->UpdatePages(true))
            return;
        CConfigImage backup;
        const FileResult loaded = LoadConfigFile(path, backup);
        if (!loaded.ok) {
            ShowUserMessage(&dialog, MessageKind::Warning, loaded.message);
            return;
        }
        NewCompareDlg(backup, QFileInfo(path).fileName())->show();
        dialog.accept();
    });
    dialog.exec();
}

void CMainFrame::OnSeriesProgramming()
{
    // The base goes to every unit: the same checks as a write, once for the whole series.
    if (!ReadyToSend(QStringLiteral("series")))
        return;
    // Modal: the base and the port stay the series' own while it runs.
    CSeriesDlg dialog(m_doc, TransferOptions(), this);
    dialog.exec();
}

void CMainFrame::RestoreBackup(const QString& path, bool confirm)
{
    CConfigImage backup;
    const FileResult loaded = LoadConfigFile(path, backup);
    if (!loaded.ok) {
        ShowUserMessage(this, MessageKind::Warning, loaded.message);
        return;
    }
    if (confirm && !ConfirmRestore(this, path, backup))
        return;
    WriteWithSafeguards(backup, path);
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

bool CMainFrame::PrintDirect(QPrinter& printer)
{
    int pages = 0;
    return m_view->OnPreparePrinting(printer, true, pages) && m_view->PrintPages(printer);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (SaveModified())
        event->accept();
    else
        event->ignore();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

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
