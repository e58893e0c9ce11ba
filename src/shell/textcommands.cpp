// The main window's commands on the text form and comparisons: export,
// import and compare.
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
