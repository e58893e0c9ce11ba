#pragma once

#include <QDialog>

#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;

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

    // Esc asks the work to stop; the window stays until the work has ended.
    bool CancelRequested() const { return m_cancelRequested; }
    void reject() override;

    QLabel* StatusLine() const { return m_status; }
    QProgressBar* Bar() const { return m_bar; }

private:
    QLabel* m_status = nullptr;
    QProgressBar* m_bar = nullptr;
    std::atomic<bool> m_cancelRequested{false};
    bool m_running = false;
};
