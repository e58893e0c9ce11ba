#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

#include "unittransfer.h"

class CConfigImage;
class CTolvarinDoc;
class CTolvarinView;
class QMainWindow;

// The main window's commands that talk to the unit: read, write, restore a
// backup, the journal of writes and series programming. Each runs behind the
// window's progress and ends in its messages.
class CUnitCommands {
    Q_DECLARE_TR_FUNCTIONS(CUnitCommands)
public:
    // openFile opens a file as the document, after asking to save the one
    // open (a backup chosen in the journal); true when it did.
    CUnitCommands(CTolvarinView& view, QMainWindow& window, std::function<bool(const QString&)> openFile);

    // Port, timing and trace of the transfers; by default the COMPORT
    // setting at the unit's own timing.
    void SetOptions(const TRANSFEROPTIONS& options) { m_options = options; }
    // Reads the unit into image behind the progress window, then shows the
    // transfer's one message. True when it succeeded.
    bool ReadUnit(CConfigImage& image);

    void ReadDocument();
    void WriteDocument();
    // Writes a backup chosen in the backup folder back to the unit, with the
    // safeguards of every write; the document stays as it is.
    void RestoreChosenBackup();
    // Programs unit after unit from a table, the document as the base.
    void ProgramSeries();
    // The journal of writes; a record's backup opens or is compared.
    void ShowJournal();

private:
    // The options of the next transfer, with the settings as they are now.
    TRANSFEROPTIONS Options() const;
    // The pages stored and, for an image that looks like no configuration, the
    // user's word; a refusal of the user's goes into the journal as command's.
    bool ReadyToSend(const QString& command);
    // Writes image with the safeguards the settings ask for; after a failed
    // verify it offers to write the backup just taken back.
    // restoring: the backup file image came from.
    void WriteWithSafeguards(CConfigImage& image, const QString& restoring = {});
    // The transfer's one message; none for a cancel the user chose that changed nothing.
    void ShowOutcome(bool success, const QString& message, bool userCancelled);
    // The look before a write: what changes in the unit; true to send.
    bool ConfirmWrite(const CConfigImage& image, const CConfigImage& unit);
    // confirm: ask first, naming the backup's station and date.
    void WriteBackup(const QString& path, bool confirm);

    CTolvarinDoc& m_doc;
    CTolvarinView& m_view;
    QMainWindow& m_window;
    std::function<bool(const QString&)> m_openFile;
    TRANSFEROPTIONS m_options;
};
