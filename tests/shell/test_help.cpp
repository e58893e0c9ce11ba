// F1 and "? › Handbuch": the manual at the place the user is, found beside
// the program, in the program's language; every anchor the program asks for
// is in both languages' chapters.
#include "shellfixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QtTest/QTest>

#include <sys/stat.h>

#include "aboutdlg.h"
#include "comparedlg.h"
#include "helptopics.h"
#include "helpwindow.h"
#include "mainframe.h"
#include "printstatusdlg.h"
#include "progressdlg.h"
#include "searchbar.h"
#include "seriesdlg.h"
#include "setupdlg.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "testpaths.h"

namespace {

// The eight pages in their tab order.
const QStringList PAGE_ANCHORS = {"page-system", "page-adwandler", "page-audio", "page-relais",
                                  "page-video",  "page-alarm",     "page-taster", "page-ptz"};

class HelpTest : public FrameTest {
protected:
    HelpTest() : FrameTest(RealPages) {}
    void SetUp() override
    {
        FrameTest::SetUp();
        SetHelpHandler([this](QWidget*, const QString& anchor) { asked.append(anchor); });
        frame->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        frame.reset();
        SetHelpHandler({});
        FrameTest::TearDown();
    }
    QWidget* FirstControlOf(QWidget* page) const
    {
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(page))
                return w;
        return page;
    }
    // What F1 in widget asks for, pressed as the user does: the key goes to
    // the widget, with the shortcuts tried first.
    QString F1In(QWidget* widget)
    {
        asked.clear();
        QTest::keyClick(widget, Qt::Key_F1);
        return asked.size() == 1 ? asked.front() : QStringLiteral("%1 requests").arg(asked.size());
    }

    QStringList asked;
};

// A program folder, as installed (PREFIX/bin) or in a build tree
// (BUILD/src/app), with or without the manual beside it.
struct ProgramTree {
    QTemporaryDir root;
    // Makes a clean absolute path below root for programs, folders and files alike. Nothing has to
    // exist there, so a test can also name a place without a manual.
    QString Program(const char* relative) const { return QDir::cleanPath(root.filePath(QString::fromLatin1(relative))); }
    // Writes a contents page and one chapter for one language. It returns void because ASSERT_TRUE
    // needs that; a failure leaves this function but not the calling test.
    void AddManual(const char* folder, const char* language, const QString& chapter, const QByteArray& html) const
    {
        const QDir dir(root.filePath(QString::fromLatin1(folder) + QLatin1Char('/') + QString::fromLatin1(language)));
        ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
        for (const QString& name : {QStringLiteral("index"), chapter}) {
            QFile file(dir.filePath(name + QStringLiteral(".html")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name == chapter ? html : QByteArray("<html><body><h1>Inhalt</h1></body></html>"));
        }
    }
};

}  // namespace

TEST_F(HelpTest, EveryPageDialogAndBarHasItsPlaceInTheManual)
{
    CSubPropertySheet* pages = frame->View()->PageContainer();
    ASSERT_EQ(pages->PageCount(), PAGE_ANCHORS.size());
    for (int i = 0; i < pages->PageCount(); ++i) {
        // The page is brought to the front first, because the menu bar's anchor below depends on
        // it.
        pages->setCurrentIndex(i);
        EXPECT_EQ(frame->HelpAnchorAt(FirstControlOf(pages->Page(i))), PAGE_ANCHORS[i]);
        // Outside the pages (the menu bar, the window itself) the page in front counts.
        EXPECT_EQ(frame->HelpAnchorAt(frame->menuBar()), PAGE_ANCHORS[i]);
    }
    EXPECT_EQ(frame->HelpAnchorAt(frame->SearchBar()->Field()), "search");

    CConfigImage other;
    // Flipping one bit makes the byte differ whatever its default is, so the two images to compare
    // are not equal.
    other.data[100] ^= 1;
    // The dialogs are children of the frame but belong to this test. They are destroyed at its
    // end, before TearDown() deletes the frame, so the frame does not delete them a second time.
    CSetupDlg setup(frame.get());
    CProgressDlg progress(frame.get());
    std::unique_ptr<CCompareDlg> compare(frame->NewCompareDlg(other, QStringLiteral("b.tvc")));
    CSeriesDlg series(doc, TRANSFEROPTIONS{}, frame.get());
    CPrintStatusDlg status(frame.get());
    QPrintPreviewDialog preview(&frame->Printer(), frame.get());
    CAboutDlg about(frame.get());
    const std::pair<QWidget*, const char*> dialogs[] = {
        {&setup, "dialog-setup"},     {&progress, "dialog-progress"}, {compare.get(), "dialog-compare"},
        {&series, "dialog-series"},   {&status, "dialog-print"},      {&preview, "dialog-print"},
        {&about, "about"},
    };
    // Each dialog is asked for directly and through a control inside it. The print status and the
    // print preview share one anchor.
    for (const auto& [dialog, anchor] : dialogs) {
        EXPECT_EQ(frame->HelpAnchorAt(dialog), anchor);
        EXPECT_EQ(frame->HelpAnchorAt(FirstControlOf(dialog)), anchor) << anchor;
    }
    QWidget stranger;
    // A widget outside the main window and the known dialogs gets the general anchor, not an empty
    // one.
    EXPECT_EQ(frame->HelpAnchorAt(&stranger), "window");
    for (const HELPTOPIC& topic : HelpTopics())
        EXPECT_FALSE(HelpChapterOf(QString::fromLatin1(topic.anchor)).isEmpty()) << topic.anchor;
}

