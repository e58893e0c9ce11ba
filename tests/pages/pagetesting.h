#pragma once

#include <QString>
#include <vector>

#include "usermessage.h"

// Answers every message box with OK and keeps what it was asked to show.
struct MessageRecorder {
    struct SHOWN {
        MessageKind kind;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    std::vector<SHOWN> shown;

    MessageRecorder()
    {
        SetUserMessageHandler([this](MessageKind kind, const QString& text, QMessageBox::StandardButtons buttons) {
            shown.push_back({kind, text, buttons});
            return QMessageBox::Ok;
        });
    }
    ~MessageRecorder() { SetUserMessageHandler({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
};
