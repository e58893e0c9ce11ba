// The main window's menus, built from one table of its commands.
#include "mainmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <cstring>
#include <functional>
#include <vector>

#include "recentfiles.h"
#include "settings.h"
#include "shortcuts.h"
#include "tolvarinview.h"

namespace {

// The prompt is the part before "\n"; the rest is a tool-tip name nobody shows.
QString PromptOf(const QString& prompt) { return prompt.section(QLatin1Char('\n'), 0, 0); }

// A recent file's item: its number as the mnemonic, a long path shortened in the middle.
QString RecentFileText(int index, const QString& path)
{
    // The separators are changed for display only; UpdateRecentFiles keeps the path as the list
    // gave it in the action's "path" property.
    QString shown = QDir::toNativeSeparators(path);
    constexpr int MaxShown = 60;
    // A path of up to 60 characters stays whole. One of 100 becomes its first 20, three dots and
    // its last 37, which is 60 again, so the file name at the end usually stays readable.
    if (shown.size() > MaxShown)
        shown = shown.left(20) + QStringLiteral("...") + shown.right(MaxShown - 23);
    // A single "&" would be taken as a mnemonic marker and vanish from the menu. The doubling
    // comes after the shortening, so a cut cannot split a pair; the text may grow past 60
    // characters by it.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Index 0 gives "&1 ...", so the digit is the mnemonic. The path is put in last: a "%1" or
    // "%2" that is part of a file name is then not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

// How a command's keys appear: named in its text already (after "\t"), or
// added to the text from the list.
enum class KeyText { Named, Added };

using MenuHandler = std::function<void(CMenuCommands&)>;

// The groups of items that the menu fills as the program runs.
enum class MenuPart { None, RecentFiles, Bars, ChangeMarks };

}  // namespace

// One row of a menu: a command, a separator (no name), or a group of items
// that changes as the program runs (part set).
struct MENUROW {
    const char* name = nullptr;  // the action's object name, by which it is found
    // Kept as the action's data, where CMainFrame::ActionById looks for it; the toolbar finds its
    // commands that way.
    int id = 0;
    // The German source text, only marked for translation here; AddRow passes it through tr() when
    // the menu is built.
    const char* text = nullptr;
    const char* prompt = nullptr;  // status text, then "\n" and the tool-tip name
    // All of them trigger the command, not just the first; empty for a command without keys.
    QList<QKeySequence> keys;
    KeyText keyText = KeyText::Added;
    // Called with the CMenuCommands object when the item is triggered. Handlers that return
    // something, such as OnFileNew with its bool, fit too, but the result is dropped.
    MenuHandler handler;
    // When this is set, AddRow looks at no other field of the row.
    MenuPart part = MenuPart::None;
};

namespace {

// One entry of the menu bar. With rows it becomes a drop-down menu and id and handler go unused;
// without rows it becomes a single clickable item that needs both.
struct MENUDEF {
    const char* name;   // the menu's object name
    const char* title;  // an item of the menu bar itself when it has no rows
    std::vector<MENUROW> rows;
    int id = 0;  // the menu bar's own item: its command
    MenuHandler handler = {};
};

// A row left at its defaults: no name and no part, the combination AddRow turns into a separator.
MENUROW Separator() { return {}; }

// A row that only marks the place of a group; AddRow hands the menu to the function that makes the
// group's items.
MENUROW Part(MenuPart part)
{
    MENUROW row;
    row.part = part;
    return row;
}

// The translation context in each QT_TRANSLATE_NOOP has to stay "CMainMenu", because the texts are
// looked up later by this class's tr(). The name "fileMenu" is searched for by the CMainMenu
// constructor, which refreshes the recent files whenever that menu opens.
MENUDEF FileMenu()
{
    using K = QKeySequence;
    return {"fileMenu", QT_TRANSLATE_NOOP("CMainMenu", "&Datei"),
        {
            {"fileNew", ID_FILE_NEW, QT_TRANSLATE_NOOP("CMainMenu", "&Neu\tStrg+N"), QT_TRANSLATE_NOOP("CMainMenu", "Erstellt ein neues Dokument.\nNeu"),
             {K(Qt::CTRL | Qt::Key_N)}, KeyText::Named, &CMenuCommands::OnFileNew},
            {"fileOpen", ID_FILE_OPEN, QT_TRANSLATE_NOOP("CMainMenu", "Ö&ffnen...\tStrg+O"),
             QT_TRANSLATE_NOOP("CMainMenu", "Öffnet ein bestehendes Dokument.\nÖffnen"), {K(Qt::CTRL | Qt::Key_O)}, KeyText::Named,
             &CMenuCommands::OnFileOpen},
            {"fileSave", ID_FILE_SAVE, QT_TRANSLATE_NOOP("CMainMenu", "S&peichern\tStrg+S"),
             QT_TRANSLATE_NOOP("CMainMenu", "Speichert das aktive Dokument.\nSpeichern"), {K(Qt::CTRL | Qt::Key_S)}, KeyText::Named,
             &CMenuCommands::OnFileSave},
            {"fileSaveAs", ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("CMainMenu", "Speichern &unter..."),
             QT_TRANSLATE_NOOP("CMainMenu", "Speichert das aktive Dokument unter neuem Namen.\nSpeichern unter"),
             CommandKeys(K::SaveAs, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}), KeyText::Added,
             &CMenuCommands::OnFileSaveAs},
            {"fileExport", ID_FILE_EXPORT, QT_TRANSLATE_NOOP("CMainMenu", "E&xportieren..."),
             QT_TRANSLATE_NOOP("CMainMenu", "Schreibt das aktive Dokument als lesbaren Text.\nExportieren"), {}, KeyText::Added,
             &CMenuCommands::OnFileExport},
            {"fileImport", ID_FILE_IMPORT, QT_TRANSLATE_NOOP("CMainMenu", "I&mportieren..."),
             QT_TRANSLATE_NOOP("CMainMenu", "Übernimmt die Werte eines Textes (vollständig oder Vorlage) in das aktive Dokument.\nImportieren"),
             {}, KeyText::Added, &CMenuCommands::OnFileImport},
            {"fileCompare", ID_FILE_COMPARE, QT_TRANSLATE_NOOP("CMainMenu", "&Vergleichen mit..."),
             QT_TRANSLATE_NOOP("CMainMenu", "Vergleicht das aktive Dokument mit einer Datei, einem Text oder dem Gerät.\nVergleichen"), {},
             KeyText::Added, &CMenuCommands::OnFileCompare},
            Separator(),
            {"readConfig", ID_READ_CONFIG, QT_TRANSLATE_NOOP("CMainMenu", "Konfiguration &lesen"), nullptr, {READ_UNIT_KEYS},
             KeyText::Added, &CMenuCommands::OnReadConfig},
            {"writeConfig", ID_WRITE_CONFIG, QT_TRANSLATE_NOOP("CMainMenu", "Konfiguration &schreiben"), nullptr, {WRITE_UNIT_KEYS},
             KeyText::Added, &CMenuCommands::OnWriteConfig},
            {"restoreBackup", ID_RESTORE_BACKUP, QT_TRANSLATE_NOOP("CMainMenu", "Sicherung &zurückschreiben…"),
             QT_TRANSLATE_NOOP("CMainMenu", "Schreibt eine Sicherung der Gerätekonfiguration in das Gerät zurück.\nSicherung zurückschreiben"),
             {}, KeyText::Added, &CMenuCommands::OnRestoreBackup},
            {"seriesProgramming", ID_SERIES_PROGRAMMING, QT_TRANSLATE_NOOP("CMainMenu", "Ser&ienprogrammierung…"),
             QT_TRANSLATE_NOOP("CMainMenu", "Programmiert Gerät für Gerät nach einer Tabelle, mit diesem Dokument als Grundlage.\n"
                       "Serienprogrammierung"),
             {}, KeyText::Added, &CMenuCommands::OnSeriesProgramming},
            {"fileJournal", ID_FILE_JOURNAL, QT_TRANSLATE_NOOP("CMainMenu", "Ve&rlauf…"),
             QT_TRANSLATE_NOOP("CMainMenu", "Listet jeden Schreibvorgang in ein Gerät.\nVerlauf"), {}, KeyText::Added,
             &CMenuCommands::OnJournal},
            Separator(),
            {"filePrint", ID_FILE_PRINT, QT_TRANSLATE_NOOP("CMainMenu", "&Drucken...\tStrg+P"), QT_TRANSLATE_NOOP("CMainMenu", "Druckt das aktive Dokument.\nDrucken"),
             {K(Qt::CTRL | Qt::Key_P)}, KeyText::Named, &CMenuCommands::OnFilePrint},
            {"filePrintPreview", ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("CMainMenu", "Sei&tenansicht"),
             QT_TRANSLATE_NOOP("CMainMenu", "Zeigt ganze Seiten an.\nSeitenansicht"), {}, KeyText::Added, &CMenuCommands::OnFilePrintPreview},
            {"filePrintSetup", ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("CMainMenu", "Drucker&einrichtung..."),
             QT_TRANSLATE_NOOP("CMainMenu", "Ändert den Drucker und die Druckoptionen.\nDruckereinrichtung"), {}, KeyText::Added,
             &CMenuCommands::OnFilePrintSetup},
            Separator(),
            Part(MenuPart::RecentFiles),
            Separator(),
            {"appExit", ID_APP_EXIT, QT_TRANSLATE_NOOP("CMainMenu", "&Beenden"),
             QT_TRANSLATE_NOOP("CMainMenu", "Verläßt die Anwendung; fragt, ob Dokumente gespeichert werden sollen.\nBeenden"),
             CommandKeys(K::Quit, {K(Qt::CTRL | Qt::Key_Q)}), KeyText::Added, &CMenuCommands::OnAppExit},
        }};
}

// CMainFrame finds "editMenu", "editUndo" and "editRedo" by these names and uses the results
// without a null check, so a rename has to be made there as well. Undo and redo have no prompt
// here because CMainFrame::UpdateEditActions sets their status tips according to what can be
// undone or redone.
MENUDEF EditMenu()
{
    using K = QKeySequence;
    return {"editMenu", QT_TRANSLATE_NOOP("CMainMenu", "&Bearbeiten"),
        {
            // The keys the items name first, then the platform's other keys.
            {"editUndo", ID_EDIT_UNDO, QT_TRANSLATE_NOOP("CMainMenu", "&Rückgängig\tStrg+Z"), nullptr,
             CommandKeys(K::Undo, {K(Qt::CTRL | Qt::Key_Z)}), KeyText::Named, &CMenuCommands::OnEditUndo},
            {"editRedo", ID_EDIT_REDO, QT_TRANSLATE_NOOP("CMainMenu", "&Wiederholen\tStrg+Y"), nullptr,
             CommandKeys(K::Redo, {K(Qt::CTRL | Qt::Key_Y)}), KeyText::Named, &CMenuCommands::OnEditRedo},
            Separator(),
            {"editFind", ID_EDIT_FIND, QT_TRANSLATE_NOOP("CMainMenu", "&Suchen…"),
             QT_TRANSLATE_NOOP("CMainMenu", "Sucht einen Parameter nach Beschreibung, Ort, Wert oder Nummer.\nSuchen"),
             CommandKeys(K::Find, {K(Qt::CTRL | Qt::Key_F)}), KeyText::Added, &CMenuCommands::OnEditFind},
        }};
}

// The empty row list makes this a command directly on the menu bar, so its id and handler stand in
// the menu's own fields instead of in a row.
MENUDEF SettingsItem()
{
    return {"settings", QT_TRANSLATE_NOOP("CMainMenu", "&Einstellungen"), {}, ID_SETTINGS, &CMenuCommands::OnSettings};
}

// The bars and the change marks are groups because their items carry check marks and have
// connections of their own, which a plain row cannot express.
MENUDEF ViewMenu()
{
    return {"viewMenu", QT_TRANSLATE_NOOP("CMainMenu", "&Ansicht"),
        {
            Part(MenuPart::Bars),
            Separator(),
            Part(MenuPart::ChangeMarks),
            Separator(),
            {"viewAllParams", ID_VIEW_ALL_PARAMS, QT_TRANSLATE_NOOP("CMainMenu", "&Alle Parameter"),
             QT_TRANSLATE_NOOP("CMainMenu", "Zeigt alle Parameter in einer Tabelle, zum Filtern, Sortieren, Kopieren und Bearbeiten.\n"
                       "Alle Parameter"),
             {}, KeyText::Added, &CMenuCommands::OnViewAllParams},
        }};
}

// The title "&?" is not marked for translation, and the constructor recognises it by exactly this
// text. F1 is listed so that the menu shows it; a press that reaches a widget is normally taken by
// CHelpKey in the main window before the shortcut can fire.
MENUDEF HelpMenu()
{
    using K = QKeySequence;
    return {"helpMenu", "&?",
        {
            {"helpManual", ID_HELP_MANUAL, QT_TRANSLATE_NOOP("CMainMenu", "&Handbuch"),
             QT_TRANSLATE_NOOP("CMainMenu", "Öffnet das Handbuch an der Stelle, an der Sie arbeiten.\nHandbuch"),
             CommandKeys(K::HelpContents, {K(Qt::Key_F1)}), KeyText::Added, &CMenuCommands::OnHelp},
            {"appAbout", ID_APP_ABOUT, QT_TRANSLATE_NOOP("CMainMenu", "Inf&o über tolvarin..."),
             QT_TRANSLATE_NOOP("CMainMenu", "Zeigt Programm-Informationen, Versionsnummer und Copyright an.\nInfo"), {}, KeyText::Added,
             &CMenuCommands::OnAbout},
        }};
}

// The menu bar, left to right; a command joins a menu by a row there. Built
// when first asked for, so that the key lists of other files are ready.
const std::vector<MENUDEF>& MenuBar()
{
    // Built once and kept until the program ends, so the returned reference stays valid. It holds
    // untranslated texts only, which is why it does not depend on the language in use when it is
    // first asked for.
    static const std::vector<MENUDEF> bar = {FileMenu(), EditMenu(), SettingsItem(), ViewMenu(), HelpMenu()};
    return bar;
}

}  // namespace