TEST_F(HelpTest, F1AndTheManualItemAskForThePlaceOfTheFocus)
{
    CSubPropertySheet* pages = frame->View()->PageContainer();
    pages->setCurrentIndex(5);
    EXPECT_EQ(F1In(FirstControlOf(pages->Page(5))), "page-alarm");
    EXPECT_EQ(F1In(frame->menuBar()), "page-alarm");

    frame->OnEditFind();
    EXPECT_EQ(F1In(frame->SearchBar()->Field()), "search");
    frame->SearchBar()->Close();

    // The menu item takes the place from the focus.
    QAction* manual = frame->Action("helpManual");
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    pages->setCurrentIndex(2);
    asked.clear();
    manual->trigger();
    EXPECT_EQ(asked, QStringList({"page-audio"}));

    // In a modal dialog, where no shortcut of the main window reaches.
    for (const bool setupDialog : {true, false}) {
        std::unique_ptr<QDialog> dialog;
        if (setupDialog)
            dialog = std::make_unique<CSetupDlg>(frame.get());
        else
            dialog = std::make_unique<CAboutDlg>(frame.get());
        QString seen;
        QTimer::singleShot(0, dialog.get(), [&] {
            seen = F1In(FirstControlOf(dialog.get()));
            dialog->reject();
        });
        dialog->exec();
        EXPECT_EQ(seen, setupDialog ? "dialog-setup" : "about");
    }
}

TEST_F(HelpTest, TheManualOpensAtTheAnchorInTheProgramsLanguage)
{
    // Without the fixture's handler ShowManual() opens a real window.
    SetHelpHandler({});
    ProgramTree installed;
    QByteArray chapter = "<html><head><title>Bearbeiten</title></head><body><h1>Bearbeiten</h1>";
    // The 300 paragraphs before the anchor push it far below the first screen, and the 300 after
    // it leave room to scroll it up, so it lies near the middle of the chapter.
    for (int i = 0; i < 300; ++i)
        chapter += "<p>Absatz " + QByteArray::number(i) + "</p>";
    // As the build writes anchors: an empty element with id and name.
    chapter += "<p><a id=\"page-alarm\" name=\"page-alarm\"></a></p><h2>Alarm</h2>";
    for (int i = 0; i < 300; ++i)
        chapter += "<p>Text " + QByteArray::number(i) + "</p>";
    chapter += "</body></html>";
    installed.AddManual("share/doc/tolvarin/manual", "de", QStringLiteral("03-editing"), chapter);
    installed.AddManual("share/doc/tolvarin/manual", "en", QStringLiteral("03-editing"), chapter);

    ForEachLanguage([&](const char* language) {
        // The dialog lives for one language only and takes its help window with it, so the second
        // round starts without one.
        CSetupDlg dialog(frame.get());
        dialog.show();
        ShowManual(dialog.findChild<QLineEdit*>(), QStringLiteral("page-alarm"), installed.Program("bin"));
        // A window of the dialog's own, so that the running dialog does not block it.
        auto* help = dialog.findChild<CHelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        // A failed ASSERT leaves only this lambda, so the other language is still tried.
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isWindow());
        EXPECT_TRUE(help->isVisible());
        const QUrl source = help->Browser()->source();
        EXPECT_EQ(source.fragment(), "page-alarm");
        EXPECT_TRUE(source.toLocalFile().endsWith(QStringLiteral("/%1/03-editing.html").arg(QLatin1String(language))))
            << source.toString().toStdString();
        QApplication::processEvents();
        // The anchor is about halfway down, so a view that reached it is well past a quarter. One
        // left at the top has the value 0 and fails.
        EXPECT_GT(help->Browser()->verticalScrollBar()->value(), help->Browser()->verticalScrollBar()->maximum() / 4);
        EXPECT_TRUE(log.shown.empty());
        // Asked again, the same window turns to the new place; F1 in it opens no second one.
        ShowManual(&dialog, QStringLiteral("about"), installed.Program("bin"));
        EXPECT_EQ(dialog.findChildren<CHelpWindow*>().size(), 1);
        // The tree holds just index.html and the one chapter, and the request for "about" ends at
        // the contents page.
        EXPECT_TRUE(help->Browser()->source().toLocalFile().endsWith(QStringLiteral("/index.html")));
        QTest::keyClick(help->Browser(), Qt::Key_F1);
        EXPECT_EQ(dialog.findChildren<CHelpWindow*>().size(), 1);
    });
}

