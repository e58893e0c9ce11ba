#pragma once

#include <QList>
#include <QObject>

class CParamTableDlg;
class QAction;
class QMainWindow;
class QMenu;
enum class ChangeReference;
struct MENUROW;

// The commands the menu items call; the main window carries them out.
class CMenuCommands {
public:
    virtual bool OnFileNew() = 0;
    virtual void OnFileOpen() = 0;
    virtual bool OnFileSave() = 0;
    virtual bool OnFileSaveAs() = 0;
    virtual void OnFileExport() = 0;
    virtual void OnFileImport() = 0;
    virtual void OnFileCompare() = 0;
    virtual void OnReadConfig() = 0;
    virtual void OnWriteConfig() = 0;
    virtual void OnRestoreBackup() = 0;
    virtual void OnSeriesProgramming() = 0;
    virtual void OnJournal() = 0;
    virtual void OnFilePrint() = 0;
    virtual void OnFilePrintPreview() = 0;
    virtual void OnFilePrintSetup() = 0;
    virtual void OnAppExit() = 0;
    virtual void OnEditUndo() = 0;
    virtual void OnEditRedo() = 0;
    virtual void OnEditFind() = 0;
    virtual void OnSettings() = 0;
    virtual CParamTableDlg* OnViewAllParams() = 0;
    virtual void OnHelp() = 0;
    virtual void OnAbout() = 0;

protected:
    ~CMenuCommands() = default;
};

// The menu bar of a main window, built from one table of its commands, with
// the groups of items that change as the program runs: the recent files, the
// bars shown and what changed values are compared with. Its actions are the
// window's children, found there by their object names.
class CMainMenu : public QObject {
    Q_OBJECT
public:
    CMainMenu(QMainWindow& window, CMenuCommands& commands);

    // The item that shows or hides the toolbar; the window's toolbar follows it.
    QAction* ToolBarItem() const { return m_toolBarItem; }
    bool HighlightChanges() const;
    ChangeReference HighlightReference() const;
    // Brings the recent files' items in line with the list as it is now.
    void UpdateRecentFiles();

signals:
    // A recent file was chosen; one no longer there then leaves the list.
    void RecentFileChosen(const QString& path);
    // The change marks were switched or compare with something else now.
    void ChangeMarksChosen();

private:
    QAction* NewCommand(QMenu* menu, int id, const QString& text, const QString& prompt, const char* name = nullptr);
    void AddRow(QMenu* menu, const MENUROW& row);
    void AddRecentFiles(QMenu* file);
    void AddBarItems(QMenu* view);
    void AddChangeMarkItems(QMenu* view);

    QMainWindow& m_window;
    CMenuCommands& m_commands;
    QAction* m_toolBarItem = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    QAction* m_clearRecentAction = nullptr;
    QList<QAction*> m_recentActions;
    QAction* m_highlightAction = nullptr;
    QAction* m_compareLastAction = nullptr;
};

// Command ids of the menu items, as the program has always numbered them.
enum : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_APP_EXIT = 57665,
    ID_APP_ABOUT = 57664,
    ID_HELP_MANUAL = 57667,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_READ_CONFIG = 32771,
    ID_WRITE_CONFIG = 32772,
    ID_SETTINGS = 32773,
    ID_FILE_EXPORT = 32790,
    ID_FILE_IMPORT = 32791,
    ID_FILE_COMPARE = 32792,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_EDIT_FIND = 57636,
    ID_RESTORE_BACKUP = 32793,
    ID_VIEW_HIGHLIGHT_CHANGES = 32794,
    ID_VIEW_COMPARE_DEFAULTS = 32795,
    ID_VIEW_COMPARE_LAST = 32796,
    ID_SERIES_PROGRAMMING = 32797,
    ID_FILE_JOURNAL = 32798,
    ID_VIEW_ALL_PARAMS = 32799,
    ID_FILE_MRU_CLEAR = 32800,
};
