#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

// Every message the program shows the user goes through here, so that tests
// can answer message boxes without a screen. Messages name files, table
// cells and the unit's data, so they are shown as plain text: read as markup,
// an <img> among them would load whatever file it names.
enum class MessageKind { Information, Warning, Error, Question };

// buttonTexts names a standard button after what it does here ("Neu laden"); the
// answer is still that standard button.
QMessageBox::StandardButton ShowUserMessage(QWidget* parent, MessageKind kind, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                            const std::vector<std::pair<QMessageBox::StandardButton, QString>>& buttonTexts = {});

// Answers the box in its place, which is built but not shown.
using UserMessageHandler = std::function<QMessageBox::StandardButton(MessageKind, const QMessageBox&)>;

// Replaces the message box; an empty handler restores it.
void SetUserMessageHandler(UserMessageHandler handler);

// A label for text from outside the program (a path, a table's cell, what
// the unit holds, a message naming one): shown as it is, never as markup.
QLabel* NewPlainLabel(const QString& text = QString(), QWidget* parent = nullptr);

// The same for a tooltip, which has no plain mode: text that Qt would take
// for markup comes back as markup that shows it as it is.
QString PlainToolTip(const QString& text);

// The caption of every message box.
inline constexpr const char* APPLICATION_TITLE = "tolvarin";
