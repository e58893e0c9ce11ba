// The main window's menus, built from one table of its commands.
#include "mainframe.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>

#include <cstring>
#include <functional>
#include <vector>

#include "recentfiles.h"
#include "settings.h"
#include "shortcuts.h"

namespace {

// The prompt is the part before "\n"; the rest is a tool-tip name nobody shows.
QString PromptOf(const QString& prompt) { return prompt.section(QLatin1Char('\n'), 0, 0); }


// How a command's keys appear: named in its text already (after "\t"), or
// added to the text from the list.
enum class KeyText { Named, Added };

}  // namespace

// One row of a menu: a command, a separator (no name), or a group of items
// that a part of the window adds itself (part set).
struct MENUROW {
    const char* name = nullptr;  // the action's object name, by which it is found
    int id = 0;
    const char* text = nullptr;
    const char* prompt = nullptr;  // status text, then "\n" and the tool-tip name
    QList<QKeySequence> keys;
    KeyText keyText = KeyText::Added;
    std::function<void(CMainFrame&)> handler;
    MenuPart part = MenuPart::None;
};

namespace {

struct MENUDEF {
    const char* name;   // the menu's object name
    const char* title;  // an item of the menu bar itself when it has no rows
    std::vector<MENUROW> rows;
};

MENUROW Separator() { return {}; }

MENUROW Part(MenuPart part)
{
    MENUROW row;
    row.part = part;
    return row;
}

MENUDEF FileMenu()
{
    using K = QKeySequence;
    return {"fileMenu", QT_TRANSLATE_NOOP("CMainFrame", "&Datei"),
        {
            {"fileNew", ID_FILE_NEW, QT_TRANSLATE_NOOP("CMainFrame", "&Neu\tStrg+N"), QT_TRANSLATE_NOOP("CMainFrame", "Erstellt ein neues Dokument.\nNeu"),
             {K(Qt::CTRL | Qt::Key_N)}, KeyText::Named, &CMainFrame::OnFileNew},
            {"fileOpen", ID_FILE_OPEN, QT_TRANSLATE_NOOP("CMainFrame", "Ö&ffnen...\tStrg+O"),
             QT_TRANSLATE_NOOP("CMainFrame", "Öffnet ein bestehendes Dokument.\nÖffnen"), {K(Qt::CTRL | Qt::Key_O)}, KeyText::Named,
             &CMainFrame::OnFileOpen},
            {"fileSave", ID_FILE_SAVE, QT_TRANSLATE_NOOP("CMainFrame", "S&peichern\tStrg+S"),
             QT_TRANSLATE_NOOP("CMainFrame", "Speichert das aktive Dokument.\nSpeichern"), {K(Qt::CTRL | Qt::Key_S)}, KeyText::Named,
             &CMainFrame::OnFileSave},
            {"fileSaveAs", ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("CMainFrame", "Speichern &unter..."),
             QT_TRANSLATE_NOOP("CMainFrame", "Speichert das aktive Dokument unter neuem Namen.\nSpeichern unter"),
             CommandKeys(K::SaveAs, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}), KeyText::Added,
             &CMainFrame::OnFileSaveAs},
            {"fileExport", ID_FILE_EXPORT, QT_TRANSLATE_NOOP("CMainFrame", "E&xportieren..."),
             QT_TRANSLATE_NOOP("CMainFrame", "Schreibt das aktive Dokument als lesbaren Text.\nExportieren"), {}, KeyText::Added,
             &CMainFrame::OnFileExport},
            {"fileImport", ID_FILE_IMPORT, QT_TRANSLATE_NOOP("CMainFrame", "I&mportieren..."),
             QT_TRANSLATE_NOOP("CMainFrame", "Übernimmt die Werte eines Textes (vollständig oder Vorlage) in das aktive Dokument.\nImportieren"),
             {}, KeyText::Added, &CMainFrame::OnFileImport},
            {"fileCompare", ID_FILE_COMPARE, QT_TRANSLATE_NOOP("CMainFrame", "&Vergleichen mit..."),
             QT_TRANSLATE_NOOP("CMainFrame", "Vergleicht das aktive Dokument mit einer Datei, einem Text oder dem Gerät.\nVergleichen"), {},
             KeyText::Added, &CMainFrame::OnFileCompare},
            Separator(),
            {"readConfig", ID_READ_CONFIG, QT_TRANSLATE_NOOP("CMainFrame", "Konfiguration &lesen"), nullptr, {READ_UNIT_KEYS},
             KeyText::Added, &CMainFrame::OnReadConfig},
            {"writeConfig", ID_WRITE_CONFIG, QT_TRANSLATE_NOOP("CMainFrame", "Konfiguration &schreiben"), nullptr, {WRITE_UNIT_KEYS},
             KeyText::Added, &CMainFrame::OnWriteConfig},
            {"restoreBackup", ID_RESTORE_BACKUP, QT_TRANSLATE_NOOP("CMainFrame", "Sicherung &zurückschreiben…"),
             QT_TRANSLATE_NOOP("CMainFrame", "Schreibt eine Sicherung der Gerätekonfiguration in das Gerät zurück.\nSicherung zurückschreiben"),
             {}, KeyText::Added, &CMainFrame::OnRestoreBackup},
            {"seriesProgramming", ID_SERIES_PROGRAMMING, QT_TRANSLATE_NOOP("CMainFrame", "Ser&ienprogrammierung…"),
             QT_TRANSLATE_NOOP("CMainFrame", "Programmiert Gerät für Gerät nach einer Tabelle, mit diesem Dokument als Grundlage.\n"
                       "Serienprogrammierung"),
             {}, KeyText::Added, &CMainFrame::OnSeriesProgramming},
            {"fileJournal", ID_FILE_JOURNAL, QT_TRANSLATE_NOOP("CMainFrame", "Ve&rlauf…"),
             QT_TRANSLATE_NOOP("CMainFrame", "Listet jeden Schreibvorgang in ein Gerät.\nVerlauf"), {}, KeyText::Added,
             &CMainFrame::OnJournal},
            Separator(),
            {"filePrint", ID_FILE_PRINT, QT_TRANSLATE_NOOP("CMainFrame", "&Drucken...\tStrg+P"), QT_TRANSLATE_NOOP("CMainFrame", "Druckt das aktive Dokument.\nDrucken"),
             {K(Qt::CTRL | Qt::Key_P)}, KeyText::Named, &CMainFrame::OnFilePrint},
            {"filePrintPreview", ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("CMainFrame", "Sei&tenansicht"),
             QT_TRANSLATE_NOOP("CMainFrame", "Zeigt ganze Seiten an.\nSeitenansicht"), {}, KeyText::Added, &CMainFrame::OnFilePrintPreview},
            {"filePrintSetup", ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("CMainFrame", "Drucker&einrichtung..."),
             QT_TRANSLATE_NOOP("CMainFrame", "Ändert den Drucker und die Druckoptionen.\nDruckereinrichtung"), {}, KeyText::Added,
             &CMainFrame::OnFilePrintSetup},
            Separator(),
            Part(MenuPart::RecentFiles),
            Separator(),
            {"appExit", ID_APP_EXIT, QT_TRANSLATE_NOOP("CMainFrame", "&Beenden"),
             QT_TRANSLATE_NOOP("CMainFrame", "Verläßt die Anwendung; fragt, ob Dokumente gespeichert werden sollen.\nBeenden"),
             CommandKeys(K::Quit, {K(Qt::CTRL | Qt::Key_Q)}), KeyText::Added, [](CMainFrame& frame) { frame.close(); }},
        }};
}