// Builds the whole menu bar from the table. The window becomes the parent, and the commands object
// is kept by reference, so it must live as long as the menu can trigger anything; CMainFrame
// passes itself for both.
CMainMenu::CMainMenu(QMainWindow& window, CMenuCommands& commands)
    : QObject(&window), m_window(window), m_commands(commands)
{
    QMenuBar* bar = window.menuBar();
    for (const MENUDEF& def : MenuBar()) {
        if (def.rows.empty()) {
            // An item of the menu bar itself, not a drop-down menu.
            auto* item = new QAction(tr(def.title), &window);
            item->setData(def.id);
            item->setObjectName(QLatin1String(def.name));
            bar->addAction(item);
            // The handler is copied into the lambda, so the connection does not depend on the
            // table entry.
            connect(item, &QAction::triggered, this, [this, handler = def.handler] { handler(m_commands); });
            continue;
        }
        // "?" is the same in every language.
        QMenu* menu = bar->addMenu(std::strcmp(def.title, "&?") == 0 ? QString::fromLatin1(def.title) : tr(def.title));
        // CMainMenu and CMainFrame find the menus again by this name, not by their title, which
        // changes with the language.
        menu->setObjectName(QLatin1String(def.name));
        for (const MENUROW& row : def.rows)
            AddRow(menu, row);
    }
    // The list is read again each time the menu opens. This needs the recent files group to be in
    // the table, since UpdateRecentFiles uses the placeholder and the clear item made by
    // AddRecentFiles.
    connect(bar->findChild<QMenu*>(QStringLiteral("fileMenu")), &QMenu::aboutToShow, this, &CMainMenu::UpdateRecentFiles);
    // Sets the items right from the start: the slots have no text yet, and shown or hidden items
    // also decide what ActionById returns.
    UpdateRecentFiles();
}

