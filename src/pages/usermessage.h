#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every message the program shows the user goes through here, so that tests
// can answer message boxes without a screen.
enum class MessageKind { Information, Warning, Error, Question };

QMessageBox::StandardButton ShowUserMessage(QWidget* parent, MessageKind kind, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

using UserMessageHandler =
    std::function<QMessageBox::StandardButton(MessageKind, const QString&, QMessageBox::StandardButtons)>;

// Replaces the message box; an empty handler restores it.
void SetUserMessageHandler(UserMessageHandler handler);

// The caption of every message box.
inline constexpr const char* APPLICATION_TITLE = "tolvarin";
