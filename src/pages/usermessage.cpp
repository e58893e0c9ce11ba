/*
 * Shows a modal message box, or passes the message to a handler when one is set and returns its
 * answer instead. Both public functions work on the one handler object behind Handler(): one
 * assigns it, the other tests it on each call.
 */
#include "usermessage.h"

#include <QAbstractButton>
#include <QApplication>

namespace {

UserMessageHandler& Handler()
{
    // Constructed on the first call, so it exists even when another file's static objects get here
    // first.
    static UserMessageHandler handler;
    return handler;
}

QMessageBox::Icon IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox::StandardButton ShowUserMessage(QWidget* parent, MessageKind kind, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton,
                                            const std::vector<std::pair<QMessageBox::StandardButton, QString>>& buttonTexts)
{
    // The handler sees neither the default button nor the replaced button texts.
    if (Handler())
        return Handler()(kind, text, buttons);
    QMessageBox box(IconOf(kind), QString::fromLatin1(APPLICATION_TITLE), text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    for (const auto& [button, buttonText] : buttonTexts) {
        // Null for a button that is not among buttons; its text is then skipped.
        if (QAbstractButton* shown = box.button(button))
            shown->setText(buttonText);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void SetUserMessageHandler(UserMessageHandler handler) { Handler() = std::move(handler); }