// Makes one action from texts already translated and appends it to the menu. The action belongs to
// the window, not to the menu, because CMainFrame::Action searches only the window's direct
// children. Checking, shortcuts and connections are left to the caller.
QAction* CMainMenu::NewCommand(QMenu* menu, int id, const QString& text, const QString& prompt, const char* name)
{
    // A "\t" in the text makes the menu show the German key names after it
    // instead of the shortcut's own.
    auto* action = new QAction(text, &m_window);
    action->setData(id);
    // The recent file slots pass no name, as theirs are numbered and set by AddRecentFiles.
    if (name)
        action->setObjectName(QLatin1String(name));
    action->setStatusTip(PromptOf(prompt));
    menu->addAction(action);
    return action;
}

// Turns one table row into menu content: a group, a separator or a command with its keys and
// handler.
void CMainMenu::AddRow(QMenu* menu, const MENUROW& row)
{
    // The part is tested before the name, because a group's row has no name either and would
    // otherwise end up as a separator.
    switch (row.part) {
    case MenuPart::RecentFiles:
        return AddRecentFiles(menu);
    case MenuPart::Bars:
        return AddBarItems(menu);
    case MenuPart::ChangeMarks:
        return AddChangeMarkItems(menu);
    case MenuPart::None:
        break;
    }
    if (!row.name) {
        menu->addSeparator();
        return;
    }
    // The undo, redo and unit transfer rows have a null prompt; they get an empty status tip here.
    QAction* action = NewCommand(menu, row.id, tr(row.text), row.prompt ? tr(row.prompt) : QString(), row.name);
    if (!row.keys.isEmpty()) {
        action->setShortcuts(row.keys);
        // The keys work while the main window is active, whichever of its widgets has the focus,
        // but not from a separate dialog window.
        action->setShortcutContext(Qt::WindowShortcut);
        // Keys the item's text does not name yet: the menu shows them after it.
        if (row.keyText == KeyText::Added)
            action->setText(WithShortcutText(action->text(), row.keys));
    }
    connect(action, &QAction::triggered, this, [this, handler = row.handler] { handler(m_commands); });
}

