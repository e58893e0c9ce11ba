// The main window's commands that talk to the unit: read, write, restore a
// backup, the journal and series programming.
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
#include "windowbridge.h"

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
        AskWindow(this, [&] { go = ConfirmWrite(image, unit); });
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