TEST_F(HelpTest, AManualMissingIsSaidWithTheFoldersLookedIn)
{
    SetHelpHandler({});
    ProgramTree tree;
    // The installed layout and a build tree both hold it.
    tree.AddManual("prefix/share/doc/tolvarin/manual", "de", QStringLiteral("02-port"), "<p>x</p>");
    tree.AddManual("build/manual", "de", QStringLiteral("02-port"), "<p>x</p>");
    EXPECT_EQ(FindManualFolder(UiLanguage::German, tree.Program("build/src/app")), QString()) << "no build tree yet";
    QFile cache(tree.Program("build/CMakeCache.txt"));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    cache.close();
    EXPECT_EQ(FindManualFolder(UiLanguage::German, tree.Program("prefix/bin")),
              tree.Program("prefix/share/doc/tolvarin/manual/de"));
    EXPECT_EQ(FindManualFolder(UiLanguage::German, tree.Program("build/src/app")), tree.Program("build/manual/de"));
    EXPECT_EQ(FindManualFolder(UiLanguage::English, tree.Program("prefix/bin")), QString());

    ShowManual(frame.get(), QStringLiteral("dialog-setup"), tree.Program("nowhere/bin"));
    ASSERT_EQ(log.shown.size(), 1u);
    const QString text = log.shown.front().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Das Handbuch wurde nicht gefunden."))) << text.toStdString();
    // An installed program names the one folder it looks in.
    EXPECT_EQ(ManualFolders(UiLanguage::German, tree.Program("nowhere/bin")),
              QStringList({tree.Program("nowhere/share/doc/tolvarin/manual/de")}));
    EXPECT_TRUE(text.contains(tree.Program("nowhere/share/doc/tolvarin/manual/de"))) << text.toStdString();
    EXPECT_EQ(frame->findChild<CHelpWindow*>(), nullptr);
}