// Creates a fixed set of items once: the placeholder, one hidden slot per possible entry and the
// clear command. Later changes of the list only relabel, show or hide them, so the connections
// made here stay valid.
void CMainMenu::AddRecentFiles(QMenu* file)
{
    m_recentPlaceholder = NewCommand(file, ID_FILE_MRU_FILE1, tr("Letzte Datei"), tr("Öffnet dieses Dokument."),
                                     "recentPlaceholder");
    // It only tells that the list is empty; nothing is connected to it.
    m_recentPlaceholder->setEnabled(false);
    for (int i = 0; i < CRecentFileList::MaxEntries; ++i) {
        // The slots take consecutive ids from ID_FILE_MRU_FILE1 on, so raising MaxEntries needs as
        // many free ids after it.
        QAction* recent = NewCommand(file, ID_FILE_MRU_FILE1 + i, QString(), tr("Öffnet dieses Dokument."));
        recent->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this, [this, recent] {
            // Copied before the signal: opening the file updates the list and with it this slot's
            // property, which may name another file afterwards.
            const QString path = recent->property("path").toString();
            emit RecentFileChosen(path);
            // A file that could not be opened because it is gone.
            if (!QFileInfo::exists(path))
                CRecentFileList().Remove(path);
            // Needed after a removal, so that the entries behind the missing file move up by one
            // slot.
            UpdateRecentFiles();
        });
        // The position in this list is the position in the menu; UpdateRecentFiles matches slot i
        // with file i.
        m_recentActions.append(recent);
    }
    // Shown with the list only: the list as the menu has always had it, and a way to empty it.
    m_clearRecentAction = NewCommand(file, ID_FILE_MRU_CLEAR, tr("Liste lee&ren"),
                                     tr("Entfernt alle Dateien aus der Liste der zuletzt geöffneten.\nListe leeren"),
                                     "recentClear");
    connect(m_clearRecentAction, &QAction::triggered, this, [this] {
        CRecentFileList().Clear();
        UpdateRecentFiles();
    });
}

