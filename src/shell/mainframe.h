#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

#include <memory>

#include "tolvarinview.h"
#include "unittransfer.h"

class CTolvarinDoc;
class CTolvarinView;
class QAction;
class QIcon;
class QLabel;
class QMenu;
struct MENUROW;

// The groups of menu items that the window adds itself, among the rows of the menu table.
enum class MenuPart { None, RecentFiles, Bars, ChangeMarks };

// The main window: menu, status bar and the document commands around the one
// document and its editor view.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CTolvarinDoc& doc, PageFactory pages = {}, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CTolvarinDoc& Document() const { return m_doc; }
    CTolvarinView* View() const { return m_view; }
    // Made on first use: the printer support loads the print system's
    // libraries, a good part of the start-up otherwise.
    QPrinter& Printer();

    // The document commands; each asks to save unsaved changes first.
    bool OnFileNew();
    bool OpenDocumentFile(const QString& path);
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnSettings();
    void OnAbout();
    // The manual at the place of the focus in this window.
    void OnHelp();
    // The manual's anchor for a widget F1 was pressed in: its page, dialog
    // or bar; in this window otherwise the page in front; else the window.
    QString HelpAnchorAt(const QWidget* place) const;
    void OnReadConfig();
    void OnWriteConfig();
    // Writes a backup chosen in the backup folder back to the unit, with the
    // safeguards of every write; the document stays as it is.
    void OnRestoreBackup();
    // Programs unit after unit from a table, the document as the base.
    void OnSeriesProgramming();
    // The journal of writes; a record's backup opens or is compared.
    void OnJournal();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnFileExport();
    void OnFileImport();
    void OnFileCompare();
    void OnEditUndo();
    void OnEditRedo();
    // Opens the search above the pages, or brings the focus back to its field.
    void OnEditFind();
    // Shows the table of all parameters (the one open, if there is one).
    class CParamTableDlg* OnViewAllParams();

    // Applies a text (full or a template) onto the document as one undo step.
    // False, with the message shown and the document as it was, on any fault.
    bool ImportTextFile(const QString& path);
    // The comparison window for the document and another image (not shown yet);
    // otherIsUnit when that image was read from the unit.
    class CCompareDlg* NewCompareDlg(const CConfigImage& other, const QString& otherName, bool otherIsUnit = false);

    // Prints the document on the given printer without a dialog (command line).
    bool PrintDirect(QPrinter& printer);

    // Port, timing and trace of the transfer commands; by default the
    // COMPORT setting at the unit's own timing.
    void SetTransferOptions(const TRANSFEROPTIONS& options) { m_transferOptions = options; }

    // Ja saves (a refused or failed save keeps everything as it is), Nein
    // discards, Abbrechen stops the calling command. True when it may go on.
    bool SaveModified();

    QAction* ActionById(int id) const;
    // The menu command of that object name (the menu table's; "recentFile1" and
    // on for the recent files); null when there is none.
    QAction* Action(const char* name) const;
    // Shows the lock keys' state as the window system has it now.
    void UpdateLockIndicators();
    class CSearchBar* SearchBar() const { return m_search; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    // The pages stored and, for an image that looks like no configuration, the
    // user's word; a refusal of the user's goes into the journal as command's.
    bool ReadyToSend(const QString& command);
    void ApplyChangeHighlight();
    void CreateMenus();
    void CreateStatusBar();
    // The toolbar from its list of commands; id 0 adds a separator.
    void CreateToolBar();
    void AddToolBarButton(int id, const QIcon& icon);
    void UpdateTitle();
    void UpdateRecentFileMenu();
    // The options of the next transfer, with the settings as they are now.
    TRANSFEROPTIONS TransferOptions() const;
    // Runs a transfer on a worker thread behind the modal progress window,
    // then shows its one message. True when it succeeded.
    bool RunTransfer(CConfigImage& image, bool (*transfer)(CConfigImage&, CTransferObserver&, const TRANSFEROPTIONS&));
    // Writes image with the safeguards the settings ask for; after a failed
    // verify it offers to write the backup just taken back.
    // restoring: the backup file image came from.
    void WriteWithSafeguards(CConfigImage& image, const QString& restoring = {});
    // The transfer's one message; none for a cancel the user chose that changed nothing.
    void ShowTransferOutcome(bool success, const QString& message, bool userCancelled);
    // The look before a write: what changes in the unit; true to send.
    bool ConfirmWrite(const CConfigImage& image, const CConfigImage& unit);
    // confirm: ask first, naming the backup's station and date.
    void RestoreBackup(const QString& path, bool confirm);
    void UpdateEditActions();
    QAction* AddCommand(QMenu* menu, int id, const QString& text, const QString& prompt, const char* name = nullptr);
    void AddMenuRow(QMenu* menu, const MENUROW& row);
    void AddRecentFiles(QMenu* file);
    void AddBarItems(QMenu* view);
    void AddChangeMarkItems(QMenu* view);

    CTolvarinDoc& m_doc;
    CTolvarinView* m_view = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    TRANSFEROPTIONS m_transferOptions;
    QMenu* m_fileMenu = nullptr;
    class QScrollArea* m_scroll = nullptr;
    class CSearchBar* m_search = nullptr;
    class QToolBar* m_toolBar = nullptr;
    QAction* m_toolBarItem = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    QAction* m_clearRecentAction = nullptr;
    QList<QAction*> m_recentActions;
    QLabel* m_capsIndicator = nullptr;
    QLabel* m_numIndicator = nullptr;
    QLabel* m_scrollIndicator = nullptr;
    QLabel* m_changedIndicator = nullptr;
    QAction* m_highlightAction = nullptr;
    QAction* m_compareLastAction = nullptr;
    QPointer<class CParamTableDlg> m_paramTable;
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