MENUDEF EditMenu()
{
    using K = QKeySequence;
    return {"editMenu", QT_TRANSLATE_NOOP("CMainFrame", "&Bearbeiten"),
        {
            // The keys the items name first, then the platform's other keys.
            {"editUndo", ID_EDIT_UNDO, QT_TRANSLATE_NOOP("CMainFrame", "&Rückgängig\tStrg+Z"), nullptr,
             CommandKeys(K::Undo, {K(Qt::CTRL | Qt::Key_Z)}), KeyText::Named, &CMainFrame::OnEditUndo},
            {"editRedo", ID_EDIT_REDO, QT_TRANSLATE_NOOP("CMainFrame", "&Wiederholen\tStrg+Y"), nullptr,
             CommandKeys(K::Redo, {K(Qt::CTRL | Qt::Key_Y)}), KeyText::Named, &CMainFrame::OnEditRedo},
            Separator(),
            {"editFind", ID_EDIT_FIND, QT_TRANSLATE_NOOP("CMainFrame", "&Suchen…"),
             QT_TRANSLATE_NOOP("CMainFrame", "Sucht einen Parameter nach Beschreibung, Ort, Wert oder Nummer.\nSuchen"),
             CommandKeys(K::Find, {K(Qt::CTRL | Qt::Key_F)}), KeyText::Added, &CMainFrame::OnEditFind},
        }};
}

