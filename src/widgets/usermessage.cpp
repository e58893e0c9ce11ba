/*
 * Builds the program's message boxes, labels and tooltips so that foreign text is not read as
 * markup. ShowUserMessage sets up the box completely and then either runs it or passes it to the
 * handler set by SetUserMessageHandler, whose answer it returns in the user's place.
 */
#include "usermessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTextDocument>

namespace {

UserMessageHandler& Handler()
{
    // Created on first use, so a handler can be set even while other static objects are still
    // being initialised.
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
    // Reached only by a value that is none of the enumerators.
    return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox::StandardButton ShowUserMessage(QWidget* parent, MessageKind kind, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton,
                                            const std::vector<std::pair<QMessageBox::StandardButton, QString>>& buttonTexts)
{
    QMessageBox box(IconOf(kind), QString::fromLatin1(APPLICATION_TITLE), QString(), buttons, parent);
    // Before the text, so that it is never parsed as markup at all.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    for (const auto& [button, buttonText] : buttonTexts) {
        // A text for a button that the box does not have is skipped, as button() returns null for
        // it.
        if (QAbstractButton* shown = box.button(button))
            shown->setText(buttonText);
    }
    if (Handler())
        return Handler()(kind, box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void SetUserMessageHandler(UserMessageHandler handler) { Handler() = std::move(handler); }

QLabel* NewPlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Set before the text, as in ShowUserMessage, because a label's default format guesses from
    // the text whether it is markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString PlainToolTip(const QString& text)
{
    // Qt makes the same guess for a tooltip, so text it would take as plain can go back unchanged.
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaped, in a paragraph that keeps its line breaks and spaces (no
    // non-breaking ones, which would stop a long message from wrapping).
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
