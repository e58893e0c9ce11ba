#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

#include <memory>

#include "mainmenu.h"
#include "tolvarinview.h"

class CTextCommands;
class CTolvarinDoc;
class CTolvarinView;
class CUnitCommands;
class QAction;
class QIcon;
class QLabel;
class QMenu;
struct TRANSFEROPTIONS;

// The main window: menu, status bar and the document commands around the one
// document and its editor view. It carries out its menu's commands, those on
// texts and on the unit through parts of their own.
class CMainFrame : public QMainWindow, public CMenuCommands {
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
    bool OnFileNew() override;
    bool OpenDocumentFile(const QString& path);
    void OnFileOpen() override;
    bool OnFileSave() override;
    bool OnFileSaveAs() override;
    void OnSettings() override;
    void OnAbout() override;
    // The manual at the place of the focus in this window.
    void OnHelp() override;
    // The manual's anchor for a widget F1 was pressed in: its page, dialog
    // or bar; in this window otherwise the page in front; else the window.
    QString HelpAnchorAt(const QWidget* place) const;
    void OnReadConfig() override;
    void OnWriteConfig() override;
    // Writes a backup chosen in the backup folder back to the unit, with the
    // safeguards of every write; the document stays as it is.
    void OnRestoreBackup() override;
    // Programs unit after unit from a table, the document as the base.
    void OnSeriesProgramming() override;
    // The journal of writes; a record's backup opens or is compared.
    void OnJournal() override;
    void OnFilePrint() override;
    void OnFilePrintPreview() override;
    void OnFilePrintSetup() override;
    void OnAppExit() override;
    void OnFileExport() override;
    void OnFileImport() override;
    void OnFileCompare() override;
    void OnEditUndo() override;
    void OnEditRedo() override;
    // Opens the search above the pages, or brings the focus back to its field.
    void OnEditFind() override;
    // Shows the table of all parameters (the one open, if there is one).
    class CParamTableDlg* OnViewAllParams() override;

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
    void SetTransferOptions(const TRANSFEROPTIONS& options);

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
    void ApplyChangeHighlight();
    void CreateMenus();
    void CreateStatusBar();
    // The toolbar from its list of commands; id 0 adds a separator.
    void CreateToolBar();
    void AddToolBarButton(int id, const QIcon& icon);
    void UpdateTitle();
    void UpdateEditActions();

    CTolvarinDoc& m_doc;
    CTolvarinView* m_view = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<CUnitCommands> m_unitCommands;
    std::unique_ptr<CTextCommands> m_textCommands;
    CMainMenu* m_menu = nullptr;
    class QScrollArea* m_scroll = nullptr;
    class CSearchBar* m_search = nullptr;
    class QToolBar* m_toolBar = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QLabel* m_capsIndicator = nullptr;
    QLabel* m_numIndicator = nullptr;
    QLabel* m_scrollIndicator = nullptr;
    QLabel* m_changedIndicator = nullptr;
    QPointer<class CParamTableDlg> m_paramTable;
};
