#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "configimage.h"
#include "seriesrecord.h"
#include "seriesrun.h"
#include "seriestable.h"
#include "unittransfer.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QThread;

// Series programming in the window: a table of units on top of a base
// configuration, the run's options, and the run itself on a worker thread.
// The window binds the controls; reading the table and the run are the
// engine's (LoadSeriesTable, RunSeries).
class CSeriesDlg : public QDialog {
    Q_OBJECT
public:
    // base: the configuration every row starts from; transfer: port, timing
    // and fast mode as the other transfers take them from the settings.
    CSeriesDlg(const CConfigImage& base, const TRANSFEROPTIONS& transfer, QWidget* parent = nullptr);
    ~CSeriesDlg() override;

    // Reads and checks the table; false, with the reason shown in the window
    // and Start disabled, when it cannot be used.
    bool LoadTable(const QString& path);
    // Start (resume: Fortsetzen): returns at once; false when the options were refused.
    // With "Nur prüfen" a check of the table: nothing is written.
    bool StartRun(bool resume);
    // Erfassen: reads units into a new table at path until Abbrechen; returns at once.
    bool StartCapture(const QString& path);
    bool IsRunning() const { return m_thread != nullptr; }

    // The state texts of the grid, in the window's language.
    static QString StateText(SeriesRowState state);
    static constexpr int StateColumn = 0;
    static constexpr int LabelColumn = 1;

    QTableWidget* Grid() const { return m_grid; }
    QLabel* TablePath() const { return m_tablePath; }
    QLabel* TableMessage() const { return m_tableMessage; }
    QLineEdit* LogEdit() const { return m_logEdit; }
    QLineEdit* KeepEdit() const { return m_keepEdit; }
    QCheckBox* VerifyCheck() const { return m_verifyCheck; }
    QCheckBox* FastCheck() const { return m_fastCheck; }
    QCheckBox* CheckOnlyCheck() const { return m_checkOnly; }
    QPushButton* CaptureButton() const { return m_captureButton; }
    QRadioButton* ConfirmNextRadio() const { return m_confirmRadio; }
    QPushButton* StartButton() const { return m_startButton; }
    QPushButton* ResumeButton() const { return m_resumeButton; }
    QPushButton* CancelButton() const { return m_cancelButton; }
    QPushButton* NextButton() const { return m_nextButton; }
    QLabel* StepLine() const { return m_step; }
    QLabel* StatusLine() const { return m_status; }
    QProgressBar* Bar() const { return m_bar; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The options group, fast checked or not, and the row of buttons.
    class QGroupBox* NewOptions(bool fast);
    class QHBoxLayout* NewButtons();
    class CObserver;
    friend class CObserver;

    void OnChooseTable();
    void OnCapture();
    void ShowChecked(const SERIESCHECKENTRY& entry);
    void AddCaptured(int row, const QString& station);
    // No table, the grid empty, path shown as the table's.
    void ClearTable(const QString& path);
    // Clears the step, the status and the bar before a run.
    void ResetProgress();
    void StartWorker(std::function<void()> work);
    void OnCancel();
    void OnRunEnded();
    void ShowRowState(std::size_t row, SeriesRowState state, const QString& message = {});
    void UpdateControls();
    // The ids of the keep field; false after the reason was shown.
    bool KeepIds(std::vector<std::int32_t>& ids);
    // Asks while a run is under way; true when the window may close now.
    bool MayClose();

    CConfigImage m_base;  // a copy: the document may not change under the run
    const TRANSFEROPTIONS m_transfer;
    SeriesTable m_table;
    bool m_tableOk = false;
    // What the worker reads while it runs; left alone until it has ended.
    SERIESOPTIONS m_runOptions;
    SERIESCHECKOPTIONS m_checkOptions;
    SERIESCAPTUREOPTIONS m_captureOptions;
    bool m_capturing = false;
    std::unique_ptr<CObserver> m_observer;
    QThread* m_thread = nullptr;
    SERIESSUMMARY m_summary;
    bool m_closeWhenEnded = false;

    QLabel* m_tablePath = nullptr;
    QLabel* m_tableMessage = nullptr;
    QTableWidget* m_grid = nullptr;
    QCheckBox* m_verifyCheck = nullptr;
    QCheckBox* m_fastCheck = nullptr;
    QCheckBox* m_checkOnly = nullptr;
    QPushButton* m_captureButton = nullptr;
    QLineEdit* m_keepEdit = nullptr;
    QRadioButton* m_disconnectRadio = nullptr;
    QRadioButton* m_confirmRadio = nullptr;
    QLineEdit* m_logEdit = nullptr;
    QPushButton* m_chooseButton = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_resumeButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QLabel* m_step = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_bar = nullptr;
};
