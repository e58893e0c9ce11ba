// The main window's commands on the text form and comparisons: export,
// import and compare.
#include "textcommands.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

#include "comparedlg.h"
#include "configfile.h"
#include "configtext.h"
#include "filedialogs.h"
#include "modeltranslation.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "unitcommands.h"
#include "usermessage.h"

// All three parameters are kept as references and the document is taken from the view, so view,
// document, window and unit commands must outlive this object. The pages and these commands work
// on the same image.
CTextCommands::CTextCommands(CTolvarinView& view, QMainWindow& window, CUnitCommands& unit)
    : m_doc(view.Document()), m_view(view), m_window(window), m_unit(unit)
{
}

void CTextCommands::ExportDocument()
{
    // What the pages show is what is exported.
    if (!m_view.UpdatePages(true))
        return;
    // completeBaseName() cuts only the last suffix: "Haus.2.tvc" is offered as "Haus.2.txt". A
    // document without a path offers its title.
    const QString base = m_doc.PathName().isEmpty() ? m_doc.Title() : QFileInfo(m_doc.PathName()).completeBaseName();
    const QString path = AskSaveTextFileName(&m_window, base + QStringLiteral(".txt"));
    if (path.isEmpty())
        return;
    // No is the default button, and any answer but Yes leaves the PIN out of the text.
    const bool withPin =
        ShowUserMessage(&m_window, MessageKind::Question, tr("Die PIN in den Text aufnehmen?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    const std::string text = ExportConfigText(m_doc, withPin);
    if (const FileResult saved = SaveTextFile(path, text); !saved.ok)
        ShowUserMessage(&m_window, MessageKind::Warning, saved.message);
}

namespace {

// The whole file, or the German reason why not.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString& failure)
{
    const FileResult loaded = LoadTextFile(path, bytes);
    // A reason that names the file already says which one.
    if (!loaded.ok)
        failure = loaded.namesFile ? loaded.message
                                   : CTextCommands::tr("Die Datei %1 kann nicht gelesen werden.\n%2").arg(QDir::toNativeSeparators(path), loaded.message);
    // failure is written only when this is false; after success it holds what the caller put in.
    return loaded.ok;
}

// Reads text in place through a view with an explicit size, so a zero byte does not end it early.
// base is const and the outcome comes back as a separate image, which lets a caller drop it
// without undoing anything.
ConfigTextImport ImportOnto(const QByteArray& text, const std::vector<std::uint8_t>& base)
{
    return ImportConfigText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), base);
}

// Call it only after ok() was false: the callers dereference the result's error to get here.
QString ImportFailure(const QString& path, const ConfigTextError& error)
{
    return CTextCommands::tr("%1 kann nicht übernommen werden:\n%2")
        .arg(QFileInfo(path).fileName(), ConfigTextErrorText(error));
}

}  // namespace

void CTextCommands::ImportChosenText()
{
    const QString path = AskOpenTextFileName(&m_window, tr("Importieren"), false);
    if (!path.isEmpty())
        ApplyTextFile(path);
}

bool CTextCommands::ApplyTextFile(const QString& path)
{
    // Edits on the pages are kept: they are stored first and the text applies on top.
    if (!m_view.StoreEdits())
        return false;
    QByteArray text;
    QString failure;
    if (!ReadWholeFile(path, text, failure)) {
        ShowUserMessage(&m_window, MessageKind::Warning, failure);
        return false;
    }
    const ConfigTextImport result = ImportOnto(text, m_doc.data);
    if (!result.ok()) {
        ShowUserMessage(&m_window, MessageKind::Warning, ImportFailure(path, *result.error));
        return false;
    }
    // Reached only with an accepted text, so a rejected one never touches the image. The data must
    // be replaced before RecordStep, which compares it with the image of the last step and pushes
    // the pair as one undo step. A text that changes no byte adds no step, yet NoteReceived still
    // marks the document modified.
    m_doc.data = result.data;
    m_doc.NoteReceived();
    m_view.UpdatePages(false);
    m_doc.RecordStep(tr("Importieren von %1").arg(QFileInfo(path).fileName()));
    return true;
}

// Fills a second image from a file, a text or the unit and hands it to a compare window. A
// cancelled choice or a failed source returns before a window is made.
void CTextCommands::CompareDocument()
{
    // The document as the pages show it.
    if (!m_view.UpdatePages(true))
        return;
    // Yes: a file, No: the unit; the buttons say so themselves.
    const auto source = ShowUserMessage(
        &m_window, MessageKind::Question,
        tr("Womit soll das Dokument verglichen werden?\n\n"
           "Mit einer Datei (.tvc oder Text) oder mit der Konfiguration im Gerät."),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
        {{QMessageBox::Yes, tr("Mit &Datei…")}, {QMessageBox::No, tr("Mit &Gerät")}, {QMessageBox::Cancel, tr("Abbrechen")}});
    CConfigImage other;
    QString otherName;
    if (source == QMessageBox::Yes) {
        const QString path = AskOpenTextFileName(&m_window, tr("Vergleichen mit"), true);
        if (path.isEmpty())
            return;
        otherName = QFileInfo(path).fileName();
        // The suffix alone decides, in upper or lower case, how the file is read: any other suffix
        // is taken as text, whatever the content.
        if (QFileInfo(path).suffix().compare(QLatin1String(CONFIG_FILE_SUFFIX), Qt::CaseInsensitive) == 0) {
            const FileResult loaded = LoadConfigFile(path, other);
            if (!loaded.ok) {
                ShowUserMessage(&m_window, MessageKind::Warning, loaded.message);
                return;
            }
        } else {
            // A text applies onto this document, so a template shows what it would change.
            QByteArray text;
            QString failure;
            if (!ReadWholeFile(path, text, failure)) {
                ShowUserMessage(&m_window, MessageKind::Warning, failure);
                return;
            }
            const ConfigTextImport result = ImportOnto(text, m_doc.data);
            if (!result.ok()) {
                ShowUserMessage(&m_window, MessageKind::Warning, ImportFailure(path, *result.error));
                return;
            }
            // Only the second image gets the imported data; the document itself is not changed and
            // no undo step arises.
            other.data = result.data;
        }
    } else if (source == QMessageBox::No) {
        otherName = tr("Gerät");
        if (!m_unit.ReadUnit(other))
            return;
    } else {
        // Cancel ends here.
        return;
    }
    // The last argument is true only when the other side came from the unit. show() does not wait
    // for the window to be closed.
    NewCompareWindow(m_window, m_view, other, otherName, source == QMessageBox::No)->show();
}