MENUDEF SettingsItem()
{
    return {"settings", QT_TRANSLATE_NOOP("CMainFrame", "&Einstellungen"), {}};
}

MENUDEF ViewMenu()
{
    return {"viewMenu", QT_TRANSLATE_NOOP("CMainFrame", "&Ansicht"),
        {
            Part(MenuPart::Bars),
            Separator(),
            Part(MenuPart::ChangeMarks),
            Separator(),
            {"viewAllParams", ID_VIEW_ALL_PARAMS, QT_TRANSLATE_NOOP("CMainFrame", "&Alle Parameter"),
             QT_TRANSLATE_NOOP("CMainFrame", "Zeigt alle Parameter in einer Tabelle, zum Filtern, Sortieren, Kopieren und Bearbeiten.\n"
                       "Alle Parameter"),
             {}, KeyText::Added, &CMainFrame::OnViewAllParams},
        }};
}

MENUDEF HelpMenu()
{
    using K = QKeySequence;
    return {"helpMenu", "&?",
        {
            {"helpManual", ID_HELP_MANUAL, QT_TRANSLATE_NOOP("CMainFrame", "&Handbuch"),
             QT_TRANSLATE_NOOP("CMainFrame", "Öffnet das Handbuch an der Stelle, an der Sie arbeiten.\nHandbuch"),
             CommandKeys(K::HelpContents, {K(Qt::Key_F1)}), KeyText::Added, &CMainFrame::OnHelp},
            {"appAbout", ID_APP_ABOUT, QT_TRANSLATE_NOOP("CMainFrame", "Inf&o über tolvarin..."),
             QT_TRANSLATE_NOOP("CMainFrame", "Zeigt Programm-Informationen, Versionsnummer und Copyright an.\nInfo"), {}, KeyText::Added,
             &CMainFrame::OnAbout},
        }};
}

// The menu bar, left to right; a command joins a menu by a row there. Built
// when first asked for, so that the key lists of other files are ready.
const std::vector<MENUDEF>& MenuBar()
{
    static const std::vector<MENUDEF> bar = {FileMenu(), EditMenu(), SettingsItem(), ViewMenu(), HelpMenu()};
    return bar;
}

}  // namespace

