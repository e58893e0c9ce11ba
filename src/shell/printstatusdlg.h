#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QLineEdit;

// The window shown while the report is laid out onto pages: who made the
// program, which page is being prepared, and a notepad filling with writing.
class CPrintStatusDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int AnimationFrames = 11;

    explicit CPrintStatusDlg(QWidget* parent = nullptr);

    // Shows the window with the first frame; clears the cancel request.
    void Begin();
    // Next frame of the animation.
    void Step();
    void SetPage(int page);
    // Hides the window again.
    void End();

    // One page started: counter, next frame, then the user's input gets a
    // chance. False when the user asked to stop.
    bool OnPageStarted(int page);

    bool IsCancelled() const { return m_bCancelled; }
    void reject() override;

    int m_nPage = 0;
    QString m_strSoftware;
    QString m_strCopyright;
    int m_nIconStep = 0;
    bool m_bCancelled = false;

    QLabel* IconControl() const { return m_icon; }
    QLineEdit* PageControl() const { return m_page; }

private:
    void UpdateData();

    QLabel* m_icon = nullptr;
    QLineEdit* m_page = nullptr;
    QLabel* m_software = nullptr;
    QLabel* m_copyright = nullptr;
};

// Frame 0 is the blank page, then one line of writing more per frame, then
// the page turning over.
QPixmap NotepadFrame(int step);