#ifdef Q_OS_UNIX
// The help window reads the manual's own files and nothing else: no page or
// picture from elsewhere, nothing through a link that leads out, no device
// (an <img> of /dev/zero read until memory ran out), nothing huge.
TEST_F(HelpTest, TheHelpWindowReadsOnlyTheManualsOwnFiles)
{
    SetHelpHandler({});
    ProgramTree tree;
    const QByteArray chapter = "<html><head><title>Vergleich</title><link rel=\"stylesheet\" href=\"../manual.css\"></head>"
                               "<body><h1><a id=\"dialog-compare\"></a>Vergleich</h1>"
                               "<img src=\"/dev/zero\"><img src=\"../../outside.png\"><img src=\"images/in.png\">"
                               "<a href=\"../../outside.html\">draussen</a></body></html>";
    tree.AddManual("share/doc/tolvarin/manual", "de", QStringLiteral("06-compare"), chapter);
    tree.AddManual("share/doc/tolvarin/manual", "en", QStringLiteral("06-compare"), chapter);
    const QDir share(tree.Program("share/doc/tolvarin"));
    const QDir manual(share.filePath(QStringLiteral("manual/de")));
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    };
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(manual.mkpath(QStringLiteral("images")));
    ASSERT_TRUE(picture.save(manual.filePath(QStringLiteral("images/in.png"))));
    ASSERT_TRUE(picture.save(share.filePath(QStringLiteral("outside.png"))));
    write(share.filePath(QStringLiteral("manual/manual.css")), "h1 { color: navy; }");
    write(share.filePath(QStringLiteral("outside.html")), "<html><body>draussen</body></html>");
    write(manual.filePath(QStringLiteral("big.html")), QByteArray(int(MANUAL_FILE_MAX_BYTES) + 1, 'x'));
    write(manual.filePath(QStringLiteral("largest.html")), QByteArray(int(MANUAL_FILE_MAX_BYTES), 'x'));
    ASSERT_TRUE(QFile::link(share.filePath(QStringLiteral("outside.html")), manual.filePath(QStringLiteral("link.html"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), manual.filePath(QStringLiteral("zero.png"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(manual.filePath(QStringLiteral("pipe.html"))).constData(), 0644), 0);

    // Opened at a chapter that names /dev/zero: shown and laid out, pictures and all.
    ShowManual(frame.get(), QStringLiteral("dialog-compare"), tree.Program("bin"));
    auto* help = frame->findChild<CHelpWindow*>();
    ASSERT_NE(help, nullptr);
    QTextBrowser* browser = help->Browser();
    QApplication::processEvents();
    browser->document()->adjustSize();
    const QUrl shown = browser->source();
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Handbuch – Vergleich"));

    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    struct RESOURCE {
        QString url;  // relative to the chapter shown, or absolute
        QByteArray content;  // empty: refused
    };
    const std::vector<RESOURCE> resources = {
        {QStringLiteral("images/in.png"), read(manual.filePath(QStringLiteral("images/in.png")))},
        {QStringLiteral("../manual.css"), "h1 { color: navy; }"},
        {QStringLiteral("../en/06-compare.html"), chapter},
        {QStringLiteral("largest.html"), QByteArray(int(MANUAL_FILE_MAX_BYTES), 'x')},
        {QStringLiteral("../../outside.png"), {}},
        {QUrl::fromLocalFile(share.filePath(QStringLiteral("outside.html"))).toString(), {}},
        {QStringLiteral("link.html"), {}},
        {QStringLiteral("zero.png"), {}},
        {QStringLiteral("/dev/zero"), {}},
        {QStringLiteral("file:///dev/zero"), {}},
        {QStringLiteral("pipe.html"), {}},
        {QStringLiteral("big.html"), {}},
        {QStringLiteral("images"), {}},
        {QStringLiteral("https://example.org/x.png"), {}},
    };
    for (const RESOURCE& r : resources) {
        SCOPED_TRACE(r.url.toStdString());
        const QVariant loaded = browser->loadResource(QTextDocument::ImageResource, QUrl(r.url));
        // Refused with an empty answer, not none: for none the document would read the file itself.
        ASSERT_TRUE(loaded.isValid());
        EXPECT_EQ(loaded.toByteArray(), r.content);
    }

    // A link that leads out of the manual, or to a page too big, leaves the page as it is.
    for (const char* page : {"../../outside.html", "link.html", "big.html", "pipe.html", "/dev/zero"}) {
        SCOPED_TRACE(page);
        browser->setSource(shown.resolved(QUrl(QString::fromLatin1(page))));
        EXPECT_EQ(browser->source(), shown);
    }
    browser->setSource(shown.resolved(QUrl(QStringLiteral("index.html"))));
    EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("/de/index.html")));
    help->close();
}
#endif

