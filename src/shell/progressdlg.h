#pragma once

#include <QDialog>

#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// The small status window of a transfer: a status line and a bar. It stays
// modal while the work runs on a worker thread, so the main window keeps
// painting; the setters may be called from that thread.
class CProgressDlg : public QDialog {
    Q_OBJECT
public:
    explicit CProgressDlg(QWidget* owner = nullptr);

    // Runs work on a worker thread and returns when it has finished.
    void Run(std::function<void()> work);

    // Thread-safe: queued to the dialog's thread.
    void SetStatus(const QString& text);
    void SetRange(int low, int high);
    void SetPos(int position);

    // Esc and "Abbrechen" ask the work to stop; the window stays until the
    // work has ended.
    bool CancelRequested() const { return m_cancelRequested; }
    void reject() override;
    // Thread-safe. While false, Esc and the button (disabled) ask nothing.
    void SetCancellable(bool cancellable);
    // Thread-safe: a request the work could not follow is forgotten.
    void ForgetCancel() { m_cancelRequested = false; }

    QLabel* StatusLine() const { return m_status; }
    QProgressBar* Bar() const { return m_bar; }
    QPushButton* CancelButton() const { return m_cancel; }
    // "42 %  ·  536 von 1277 Bytes" in the data phases, "42 %" otherwise.
    QLabel* Amount() const { return m_amount; }

private:
    void ShowAmount();

    QLabel* m_status = nullptr;
    QLabel* m_amount = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    std::atomic<bool> m_cancelRequested{false};
    std::atomic<bool> m_cancellable{true};
    bool m_running = false;
};
