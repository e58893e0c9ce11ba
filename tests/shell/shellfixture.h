#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <string_view>
#include <vector>

#include "configimage.h"
#include "filedialogs.h"
#include "configurationpages.h"
#include "dataexchange.h"
#include "mainframe.h"
#include "subpropertysheet.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "usermessage.h"

// Records every message box and answers it from a queue (Ok when empty).
// Runs a check in German, then again with the English catalogue installed;
// the check is told the language ("de", "en").
template <typename Check>
void ForEachLanguage(Check check)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("tolvarin_en"), QStringLiteral(":/i18n")));
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        if (std::string_view(language) == "en") {
            ASSERT_TRUE(QCoreApplication::installTranslator(&english));
        }
        check(language);
        QCoreApplication::removeTranslator(&english);
    }
}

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

    void Install()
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
    QStringList Texts() const
    {
        QStringList texts;
        for (const Entry& e : shown)
            texts.append(e.text);
        return texts;
    }
};

// A page with one edit bound to one reserved image byte (so that its edits
// leave the image a configuration); it can be told to refuse, as a page with a
// bad value does.
class CTestPage final : public CSubPropertyPage {
public:
    CTestPage(CConfigImage* image, const QString& caption) : CSubPropertyPage(image, caption)
    {
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("TestEdit"));
        NoteEditsOf(edit);
    }
    bool DoDataExchange(CDataExchange& dx) override
    {
        if (!dx.IsSaving()) {
            ++loads;
            edit->setText(QString::number(Image()->data[Byte]));
            return true;
        }
        if (refuse)
            return dx.Fail(edit, QStringLiteral("Seite lehnt ab."));
        ++stores;
        Image()->data[Byte] = static_cast<std::uint8_t>(edit->text().toInt());
        return true;
    }

    // Eight tabs with the editor's captions; the "Video" tab is the test page.
    static PageFactory Factory()
    {
        return [](CSubPropertySheet& sheet, CConfigImage* image) {
            for (const char* caption : {"System", "A/D Wandler", "Audio", "Relais", "Video", "Alarm", "Taster", "PTZ"}) {
                const QString name = QString::fromUtf8(caption);
                if (name == QLatin1String("Video"))
                    sheet.AddPage(last = new CTestPage(image, name));
                else
                    sheet.AddPage(new CPlaceholderPage(image, name));
            }
        };
    }
    static inline CTestPage* last = nullptr;
    static constexpr std::size_t Byte = 27;

    QLineEdit* edit;
    bool refuse = false;
    int loads = 0;
    int stores = 0;
};

// Private settings, message log and scripted file dialogs for one test.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        log.Install();
        SetFileDialogHandler({[this] { return Take(openAnswers, ++openAsked); },
                              [this](const QString&) { return Take(saveAnswers, ++saveAsked); },
                              [this](const QString&) { return Take(textAnswers, 0); },
                              [this](const QString&) { return Take(textAnswers, 0); }});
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
    QStringList textAnswers;  // the text file dialogs of export, import and comparison
    int openAsked = 0;
    int saveAsked = 0;

private:
    static QString Take(QStringList& answers, int)
    {
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// The main window on a new document, the test page among its tabs.
class FrameTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        frame = std::make_unique<CMainFrame>(doc, CTestPage::Factory());
        page = CTestPage::last;
        doc.OnNewDocument();
        frame->View()->OnInitialUpdate();
    }
    void TearDown() override
    {
        frame.reset();
        ShellTest::TearDown();
    }

    CTolvarinDoc doc;
    std::unique_ptr<CMainFrame> frame;
    CTestPage* page = nullptr;
};
