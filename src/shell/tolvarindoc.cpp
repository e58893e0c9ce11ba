#include "tolvarindoc.h"

#include <QFileInfo>

#include "filedialogs.h"
#include "recentfiles.h"
#include "tolvarinview.h"
#include "usermessage.h"

CTolvarinDoc::CTolvarinDoc(QObject* parent)
    : QObject(parent), CConfigImage(ConfigImageSize), m_title(QString::fromUtf8(UNTITLED_DOCUMENT))
{
    MarkClean();
}

bool CTolvarinDoc::OnNewDocument()
{
    LoadDefaults();
    SetPathName(QString());
    MarkClean();
    return true;
}

FileResult CTolvarinDoc::OnOpenDocument(const QString& path)
{
    const FileResult result = LoadConfigFile(path, *this);
    if (!result.ok)
        return result;
    SetPathName(path);
    MarkClean();
    return result;
}

bool CTolvarinDoc::DoSave(const QString& path, bool replace)
{
    // The pages hold what the user sees; without them nothing is written.
    if (!m_view || !m_view->UpdatePages(true))
        return false;
    QString target = path;
    if (target.isEmpty() || replace) {
        const QString suggestion = m_path.isEmpty() ? m_title + QStringLiteral(".tvc") : m_path;
        target = AskSaveFileName(m_view, suggestion);
        if (target.isEmpty())
            return false;
    }
    if (!ConfirmShortening(target))
        return false;
    const FileResult result = SaveConfigFile(target, *this);
    if (!result.ok) {
        ShowUserMessage(m_view, MessageKind::Warning, result.message);
        return false;
    }
    SetPathName(target);
    MarkClean();
    CRecentFileList().Add(target);
    return true;
}

bool CTolvarinDoc::ConfirmShortening(const QString& target) const
{
    // A longer file opens as its first image-size bytes; writing it back
    // drops the rest, which may be something the user wants to keep.
    const FileStatus status = StatFile(target);
    if (status.kind != FileKind::Regular || status.size <= static_cast<qint64>(data.size()))
        return true;
    const QString question = QStringLiteral("%1 ist %2 Bytes lang. Beim Speichern wird die Datei auf %3 Bytes gekürzt, "
                                            "die Bytes dahinter gehen verloren. Trotzdem speichern?")
                                 .arg(QFileInfo(target).fileName())
                                 .arg(status.size)
                                 .arg(data.size());
    return ShowUserMessage(m_view, MessageKind::Question, question, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No) == QMessageBox::Yes;
}

bool CTolvarinDoc::IsModified() const { return m_edited || m_received || data != m_cleanData; }

void CTolvarinDoc::NoteEdited()
{
    m_edited = true;
    RefreshModified();
}

void CTolvarinDoc::NotePagesExchanged()
{
    m_edited = false;
    RefreshModified();
}

void CTolvarinDoc::NoteReceived()
{
    m_received = true;
    RefreshModified();
}

void CTolvarinDoc::RefreshModified()
{
    const bool modified = IsModified();
    if (modified != m_reportedModified) {
        m_reportedModified = modified;
        emit ModifiedChanged(modified);
    }
}

void CTolvarinDoc::SetPathName(const QString& path)
{
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_title = path.isEmpty() ? QString::fromUtf8(UNTITLED_DOCUMENT) : QFileInfo(path).fileName();
    emit TitleChanged();
}

void CTolvarinDoc::MarkClean()
{
    m_cleanData = data;
    m_edited = false;
    m_received = false;
    RefreshModified();
}
