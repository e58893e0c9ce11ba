#pragma once

#include <QString>

#include <functional>

class QWidget;

// File name questions of the document commands, replaceable so that tests
// can answer them without a screen. An empty result means cancelled.
QString AskOpenFileName(QWidget* parent);
QString AskSaveFileName(QWidget* parent, const QString& suggestion);
// A backup to write back, starting in the backup folder.
QString AskBackupFileName(QWidget* parent, const QString& folder);

// Text forms of a configuration; withConfigFiles also offers .tvc files.
QString AskOpenTextFileName(QWidget* parent, const QString& title, bool withConfigFiles);
QString AskSaveTextFileName(QWidget* parent, const QString& suggestion);

struct FileDialogHandler {
    std::function<QString()> open;
    std::function<QString(const QString& suggestion)> save;
    std::function<QString(const QString& title)> openText;
    std::function<QString(const QString& suggestion)> saveText;
};
// Empty functions restore the real dialogs.
void SetFileDialogHandler(FileDialogHandler handler);
// Replaces the backup question; an empty function restores the real dialog.
void SetBackupDialogHandler(std::function<QString(const QString& folder)> handler);

// The table of a series programming (CSV).
QString AskSeriesTableFileName(QWidget* parent);
// A new table for a capture (CSV), asked as a file to save.
QString AskCaptureTableFileName(QWidget* parent);
// Replaces both questions; an empty function restores the real dialogs.
void SetSeriesTableDialogHandler(std::function<QString()> handler);