// Brings the slots in line with the stored list. Besides the menu's own calls, CMainFrame calls it
// after a file was opened and after each attempt to save.
void CMainMenu::UpdateRecentFiles()
{
    const QStringList files = CRecentFileList().Files();
    // Exactly one of the placeholder and the clear command is visible at a time.
    m_recentPlaceholder->setVisible(files.isEmpty());
    m_clearRecentAction->setVisible(!files.isEmpty());
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction* action = m_recentActions[i];
        // With three files, slots 0 to 2 are shown and the rest hidden. A hidden slot keeps its
        // old text and path until it is used again.
        action->setVisible(i < files.size());
        if (i < files.size()) {
            action->setText(RecentFileText(i, files[i]));
            // The full path is kept apart from the text, which may be shortened and has its "&"
            // doubled and so cannot be used to open the file.
            action->setProperty("path", files[i]);
        }
    }
}

// The toolbar's item is only made checkable here; CMainFrame::CreateToolBar sets its check mark
// from the settings and connects it, so the menus must exist before the toolbar. The status bar's
// item is complete here and starts checked each time, as its choice is not stored.
void CMainMenu::AddBarItems(QMenu* view)
{
    m_toolBarItem = NewCommand(view, ID_VIEW_TOOLBAR, tr("&Symbolleiste"),
                               tr("Blendet die Symbolleiste ein oder aus.\nSymbolleiste ein-/ausschalten"), "viewToolBar");
    m_toolBarItem->setCheckable(true);
    QAction* statusBarItem = NewCommand(view, ID_VIEW_STATUS_BAR, tr("S&tatusleiste"),
                                        tr("Blendet die Statusleiste ein oder aus.\nStatusleiste ein-/ausschalten"),
                                        "viewStatusBar");
    statusBarItem->setCheckable(true);
    // Checked before the connection is made, so building the menu does not call statusBar(), which
    // would create the bar at this point.
    statusBarItem->setChecked(true);
    connect(statusBarItem, &QAction::toggled, this, [this](bool on) { m_window.statusBar()->setVisible(on); });
}

