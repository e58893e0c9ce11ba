#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

// Every message the program shows the user goes through here, so that tests
// can answer message boxes without a screen.
enum class MessageKind { Information, Warning, Error, Question };

// buttonTexts names a standard button after what it does here ("Neu laden"); the
// answer is still that standard button.
QMessageBox::StandardButton ShowUserMessage(QWidget* parent, MessageKind kind, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                            const std::vector<std::pair<QMessageBox::StandardButton, QString>>& buttonTexts = {});

using UserMessageHandler =
    std::function<QMessageBox::StandardButton(MessageKind, const QString&, QMessageBox::StandardButtons)>;

// Replaces the message box; an empty handler restores it.
void SetUserMessageHandler(UserMessageHandler handler);

// The caption of every message box.
inline constexpr const char* APPLICATION_TITLE = "tolvarin";