// Every anchor the program opens is in the chapters of both languages. Until
// the chapters are written, only the contents page is there to check.
TEST(ManualAnchors, EveryAnchorTheProgramOpensIsInBothLanguages)
{
    const QDir manual(SourceDir() + QStringLiteral("/doc/manual"));
    QSet<QString> checked;
    for (const char* language : {"de", "en"}) {
        // A language without numbered chapters is passed over here and left out of checked, which
        // the end of the test evaluates.
        const QDir dir(manual.filePath(QString::fromLatin1(language)));
        if (dir.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files).isEmpty())
            continue;
        for (const HELPTOPIC& topic : HelpTopics()) {
            QFile source(dir.filePath(QString::fromLatin1(topic.chapter) + QStringLiteral(".md")));
            // A missing chapter stops the test, as there is no text to search. A missing anchor is
            // only noted, so one run lists them all.
            ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << language << ": " << source.fileName().toStdString();
            const QString text = QString::fromUtf8(source.readAll());
            // The anchor has to stand alone on its line, at the start of the text or after a line
            // break, and with a line break right behind it.
            const QRegularExpression line(QStringLiteral("(^|\\n)<a id=\"%1\"></a>\\n").arg(QLatin1String(topic.anchor)));
            EXPECT_TRUE(line.match(text).hasMatch()) << language << ": " << topic.chapter << ".md has no <a id=\""
                                                     << topic.anchor << "\"></a> line";
            checked.insert(QString::fromLatin1(language));
        }
    }
    // checked holds languages, not anchors: none means there is nothing to test yet, one means a
    // translation is lacking, and two is the full set.
    if (checked.isEmpty())
        GTEST_SKIP() << "doc/manual/{de,en} hold no chapters yet";
    EXPECT_EQ(checked.size(), 2) << "the chapters are there in one language only";
}

// One help window for the whole program, whichever window F1 came from; Esc
// and Strg+W close it; it fits a 1366x768 screen; its field finds in the page.
TEST_F(HelpTest, OneHelpWindowThatClosesByKeyFitsAndSearches)
{
    SetHelpHandler({});
    ProgramTree installed;
    // Where this platform's program looks (Windows: manual/ beside it).
    const QString manual = QDir(installed.root.path())
                               .relativeFilePath(QFileInfo(ManualFolders(UiLanguage::German, installed.Program("bin")).front()).path());
    installed.AddManual(manual.toUtf8().constData(), "de", QStringLiteral("03-editing"),
                        "<html><body><p>Erster Absatz</p><p>Die Relaiszeit steht hier.</p><p>Relaiszeit wieder</p></body></html>");
    ShowManual(frame.get(), QStringLiteral("page-alarm"), installed.Program("bin"));
    const QList<CHelpWindow*> first = frame->findChildren<CHelpWindow*>();
    ASSERT_EQ(first.size(), 1);
    CHelpWindow* help = first.front();
    EXPECT_LE(help->frameGeometry().height(), 768 - 40);
    EXPECT_LE(help->frameGeometry().width(), 1366);
    {
        CSetupDlg dialog(frame.get());
        dialog.show();
        ShowManual(&dialog, QStringLiteral("dialog-setup"), installed.Program("bin"));
        EXPECT_EQ(dialog.findChildren<CHelpWindow*>(), QList<CHelpWindow*>({help})) << "the same window, now the dialog's";
        EXPECT_TRUE(help->isVisible());
        ShowManual(frame.get(), QStringLiteral("page-alarm"), installed.Program("bin"));
        EXPECT_EQ(frame->findChildren<CHelpWindow*>(), QList<CHelpWindow*>({help})) << "and back";
    }
    // The search field: the first hit, Enter the next, round at the end.
    QTest::keyClicks(help->FindField(), QStringLiteral("relaiszeit"));
    const int firstHit = help->Browser()->textCursor().selectionStart();
    EXPECT_EQ(help->Browser()->textCursor().selectedText(), QStringLiteral("Relaiszeit"));
    QTest::keyClick(help->FindField(), Qt::Key_Return);
    EXPECT_GT(help->Browser()->textCursor().selectionStart(), firstHit);
    QTest::keyClick(help->FindField(), Qt::Key_Return);
    EXPECT_EQ(help->Browser()->textCursor().selectionStart(), firstHit);

    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        ShowManual(frame.get(), QStringLiteral("page-alarm"), installed.Program("bin"));
        help = frame->findChild<CHelpWindow*>();
        ASSERT_NE(help, nullptr);
        QApplication::setActiveWindow(help);
        QPointer<CHelpWindow> watched(help);
        QTest::keyClick(help->Browser(), keys.key(), keys.keyboardModifiers());
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(watched.isNull() || !watched->isVisible()) << QKeySequence(keys).toString().toStdString();
    }
}
