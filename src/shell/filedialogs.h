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

struct FileDialogHandler {
    std::function<QString()> open;
    std::function<QString(const QString& suggestion)> save;
};
// Empty functions restore the real dialogs.
void SetFileDialogHandler(FileDialogHandler handler);
// Replaces the backup question; an empty function restores the real dialog.
void SetBackupDialogHandler(std::function<QString(const QString& folder)> handler);
