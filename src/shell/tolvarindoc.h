#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <vector>

#include "configfile.h"
#include "configimage.h"

class QWidget;

// The one document: a configuration image with its file name and title. It
// remembers the image as last loaded or saved, so that it can tell whether
// there is anything to lose, and the file's content as last loaded or saved,
// so that a save does not silently overwrite a change made by another program.
class CTolvarinDoc : public QObject, public CConfigImage {
    Q_OBJECT
public:
    explicit CTolvarinDoc(QObject* parent = nullptr);

    // Defaults into the image, no file name, title "Unbenannt".
    bool OnNewDocument();
    // Reads the file; on failure the document stays as it was.
    FileResult OnOpenDocument(const QString& path);
    // Writes the image; whoever holds the pages stores them first. An empty
    // path means the file name is asked for (also when replace is set). False
    // when the user cancelled or writing failed (the failure has been shown);
    // parent is the questions' and messages' window.
    bool DoSave(const QString& path, bool replace, QWidget* parent);

    QString PathName() const { return m_path; }
    QString Title() const { return m_title; }

    // Changed since the last load or save: the image differs from it, the
    // pages hold edits not stored yet, or the image came from the unit.
    bool IsModified() const;
    // The pages were edited since they were last stored or loaded.
    void NoteEdited();
    // The pages and the image agree again (after a load or a successful store).
    void NotePagesExchanged();
    // The image came from outside (the unit, an import): counts as a change even if equal.
    void NoteReceived();
    // The image was read from the unit: received, the new state to compare with,
    // and, until the next New, Open or save, the station name is what a save
    // proposes as the file name.
    void NoteReadFromUnit();
    // The image as last opened, saved or read from the unit (the defaults after New).
    const std::vector<std::uint8_t>& Baseline() const { return m_baseline; }
    bool HasEdits() const { return m_edited; }
    // What the save dialog proposes.
    QString SuggestedFileName() const;

    // Undo and redo work on stored changes of the image. RecordStep makes the
    // change since the last step one undo step named text (nothing when the
    // image is unchanged); AcceptImage takes the image as it is without a step.
    QUndoStack& UndoStack() { return m_undo; }
    void RecordStep(const QString& text);
    void AcceptImage();
    // Sets the image to an undo step's state (ImageReplaced).
    void ApplyStep(const std::vector<std::uint8_t>& image);
    // Re-evaluates IsModified after the image changed behind the document's back.
    void RefreshModified();

    // The file now holds other content than it had when last loaded or saved
    // here (a change of its time alone loses nothing and does not count).
    bool ChangedOnDisk() const;

signals:
    void TitleChanged();
    void ModifiedChanged(bool modified);
    // The pages got or lost edits not stored yet.
    void EditsChanged();
    // Another program changed the file (noticed while it happens; a save asks again).
    void ChangedOutside();
    void BaselineChanged();
    // The image was replaced as a whole (New, Open, a reload, an undo step):
    // whatever shows it loads it afresh.
    void ImageReplaced();

private:
    void SetPathName(const QString& path);
    // Asks before a save would cut a longer file down to the image.
    bool ConfirmShortening(const QString& target, QWidget* parent) const;
    // Asks before a save would overwrite a change made outside; may reload the file instead.
    bool ConfirmOverwritingOutsideChange(const QString& target, QWidget* parent);
    // What the file holds now, as the watcher and the save's check compare it.
    void RememberDiskContent();
    void OnFileChanged();
    void MarkClean();
    void ResetSteps();

    QString m_path;
    QString m_title;
    std::vector<std::uint8_t> m_cleanData;
    std::vector<std::uint8_t> m_baseline;
    std::vector<std::uint8_t> m_stepData;
    QUndoStack m_undo;
    bool m_edited = false;
    bool m_received = false;
    bool m_fromUnit = false;
    bool m_reportedModified = false;
    QFileSystemWatcher m_watcher;
    QByteArray m_diskChecksum;  // of m_path's content as last loaded or saved; empty: none
    bool m_outsideChangeReported = false;
};

inline constexpr const char* UNTITLED_DOCUMENT = QT_TRANSLATE_NOOP("CTolvarinDoc", "Unbenannt");