QAction* CMainFrame::AddCommand(QMenu* menu, int id, const QString& text, const QString& prompt, const char* name)
{
    // A "\t" in the text makes the menu show the German key names after it
    // instead of the shortcut's own.
    auto* action = new QAction(text, this);
    action->setData(id);
    if (name)
        action->setObjectName(QLatin1String(name));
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

QAction* CMainFrame::Action(const char* name) const
{
    return findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void CMainFrame::CreateMenus()
{
    QMenuBar* bar = menuBar();
    for (const MENUDEF& def : MenuBar()) {
        if (def.rows.empty()) {
            // An item of the menu bar itself, not a drop-down menu.
            auto* settings = new QAction(tr(def.title), this);
            settings->setData(ID_SETTINGS);
            settings->setObjectName(QLatin1String(def.name));
            bar->addAction(settings);
            connect(settings, &QAction::triggered, this, &CMainFrame::OnSettings);
            continue;
        }
        // "?" is the same in every language.
        QMenu* menu = bar->addMenu(std::strcmp(def.title, "&?") == 0 ? QString::fromLatin1(def.title) : tr(def.title));
        menu->setObjectName(QLatin1String(def.name));
        for (const MENUROW& row : def.rows)
            AddMenuRow(menu, row);
    }
    m_fileMenu = bar->findChild<QMenu*>(QStringLiteral("fileMenu"));
    m_undoAction = Action("editUndo");
    m_redoAction = Action("editRedo");
    connect(m_fileMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateRecentFileMenu);
    UpdateRecentFileMenu();
    connect(bar->findChild<QMenu*>(QStringLiteral("editMenu")), &QMenu::aboutToShow, this, &CMainFrame::UpdateEditActions);
}

void CMainFrame::AddMenuRow(QMenu* menu, const MENUROW& row)
{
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
    QAction* action = AddCommand(menu, row.id, tr(row.text), row.prompt ? tr(row.prompt) : QString(), row.name);
    if (!row.keys.isEmpty()) {
        action->setShortcuts(row.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // Keys the item's text does not name yet: the menu shows them after it.
        if (row.keyText == KeyText::Added)
            action->setText(WithShortcutText(action->text(), row.keys));
    }
    connect(action, &QAction::triggered, this, [this, handler = row.handler] { handler(*this); });
}

void CMainFrame::AddRecentFiles(QMenu* file)
{
    m_recentPlaceholder = AddCommand(file, ID_FILE_MRU_FILE1, tr("Letzte Datei"), tr("Öffnet dieses Dokument."),
                                     "recentPlaceholder");
    m_recentPlaceholder->setEnabled(false);
    for (int i = 0; i < CRecentFileList::MaxEntries; ++i) {
        QAction* recent = AddCommand(file, ID_FILE_MRU_FILE1 + i, QString(), tr("Öffnet dieses Dokument."));
        recent->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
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
                                     tr("Entfernt alle Dateien aus der Liste der zuletzt geöffneten.\nListe leeren"),
                                     "recentClear");
    connect(m_clearRecentAction, &QAction::triggered, this, [this] {
        CRecentFileList().Clear();
        UpdateRecentFileMenu();
    });
}

void CMainFrame::AddBarItems(QMenu* view)
{
    m_toolBarItem = AddCommand(view, ID_VIEW_TOOLBAR, tr("&Symbolleiste"),
                               tr("Blendet die Symbolleiste ein oder aus.\nSymbolleiste ein-/ausschalten"), "viewToolBar");
    m_toolBarItem->setCheckable(true);
    QAction* statusBarItem = AddCommand(view, ID_VIEW_STATUS_BAR, tr("S&tatusleiste"),
                                        tr("Blendet die Statusleiste ein oder aus.\nStatusleiste ein-/ausschalten"),
                                        "viewStatusBar");
    statusBarItem->setCheckable(true);
    statusBarItem->setChecked(true);
    connect(statusBarItem, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
}

void CMainFrame::AddChangeMarkItems(QMenu* view)
{
    m_highlightAction = AddCommand(view, ID_VIEW_HIGHLIGHT_CHANGES, tr("&Geänderte Werte hervorheben"),
                                   tr("Markiert die Werte, die vom Vergleichsstand abweichen.\nGeänderte Werte hervorheben"),
                                   "viewHighlightChanges");
    m_highlightAction->setCheckable(true);
    // What the marks compare with; the choice holds while the marks are off.
    QMenu* against = view->addMenu(tr("&Vergleichen mit"));
    QAction* compareDefaults =
        AddCommand(against, ID_VIEW_COMPARE_DEFAULTS, tr("&Standardwerten"),
                   tr("Vergleicht die Werte mit den Standardwerten der Parametertabelle.\nStandardwerte"),
                   "viewCompareDefaults");
    m_compareLastAction = AddCommand(
        against, ID_VIEW_COMPARE_LAST, tr("&letztem Stand (geöffnet, gespeichert, gelesen)"),
        tr("Vergleicht die Werte mit der zuletzt geöffneten, gespeicherten oder gelesenen Konfiguration.\n"
           "Letzter Stand"),
        "viewCompareLast");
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
}
