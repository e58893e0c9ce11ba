#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <functional>

#include "language.h"

class QTextBrowser;
class QToolButton;

// The manual inside the program: its HTML pages from the folder found beside
// the program, with back, forward and the contents page; links leave for the
// desktop's browser only where they point outside the manual.
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    // folder: the manual in one language (its index.html and chapters).
    CHelpWindow(const QString& folder, QWidget* parent = nullptr);

    // Shows the chapter holding the anchor, scrolled to it.
    void ShowAnchor(const QString& anchor);
    QTextBrowser* Browser() const { return m_browser; }
    class QLineEdit* FindField() const { return m_find; }
    // Selects the next hit of the search field's text (next: after the one
    // selected; else the one at it), round at the end; false when there is none.
    bool Find(bool next);

private:
    void UpdateTitle();

    QString m_folder;
    QTextBrowser* m_browser;
    QToolButton* m_back;
    QToolButton* m_forward;
    class QLineEdit* m_find;
};

// The language the program's windows are shown in, which the manual follows.
UiLanguage ShownLanguage();

// Opens the manual at the anchor for the window from: in a help window of
// from's window (so that a modal dialog does not block it), in the program's
// language, found beside the program in programDir. Tells the user where it
// looked when the manual is missing.
void ShowManual(QWidget* from, const QString& anchor,
                const QString& programDir = QCoreApplication::applicationDirPath());

// Where F1 and the manual item send the anchor; ShowManual unless a test
// listens instead. An empty handler brings ShowManual back.
using HelpHandler = std::function<void(QWidget* from, const QString& anchor)>;
void SetHelpHandler(HelpHandler handler);
void RequestHelp(QWidget* from, const QString& anchor);
