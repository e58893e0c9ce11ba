#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "configimage.h"
#include "filedialogs.h"
#include "pagehost.h"
#include "usermessage.h"

// Records every message box and answers it from a queue (Ok when empty).
struct MessageLog {
    struct Entry {
        MessageKind kind;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    std::vector<Entry> shown;
    std::vector<QMessageBox::StandardButton> answers;

    void Install()
    {
        SetUserMessageHandler([this](MessageKind kind, const QString& text, QMessageBox::StandardButtons buttons) {
            shown.push_back({kind, text, buttons});
            if (answers.empty())
                return QMessageBox::Ok;
            const auto answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const Entry& e : shown)
            texts.append(e.text);
        return texts;
    }
};

// A page container with one edit bound to the first image byte of the
// "Video" tab; it can be told to refuse, as a page with a bad value does.
class CTestPageHost final : public CPageHost {
public:
    CTestPageHost(CConfigImage* image, QWidget* parent) : m_image(image), m_tabs(new QTabWidget(parent))
    {
        for (const char* caption : {"System", "A/D Wandler", "Audio", "Relais", "Video", "Alarm", "Taster", "PTZ"})
            m_tabs->addTab(new QWidget, QString::fromUtf8(caption));
        m_edit = new QLineEdit(m_tabs->widget(4));
        m_edit->setObjectName(QStringLiteral("TestEdit"));
    }
    QWidget* Widget() override { return m_tabs; }
    bool UpdatePages(bool save) override
    {
        ++(save ? stores : loads);
        if (!save) {
            m_edit->setText(QString::number(m_image->data[2]));
            return true;
        }
        if (refuse) {
            ShowUserMessage(m_tabs, MessageKind::Warning, QStringLiteral("Seite lehnt ab."));
            m_tabs->setCurrentIndex(4);
            return false;
        }
        m_image->data[2] = static_cast<std::uint8_t>(m_edit->text().toInt());
        return true;
    }
    QLineEdit* Edit() const { return m_edit; }

    static inline CTestPageHost* last = nullptr;
    static PageHostFactory Factory()
    {
        return [](CConfigImage* image, QWidget* parent) {
            auto host = std::make_unique<CTestPageHost>(image, parent);
            last = host.get();
            return host;
        };
    }

    bool refuse = false;
    int loads = 0;
    int stores = 0;

private:
    CConfigImage* m_image;
    QTabWidget* m_tabs;
    QLineEdit* m_edit;
};

// Private settings, message log and scripted file dialogs for one test.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        log.Install();
        SetFileDialogHandler({[this] { return Take(openAnswers, ++openAsked); },
                              [this](const QString&) { return Take(saveAnswers, ++saveAsked); }});
    }
    void TearDown() override
    {
        SetUserMessageHandler({});
        SetFileDialogHandler({});
        ClearSettings();
    }
    static void ClearSettings()
    {
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Arvenic/TOLVARIN.conf"));
    }
    QString FilePath(const QString& name) const { return dir.filePath(name); }
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(FilePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray DefaultImage()
    {
        CConfigImage image;
        image.LoadDefaults();
        return QByteArray(reinterpret_cast<const char*>(image.data.data()), static_cast<qsizetype>(image.data.size()));
    }

    MessageLog log;
    QTemporaryDir dir;
    QStringList openAnswers;
    QStringList saveAnswers;
    int openAsked = 0;
    int saveAsked = 0;

private:
    static QString Take(QStringList& answers, int)
    {
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};
