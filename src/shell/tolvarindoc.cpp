#include "tolvarindoc.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "backupstore.h"
#include "filedialogs.h"
#include "recentfiles.h"
#include "usermessage.h"

namespace {

// One stored change: the image before and after it.
class CImageStep final : public QUndoCommand {
public:
    CImageStep(CTolvarinDoc& doc, std::vector<std::uint8_t> before, std::vector<std::uint8_t> after, const QString& text)
        : QUndoCommand(text), m_doc(doc), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void undo() override { m_doc.ApplyStep(m_before); }
    void redo() override
    {
        // Pushed after the change happened: the first redo has nothing to do.
        if (m_pushed)
            m_doc.ApplyStep(m_after);
        m_pushed = true;
    }

private:
    CTolvarinDoc& m_doc;
    std::vector<std::uint8_t> m_before;
    std::vector<std::uint8_t> m_after;
    bool m_pushed = false;
};

// The checksum of a regular file's whole content; empty for anything else,
// which is never read (a FIFO put in the file's place would block).
QByteArray ContentChecksum(const QString& path)
{
    if (StatFile(path).kind != FileKind::Regular)
        return {};
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

}  // namespace

CTolvarinDoc::CTolvarinDoc(QObject* parent)
    : QObject(parent), CConfigImage(ConfigImageSize), m_title(tr(UNTITLED_DOCUMENT))
{
    MarkClean();
    ResetSteps();
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CTolvarinDoc::OnFileChanged);
}

void CTolvarinDoc::ResetSteps()
{
    m_undo.clear();
    m_stepData = data;
}

void CTolvarinDoc::RecordStep(const QString& text)
{
    if (data == m_stepData)
        return;
    m_undo.push(new CImageStep(*this, m_stepData, data, text));
    m_stepData = data;
}

void CTolvarinDoc::AcceptImage() { m_stepData = data; }

void CTolvarinDoc::ApplyStep(const std::vector<std::uint8_t>& image)
{
    data = image;
    m_stepData = image;
    emit ImageReplaced();
    RefreshModified();
}

bool CTolvarinDoc::OnNewDocument()
{
    LoadDefaults();
    SetPathName(QString());
    MarkClean();
    ResetSteps();
    RememberDiskContent();
    emit ImageReplaced();
    return true;
}

FileResult CTolvarinDoc::OnOpenDocument(const QString& path)
{
    const FileResult result = LoadConfigFile(path, *this);
    if (!result.ok)
        return result;
    SetPathName(path);
    MarkClean();
    ResetSteps();
    RememberDiskContent();
    emit ImageReplaced();
    return result;
}

bool CTolvarinDoc::DoSave(const QString& path, bool replace, QWidget* parent)
{
    QString target = path;
    if (target.isEmpty() || replace) {
        target = AskSaveFileName(parent, SuggestedFileName());
        if (target.isEmpty())
            return false;
    }
    if (!ConfirmOverwritingOutsideChange(target, parent) || !ConfirmShortening(target, parent))
        return false;
    const FileResult result = SaveConfigFile(target, *this);
    if (!result.ok)
        ShowUserMessage(parent, MessageKind::Warning, result.message);
    // Once replaced, the file holds what the document holds, confirmed or not.
    if (!result.ok && !result.replaced)
        return false;
    SetPathName(target);
    MarkClean();
    RememberDiskContent();
    CRecentFileList().Add(target);
    return true;
}

QString CTolvarinDoc::SuggestedFileName() const
{
    // A configuration from the unit is named after its station, in the folder
    // of the file open before, if any.
    if (m_fromUnit) {
        const QString station = FileNameSafe(StationName(*this));
        if (!station.isEmpty()) {
            const QString name = station + QStringLiteral(".tvc");
            return m_path.isEmpty() ? name : QFileInfo(m_path).dir().filePath(name);
        }
    }
    return m_path.isEmpty() ? m_title + QStringLiteral(".tvc") : m_path;
}

bool CTolvarinDoc::ChangedOnDisk() const
{
    if (m_path.isEmpty() || m_diskChecksum.isEmpty())
        return false;
    // Gone or no regular file: a save loses nothing, or refuses with its own reason.
    const QByteArray now = ContentChecksum(m_path);
    return !now.isEmpty() && now != m_diskChecksum;
}

bool CTolvarinDoc::ConfirmOverwritingOutsideChange(const QString& target, QWidget* parent)
{
    if (m_path.isEmpty() || QFileInfo(target).absoluteFilePath() != m_path || !ChangedOnDisk())
        return true;
    const auto answer = ShowUserMessage(parent, MessageKind::Question,
                                        tr("Die Datei wurde außerhalb des Programms geändert. Trotzdem speichern?"),
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Reset, QMessageBox::No,
                                        {{QMessageBox::Reset, tr("Neu laden")}});
    if (answer == QMessageBox::Reset) {
        // The user chose the file's content over the edits.
        if (const FileResult loaded = OnOpenDocument(m_path); !loaded.ok)
            ShowUserMessage(parent, MessageKind::Warning, loaded.message);
    }
    return answer == QMessageBox::Yes;
}

void CTolvarinDoc::RememberDiskContent()
{
    m_diskChecksum = m_path.isEmpty() ? QByteArray() : ContentChecksum(m_path);
    m_outsideChangeReported = false;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_path.isEmpty())
        m_watcher.addPath(m_path);
}

void CTolvarinDoc::OnFileChanged()
{
    // A file replaced by renaming (as every save here and in tolvarin-cli does)
    // drops out of the watch: watch the new one under the same name.
    if (!m_path.isEmpty() && !m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    if (!m_outsideChangeReported && ChangedOnDisk()) {
        m_outsideChangeReported = true;
        emit ChangedOutside();
    }
}

bool CTolvarinDoc::ConfirmShortening(const QString& target, QWidget* parent) const
{
    // A longer file opens as its first image-size bytes; writing it back
    // drops the rest, which may be something the user wants to keep.
    const FileStatus status = StatFile(target);
    if (status.kind != FileKind::Regular || status.size <= static_cast<qint64>(data.size()))
        return true;
    const QString question = tr("%1 ist %2 Bytes lang. Beim Speichern wird die Datei auf %3 Bytes gekürzt, "
                                            "die Bytes dahinter gehen verloren. Trotzdem speichern?")
                                 .arg(QFileInfo(target).fileName())
                                 .arg(status.size)
                                 .arg(data.size());
    return ShowUserMessage(parent, MessageKind::Question, question, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No) == QMessageBox::Yes;
}

bool CTolvarinDoc::IsModified() const { return m_edited || m_received || data != m_cleanData; }

void CTolvarinDoc::NoteEdited()
{
    const bool was = m_edited;
    m_edited = true;
    RefreshModified();
    if (!was)
        emit EditsChanged();
}

void CTolvarinDoc::NotePagesExchanged()
{
    const bool was = m_edited;
    m_edited = false;
    RefreshModified();
    if (was)
        emit EditsChanged();
}

void CTolvarinDoc::NoteReadFromUnit()
{
    NoteReceived();
    m_fromUnit = true;
    m_baseline = data;
    emit BaselineChanged();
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
    m_fromUnit = false;
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_title = path.isEmpty() ? tr(UNTITLED_DOCUMENT) : QFileInfo(path).fileName();
    emit TitleChanged();
}

void CTolvarinDoc::MarkClean()
{
    m_cleanData = data;
    m_baseline = data;
    emit BaselineChanged();
    if (m_edited) {
        m_edited = false;
        emit EditsChanged();
    }
    m_received = false;
    RefreshModified();
}
