/*
 * Keeps three kinds of state side by side: values read from the settings, snapshots of what was
 * shown at opening, and the widgets being edited. On OK the snapshots decide which transfer and
 * language settings are written. The search thread shares m_cancelSearch and the status label with
 * the dialog, so both must outlive it. The accessors hand out widgets that remain the dialog's
 * property.
 */
#pragma once

#include <QDialog>

#include <atomic>
#include <cstdint>

#include "language.h"
#include "safewrite.h"

class QCheckBox;
#include "linktiming.h"
#include "portname.h"
#include "portsearch.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QThread;

// "Setup": the serial port, the four print margins, the transfer mode and the language.
class CSetupDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSetupDlg(QWidget* parent = nullptr);
    ~CSetupDlg() override;

    void accept() override;
    void done(int result) override;

    QComboBox* PortList() const { return m_port; }
    QLineEdit* LeftEdit() const { return m_left; }
    QLineEdit* RightEdit() const { return m_right; }
    QLineEdit* UpperEdit() const { return m_upper; }
    QLineEdit* BottomEdit() const { return m_bottom; }
    QLabel* PortDevice() const { return m_device; }
    QCheckBox* BackupCheck() const { return m_backup; }
    QCheckBox* VerifyCheck() const { return m_verify; }
    QCheckBox* PreviewCheck() const { return m_preview; }
    QLineEdit* BackupFolderEdit() const { return m_backupFolder; }
    QPushButton* SearchButton() const { return m_search; }
    QLabel* SearchStatus() const { return m_searchStatus; }
    // True from the start of a search until StopSearch has joined the thread, so also while a
    // cancel is still taking effect.
    bool Searching() const { return m_searchThread != nullptr; }
    // The waits of the search (tests shorten them).
    void SetSearchTiming(const LINKTIMING& timing) { m_searchTiming = timing; }

    // What the port field holds now.
    PORTCHOICE PortChoice() const;
    QCheckBox* FastTransferBox() const { return m_fast; }
    QCheckBox* JournalCheck() const { return m_journal; }
    QLineEdit* JournalFolderEdit() const { return m_journalFolder; }
    QComboBox* LanguageList() const { return m_language; }

private:
    // The dialog's groups, each with its fields filled from the settings.
    class QGroupBox* NewPortGroup();
    class QGroupBox* NewMarginGroup();
    class QGroupBox* NewTransferGroup();
    class QGroupBox* NewLanguageGroup();
    bool CheckMargin(QLineEdit* edit, std::int32_t& value);
    void ShowPortDevice();
    void BrowseBackupFolder();
    void StoreSafeguards();
    void StoreLanguage();
    // The system's ports after the six "COM n" entries, refreshed; the choice stays.
    void FillSystemPorts(const PORTCHOICE& choice);
    void SelectChoice(const PORTCHOICE& choice);
    void StartOrCancelSearch();
    void SearchFinished(const SEARCHRESULT& result);
    void StopSearch();

    // Changed by accept once the margins have passed; until then the port field is read through
    // PortChoice.
    PORTCHOICE m_portChoice;
    std::int32_t m_leftMargin = 0;
    std::int32_t m_rightMargin = 0;
    std::int32_t m_upperMargin = 0;
    std::int32_t m_bottomMargin = 0;
    // Stays as read when the box is toggled, because StoreSafeguards compares the box with it.
    std::int32_t m_fastTransfer = DEFAULT_FASTTRANSFER;

    SAFEWRITEOPTIONS m_shownSafeguards;  // as the dialog opened
    bool m_shownPreview = false;
    LanguageChoice m_shownLanguage = LanguageChoice::Automatic;

    // The layouts give these widgets their parents, so Qt deletes them with the dialog.
    QComboBox* m_port = nullptr;
    QLabel* m_device = nullptr;
    QPushButton* m_search = nullptr;
    QLabel* m_searchStatus = nullptr;
    // Has no parent and is deleted by StopSearch; non-null means a search has started and is not
    // yet joined.
    QThread* m_searchThread = nullptr;
    // Atomic because the dialog writes it while the search thread reads it.
    std::atomic<bool> m_cancelSearch{false};
    // Copied when a search starts, so a change does not reach one already running.
    LINKTIMING m_searchTiming;
    QLineEdit* m_left = nullptr;
    QLineEdit* m_right = nullptr;
    QLineEdit* m_upper = nullptr;
    QLineEdit* m_bottom = nullptr;
    QCheckBox* m_backup = nullptr;
    QCheckBox* m_verify = nullptr;
    QCheckBox* m_preview = nullptr;
    QLineEdit* m_backupFolder = nullptr;
    QCheckBox* m_fast = nullptr;
    QCheckBox* m_journal = nullptr;
    QLineEdit* m_journalFolder = nullptr;
    bool m_shownJournal = true;
    QString m_shownJournalFolder;
    QComboBox* m_language = nullptr;
};
