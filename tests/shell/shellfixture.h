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
#include "messagelog.h"
#include "subpropertysheet.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"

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

// The main window on a new document. pages: the test page among its tabs,
// or (RealPages) the editor's own; opened at the start unless told not to.
inline const PageFactory RealPages;
class FrameTest : public ShellTest {
protected:
    explicit FrameTest(PageFactory pages = CTestPage::Factory(), bool openAtStart = true)
        : m_pages(std::move(pages)), m_openAtStart(openAtStart)
    {
    }
    void SetUp() override
    {
        ShellTest::SetUp();
        if (m_openAtStart)
            OpenFrame();
    }
    void TearDown() override
    {
        frame.reset();
        ShellTest::TearDown();
    }
    // A new window with the fixture's pages on a new document.
    void OpenFrame() { OpenFrame(m_pages); }
    void OpenFrame(PageFactory pages)
    {
        frame.reset();
        CTestPage::last = nullptr;
        frame = std::make_unique<CMainFrame>(doc, std::move(pages));
        page = CTestPage::last;
        doc.OnNewDocument();
        frame->View()->OnInitialUpdate();
    }

    CTolvarinDoc doc;
    std::unique_ptr<CMainFrame> frame;
    CTestPage* page = nullptr;  // null with the real pages

private:
    PageFactory m_pages;
    bool m_openAtStart;
};