// Makes the switch for the marks and the choice of what they compare with, restores both from the
// settings and only then connects them.
void CMainMenu::AddChangeMarkItems(QMenu* view)
{
    m_highlightAction = NewCommand(view, ID_VIEW_HIGHLIGHT_CHANGES, tr("&Geänderte Werte hervorheben"),
                                   tr("Markiert die Werte, die vom Vergleichsstand abweichen.\nGeänderte Werte hervorheben"),
                                   "viewHighlightChanges");
    m_highlightAction->setCheckable(true);
    // What the marks compare with; the choice holds while the marks are off.
    QMenu* against = view->addMenu(tr("&Vergleichen mit"));
    QAction* compareDefaults =
        NewCommand(against, ID_VIEW_COMPARE_DEFAULTS, tr("&Standardwerten"),
                   tr("Vergleicht die Werte mit den Standardwerten der Parametertabelle.\nStandardwerte"),
                   "viewCompareDefaults");
    m_compareLastAction = NewCommand(
        against, ID_VIEW_COMPARE_LAST, tr("&letztem Stand (geöffnet, gespeichert, gelesen)"),
        tr("Vergleicht die Werte mit der zuletzt geöffneten, gespeicherten oder gelesenen Konfiguration.\n"
           "Letzter Stand"),
        "viewCompareLast");
    // The group is exclusive by default: checking one reference unchecks the other, so one of the
    // two is always the current choice.
    auto* references = new QActionGroup(this);
    for (QAction* reference : {compareDefaults, m_compareLastAction}) {
        reference->setCheckable(true);
        references->addAction(reference);
    }
    std::int32_t highlight = 0;
    ReadSetting(HIGHLIGHTCHANGES, highlight);
    // The standard values are the choice when nothing else is read. An unknown stored number leads
    // there too, since only the value of LastState selects the other item below.
    std::int32_t reference = static_cast<std::int32_t>(ChangeReference::Defaults);
    ReadSetting(HIGHLIGHTREFERENCE, reference);
    // Only 1 switches the marks on; any other stored number counts as off.
    m_highlightAction->setChecked(highlight == 1);
    (reference == static_cast<std::int32_t>(ChangeReference::LastState) ? m_compareLastAction : compareDefaults)
        ->setChecked(true);
    // Connected after the stored state was applied, so start-up neither writes the settings back
    // nor emits the signal. CMainFrame calls ApplyChangeHighlight itself once its view and menus
    // exist.
    connect(m_highlightAction, &QAction::toggled, this, [this](bool on) {
        WriteSetting(HIGHLIGHTCHANGES, on ? 1 : 0);
        emit ChangeMarksChosen();
    });
    // The group's triggered signal comes once per choice, while toggled would come from both items
    // on a switch. The check marks have changed by then, so HighlightReference() already gives the
    // new choice.
    connect(references, &QActionGroup::triggered, this, [this] {
        WriteSetting(HIGHLIGHTREFERENCE, static_cast<std::int32_t>(HighlightReference()));
        emit ChangeMarksChosen();
    });
}

// The check mark itself holds the state; the setting is only its stored copy.
bool CMainMenu::HighlightChanges() const { return m_highlightAction->isChecked(); }

ChangeReference CMainMenu::HighlightReference() const
{
    // Looking at one item is enough because the group keeps exactly one checked: if it is not the
    // last state, it is the standard values.
    return m_compareLastAction->isChecked() ? ChangeReference::LastState : ChangeReference::Defaults;
}
