#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>

#include <vector>

#include "usermessage.h"

// Records every message box while it lives and answers it from a queue (Ok
// when empty); nothing is shown.
struct MessageLog {
    struct Entry {
        MessageKind kind;
        QString text;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat format;  // how the box would show the text
        QStringList buttonTexts;  // as shown, sorted
    };
    std::vector<Entry> shown;
    std::vector<QMessageBox::StandardButton> answers;

    MessageLog()
    {
        SetUserMessageHandler([this](MessageKind kind, const QMessageBox& box) {
            QStringList buttonTexts;
            for (const QAbstractButton* button : box.buttons())
                buttonTexts.append(button->text());
            buttonTexts.sort();
            shown.push_back({kind, box.text(), box.standardButtons(), box.textFormat(), buttonTexts});
            if (answers.empty())
                return QMessageBox::Ok;
            const auto answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    ~MessageLog() { SetUserMessageHandler({}); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    QStringList Texts() const
    {
        QStringList texts;
        for (const Entry& e : shown)
            texts.append(e.text);
        return texts;
    }
};
