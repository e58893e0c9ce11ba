// The main window's commands that talk to the unit: read, write, restore a
// backup, the journal and series programming.
#include "unitcommands.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

#include "backupstore.h"
#include "comparedlg.h"
#include "configfile.h"
#include "filedialogs.h"
#include "imagecheck.h"
#include "journal.h"
#include "journaldlg.h"
#include "linkmessages.h"
#include "progressdlg.h"
#include "safewrite.h"
#include "seriesdlg.h"
#include "settings.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "usermessage.h"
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
    const QString question = CUnitCommands::tr("Diese Sicherung in das Gerät schreiben?\n\nStation: %1\nGesichert am: %2\n\n"
                                               "Die Konfiguration im Gerät wird dadurch ersetzt.")
                                 .arg(info.station, info.taken.toString(CUnitCommands::tr("dd.MM.yyyy HH:mm:ss")));
    return ShowUserMessage(parent, MessageKind::Question, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

}  // namespace

CUnitCommands::CUnitCommands(CTolvarinView& view, QMainWindow& window, std::function<bool(const QString&)> openFile)
    : m_doc(view.Document()), m_view(view), m_window(window), m_openFile(std::move(openFile))
{
}

TRANSFEROPTIONS CUnitCommands::Options() const
{
    TRANSFEROPTIONS options = m_options;
    std::int32_t fast = DEFAULT_FASTTRANSFER;
    ReadSetting(FASTTRANSFER, fast);  // read anew for every transfer, as the port is
    options.fast = fast != 0;
    return options;
}

bool CUnitCommands::ReadUnit(CConfigImage& image)
{
    CProgressDlg dialog(&m_window);
    CProgressObserver observer(dialog);
    bool succeeded = false;
    // The image is the worker's until it returns; the window stays modal.
    dialog.Run([&] { succeeded = ReadFromUnit(image, observer, Options()); });
    ShowOutcome(succeeded, observer.m_message, dialog.CancelRequested());
    return succeeded;
}

void CUnitCommands::ShowOutcome(bool success, const QString& message, bool userCancelled)
{
    // A cancel the user chose, with nothing changed, needs no box to click
    // away; the status bar still says what happened.
    if (!success && userCancelled
        && (message == LinkText(MSG_CANCELLED) || message == LinkText(MSG_NOTHING_WRITTEN))) {
        m_window.statusBar()->showMessage(message, 10000);
        return;
    }
    ShowUserMessage(&m_window, success ? MessageKind::Information : MessageKind::Warning, message);
}

bool CUnitCommands::ConfirmWrite(const CConfigImage& image, const CConfigImage& unit)
{
    CCompareDlg look(image, unit, tr("Gerät"), true, &m_window);
    look.AskBeforeWriting();
    return look.exec() == QDialog::Accepted;
}

void CUnitCommands::WriteWithSafeguards(CConfigImage& image, const QString& restoring)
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
        AskWindow(&m_window, [&] { go = ConfirmWrite(image, unit); });
        return go;
    };
    CProgressDlg dialog(&m_window);
    CProgressObserver observer(dialog);
    SAFEWRITERESULT result;
    dialog.Run([&] { result = WriteToUnitSafely(image, observer, Options(), safe, look); });
    if (result.declined)
        return;  // the user's own answer needs no message
    if (result.verifyFailed && !result.backupPath.isEmpty()) {
        const QString question = result.message + tr("\n\nSoll diese Sicherung jetzt in das Gerät zurückgeschrieben werden?");
        if (ShowUserMessage(&m_window, MessageKind::Question, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            WriteBackup(result.backupPath, false);  // the question named it already
        return;
    }
    ShowOutcome(result.success, result.message, dialog.CancelRequested());
}

void CUnitCommands::ReadDocument()
{
    if (ReadUnit(m_doc))
        m_doc.NoteReadFromUnit();
    m_view.UpdatePages(false);
    m_doc.RecordStep(tr("Konfiguration lesen"));
}

bool CUnitCommands::ReadyToSend(const QString& command)
{
    // What the pages show is what goes to the unit; a refusal stops here,
    // before the date and time are stamped or the port is opened.
    if (!m_view.UpdatePages(true))
        return false;
    // Whatever reaches the unit becomes its configuration: a strange image
    // (a foreign file opened by mistake) needs the user's word first.
    if (ConfigurationDoubts(m_doc).empty()
        || ShowUserMessage(&m_window, MessageKind::Question,
                           QCoreApplication::translate(ImageCheckScope, MSG_NOT_A_CONFIGURATION) + tr(" Trotzdem schreiben?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        return true;
    SAFEWRITEOPTIONS safe = SafeWriteFromSettings();
    safe.command = command;
    const QString lost = JournalRefusedWrite(m_doc, Options(), safe,
                                             QCoreApplication::translate(ImageCheckScope, MSG_NOT_A_CONFIGURATION));
    if (!lost.isEmpty())
        ShowUserMessage(&m_window, MessageKind::Warning, lost);
    return false;
}

void CUnitCommands::WriteDocument()
{
    if (!ReadyToSend(QStringLiteral("window")))
        return;
    WriteWithSafeguards(m_doc);
    m_doc.RefreshModified();  // the stamps changed the image
    m_doc.AcceptImage();      // which is no step of the user's
}

void CUnitCommands::RestoreChosenBackup()
{
    const QString path = AskBackupFileName(&m_window, BackupFolderFromSettings());
    if (!path.isEmpty())
        WriteBackup(path, true);
}

void CUnitCommands::ShowJournal()
{
    CJournalDlg dialog(ReadJournal(JournalFolderSetting()), &m_window);
    QObject::connect(&dialog, &CJournalDlg::OpenBackup, &m_window, [this, &dialog](const QString& path) {
        if (m_openFile(path))
            dialog.accept();
    });
    QObject::connect(&dialog, &CJournalDlg::CompareBackup, &m_window, [this, &dialog](const QString& path) {
        if (!m_view.UpdatePages(true))
            return;
        CConfigImage backup;
        const FileResult loaded = LoadConfigFile(path, backup);
        if (!loaded.ok) {
            ShowUserMessage(&dialog, MessageKind::Warning, loaded.message);
            return;
        }
        NewCompareWindow(m_window, m_view, backup, QFileInfo(path).fileName())->show();
        dialog.accept();
    });
    dialog.exec();
}

void CUnitCommands::ProgramSeries()
{
    // The base goes to every unit: the same checks as a write, once for the whole series.
    if (!ReadyToSend(QStringLiteral("series")))
        return;
    // Modal: the base and the port stay the series' own while it runs.
    CSeriesDlg dialog(m_doc, Options(), &m_window);
    dialog.exec();
}

void CUnitCommands::WriteBackup(const QString& path, bool confirm)
{
    CConfigImage backup;
    const FileResult loaded = LoadConfigFile(path, backup);
    if (!loaded.ok) {
        ShowUserMessage(&m_window, MessageKind::Warning, loaded.message);
        return;
    }
    if (confirm && !ConfirmRestore(&m_window, path, backup))
        return;
    WriteWithSafeguards(backup, path);
}
