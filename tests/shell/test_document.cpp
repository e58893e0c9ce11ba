/*
 * Drives the main window's new, open, save, save as and close commands against real files in a
 * temporary directory and checks the file bytes, the document, the page's field and the messages.
 * Replies to message boxes and file dialogs are queued in log.answers and saveAnswers before a
 * command runs, and log.shown and saveAsked tell afterwards what was asked. The log keeps growing
 * from command to command, so a test clears it before a step whose messages it compares as a
 * whole. An edit starts in the page's field and reaches doc.data only when the pages are stored,
 * which saving does first.
 */
#include "shellfixture.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStatusBar>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "mainframe.h"
#include "recentfiles.h"
#include "safefile.h"
#include "subpropertysheet.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"

namespace {

class DocumentTest : public FrameTest {
protected:
    // Changes only the field: the document counts as modified at once, but doc.data keeps its old
    // byte until UpdatePages(true) or a save stores the page.
    void Edit(int value) { page->edit->setText(QString::number(value)); }
};

}  // namespace

TEST_F(DocumentTest, SavingANewDocumentWritesTheDefaultImage)
{
    saveAnswers = {FilePath(QStringLiteral("neu"))};  // the default extension is added
    ASSERT_TRUE(frame->OnFileSave());
    const QString saved = FilePath(QStringLiteral("neu.tvc"));
    EXPECT_EQ(ReadFile(saved), DefaultImage());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("neu.tvc[*] - tolvarin"));
    // The list holds canonical paths, so the expected path is resolved too; a temporary directory
    // reached through a symbolic link would otherwise compare unequal.
    EXPECT_EQ(CRecentFileList().Files(), QStringList({QFileInfo(saved).canonicalFilePath()}));

    // A second save goes to the same file without asking.
    Edit(7);
    ASSERT_TRUE(frame->OnFileSave());
    // Still 1 from the first save: the document now has a path, so the second save needs no file
    // dialog.
    EXPECT_EQ(saveAsked, 1);
    EXPECT_EQ(static_cast<std::uint8_t>(ReadFile(saved)[CTestPage::Byte]), 7);
}

TEST_F(DocumentTest, OpeningFilesOfEveryLength)
{
    QByteArray image = DefaultImage();
    image[CTestPage::Byte] = 42;
    struct Case {
        // A null message means the file must open silently; a text means it must be refused with
        // exactly that message.
        const char* name;
        QByteArray bytes;
        bool opens;
        const char* message;
    };
    // The image is 1277 bytes long. One byte less (1276) is refused, 23 more (1300) are accepted,
    // and an empty file opens too instead of counting as too short.
    const Case cases[] = {
        {"kurz.tvc", image.left(1276), false, "Unerwartetes Dateiformat."},
        {"lang.tvc", image + QByteArray(23, 'x'), true, nullptr},
        {"leer.tvc", QByteArray(), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a freshly opened basis.tvc, so a refused file has a known document
        // to leave in place, whatever the case before it opened.
        QByteArray base = DefaultImage();
        base[5] = char(0x99);  // a byte only this document holds
        ASSERT_TRUE(frame->OpenDocumentFile(WriteFile(QStringLiteral("basis.tvc"), base)));
        log.shown.clear();
        const QString path = WriteFile(QString::fromLatin1(c.name), c.bytes);
        const bool opened = frame->OpenDocumentFile(path);
        EXPECT_EQ(opened, c.opens);
        if (c.message) {
            EXPECT_EQ(log.Texts(), QStringList({QString::fromLatin1(c.message)}));
            // The open document is kept whole, not replaced by defaults.
            EXPECT_EQ(doc.data[5], 0x99);
            EXPECT_EQ(doc.Title(), QStringLiteral("basis.tvc"));
        } else {
            EXPECT_TRUE(log.shown.empty());
            EXPECT_EQ(doc.Title(), QString::fromLatin1(c.name));
            EXPECT_FALSE(doc.IsModified());
        }
    }
    // The long file's first 1277 bytes went in and the pages show them.
    log.shown.clear();
    // The loop ended with leer.tvc open, so the long file has to be opened again before its
    // content can be checked.
    ASSERT_TRUE(frame->OpenDocumentFile(FilePath(QStringLiteral("lang.tvc"))));
    EXPECT_EQ(page->edit->text(), QStringLiteral("42"));
    saveAnswers = {FilePath(QStringLiteral("zurueck.tvc"))};
    ASSERT_TRUE(frame->OnFileSaveAs());
    // Comparing with the 1277-byte image also shows that the 23 trailing bytes are not carried
    // into the new file.
    EXPECT_EQ(ReadFile(FilePath(QStringLiteral("zurueck.tvc"))), image);
}

TEST_F(DocumentTest, RefusingPageStopsSaveBeforeTheFileDialog)
{
    // The pages are stored before a file name is asked for. A refusal therefore ends both commands
    // with saveAsked at 0, one message for each command and no file in the directory.
    page->refuse = true;
    EXPECT_FALSE(frame->OnFileSaveAs());
    EXPECT_FALSE(frame->OnFileSave());
    EXPECT_EQ(saveAsked, 0);
    EXPECT_EQ(log.Texts(), QStringList({"Seite lehnt ab.", "Seite lehnt ab."}));
    EXPECT_EQ(frame->View()->PageContainer()->currentIndex(), 4) << "the refusing page is shown";
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DocumentTest, EditsMarkTheTitleAndStoringBackUndoesIt)
{
    Edit(9);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(frame->isWindowModified());
    // The argument can be read from doc.data because the 9 was never stored there; the image still
    // has the byte it was loaded with.
    Edit(doc.data[CTestPage::Byte]);  // back to what the image holds
    ASSERT_TRUE(frame->View()->UpdatePages(true));
    EXPECT_FALSE(frame->isWindowModified()) << "nothing differs from the image as loaded";
    // No byte changes here. The document must count as modified even though its image equals the
    // one loaded.
    doc.NoteReceived();
    EXPECT_TRUE(frame->isWindowModified()) << "a read from the unit counts as a change";
}

TEST_F(DocumentTest, SaveChangesQuestionAnswers)
{
    const QString question = QStringLiteral("Änderungen in Unbenannt speichern?");
    // Abbrechen: New does nothing.
    Edit(9);
    log.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(frame->OnFileNew());
    EXPECT_EQ(log.Texts(), QStringList({question}));
    EXPECT_EQ(log.shown[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(page->edit->text(), QStringLiteral("9"));

    // Nein: the edits go.
    log.shown.clear();
    log.answers = {QMessageBox::No};
    EXPECT_TRUE(frame->OnFileNew());
    EXPECT_EQ(log.Texts(), QStringList({question}));
    // The field must follow the new document's image; a 9 left standing here would be stored by
    // the next save.
    EXPECT_EQ(page->edit->text(), QString::number(doc.data[CTestPage::Byte]));
    EXPECT_FALSE(doc.IsModified());

    // Ja with the file dialog cancelled: nothing is lost, the window stays.
    Edit(11);
    log.shown.clear();
    log.answers = {QMessageBox::Yes};
    // No file name is queued, so the dialog counts as cancelled. close() returns false when the
    // window refuses the close event, and the 11 stays in the field for the steps below.
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(saveAsked, 1);

    // Ja with a page refusing: only the page speaks, the command stops.
    page->refuse = true;
    log.shown.clear();
    log.answers = {QMessageBox::Yes};
    EXPECT_FALSE(frame->OpenDocumentFile(WriteFile(QStringLiteral("x.tvc"), DefaultImage())));
    EXPECT_EQ(log.Texts(), QStringList({question, "Seite lehnt ab."}));

    // Ja and saved: then the window closes.
    page->refuse = false;
    log.shown.clear();
    log.answers = {QMessageBox::Yes};
    saveAnswers = {FilePath(QStringLiteral("behalten.tvc"))};
    EXPECT_TRUE(frame->close());
    // The 11 was typed before the cancelled dialog and the refusing page, so finding it in the
    // file shows that neither failed attempt lost the edit.
    EXPECT_EQ(static_cast<std::uint8_t>(ReadFile(FilePath(QStringLiteral("behalten.tvc")))[CTestPage::Byte]), 11);
}

TEST_F(DocumentTest, NoQuestionWithoutChanges)
{
    EXPECT_TRUE(frame->OnFileNew());
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(log.shown.empty());
}

TEST_F(DocumentTest, RecentFilesNewestFirstFourAtMost)
{
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths.append(QFileInfo(WriteFile(QStringLiteral("f%1.tvc").arg(i), DefaultImage())).canonicalFilePath());
    for (const QString& p : paths)
        ASSERT_TRUE(frame->OpenDocumentFile(p));
    // Five files were opened, f0 to f4, and four are kept: f4, f3, f2, f1. The oldest, f0, has
    // dropped out.
    EXPECT_EQ(CRecentFileList().Files(), QStringList({paths[4], paths[3], paths[2], paths[1]}));
    QAction* first = frame->Action("recentFile1");
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->text().startsWith(QStringLiteral("&1 "))) << first->text().toStdString();

    // A recent file that has gone away is reported and dropped from the list.
    QFile::remove(paths[3]);
    // The actions count from 1 in list order, so recentFile2 stands for paths[3]. Once it is
    // dropped, three entries remain; f0 does not come back to fill the gap.
    frame->Action("recentFile2")->trigger();
    EXPECT_EQ(log.Texts(), QStringList({QDir::toNativeSeparators(paths[3]) + QStringLiteral(" wurde nicht gefunden.")}));
    EXPECT_EQ(CRecentFileList().Files(), QStringList({paths[4], paths[2], paths[1]}));

    // "Liste leeren" is there with the list only, and leaves the placeholder.
    QAction* clear = frame->Action("recentClear");
    EXPECT_TRUE(clear->isVisible());
    EXPECT_EQ(clear->text(), QStringLiteral("Liste lee&ren"));
    clear->trigger();
    EXPECT_TRUE(CRecentFileList().Files().isEmpty());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(frame->Action("recentPlaceholder")->text(), QStringLiteral("Letzte Datei"));
    EXPECT_FALSE(frame->Action("recentPlaceholder")->isEnabled());
}

TEST_F(DocumentTest, SavingOverALongerFileAsksFirst)
{
    // 1277 + 23 = 1300 bytes, the length the question below has to name.
    const QByteArray longer = DefaultImage() + QByteArray(23, 'x');
    const QString path = WriteFile(QStringLiteral("lang.tvc"), longer);
    ASSERT_TRUE(frame->OpenDocumentFile(path));
    Edit(7);
    log.answers = {QMessageBox::No};
    EXPECT_FALSE(frame->OnFileSave());
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].kind, MessageKind::Question);
    EXPECT_EQ(log.shown[0].text, QStringLiteral("lang.tvc ist 1300 Bytes lang. Beim Speichern wird die Datei auf 1277 "
                                                "Bytes gekürzt, die Bytes dahinter gehen verloren. Trotzdem speichern?"));
    // After No both sides are untouched: the file keeps all 1300 bytes and the edit is still
    // unsaved.
    EXPECT_EQ(ReadFile(path), longer);
    EXPECT_TRUE(doc.IsModified());

    log.answers = {QMessageBox::Yes};
    EXPECT_TRUE(frame->OnFileSave());
    EXPECT_EQ(ReadFile(path).size(), 1277);
    EXPECT_EQ(static_cast<std::uint8_t>(ReadFile(path)[static_cast<qsizetype>(CTestPage::Byte)]), 7);
    log.shown.clear();
    // The save before this one cut the file to 1277 bytes, so nothing is left to lose and the
    // question must not come again.
    EXPECT_TRUE(frame->OnFileSave()) << "a file of the image's size is saved without asking";
    EXPECT_TRUE(log.shown.empty());
}

// Named pipes in the file system exist only on POSIX systems.
#ifndef _WIN32
TEST_F(DocumentTest, OpeningAPipeFailsAtOnce)
{
    const QString fifo = FilePath(QStringLiteral("pipe.tvc"));
    // mkfifo takes the path as bytes, so encodeName converts it to the encoding Qt uses for file
    // names.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    EXPECT_FALSE(frame->OpenDocumentFile(fifo));  // without a writer, a blocking open would never return
    EXPECT_EQ(log.Texts(), QStringList({"Fehler beim Öffnen des Dokuments. pipe.tvc ist keine gewöhnliche Datei, "
                                        "sondern eine benannte Pipe (FIFO)."}));
    EXPECT_EQ(doc.Title(), QStringLiteral("Unbenannt"));
}
#endif

TEST_F(DocumentTest, SavingOverAChangeMadeOutsideAsksFirst)
{
    const QString path = WriteFile(QStringLiteral("g.tvc"), DefaultImage());
    ASSERT_TRUE(frame->OpenDocumentFile(path));
    const QString question = QStringLiteral("Die Datei wurde außerhalb des Programms geändert. Trotzdem speichern?");
    // QByteArray yields char, which is signed on some platforms; the cast keeps a byte above 127
    // from comparing as negative.
    const auto byteOf = [](const QByteArray& bytes) { return static_cast<std::uint8_t>(bytes[static_cast<qsizetype>(CTestPage::Byte)]); };

    // Another program saves as this one does: a new file renamed over the old.
    QSignalSpy noticed(&doc, &CTolvarinDoc::ChangedOutside);
    // The spy has to exist before the file is replaced, or a signal sent early would go uncounted.
    // wait() runs the event loop for up to 10 seconds and returns as soon as the signal arrives.
    QByteArray outside = DefaultImage();
    outside[static_cast<qsizetype>(CTestPage::Byte)] = 42;
    ASSERT_TRUE(ReplaceFile(path, outside).ok);
    EXPECT_TRUE(noticed.wait(10000));
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Die Datei g.tvc wurde außerhalb des Programms geändert."));

    Edit(7);
    log.answers = {QMessageBox::No};
    EXPECT_FALSE(frame->OnFileSave());
    ASSERT_EQ(log.Texts(), QStringList({question}));
    EXPECT_EQ(log.shown[0].kind, MessageKind::Question);
    EXPECT_EQ(log.shown[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Reset);
    EXPECT_EQ(ReadFile(path), outside);
    EXPECT_TRUE(doc.IsModified());

    // "Neu laden": the file's content replaces the edits, and nothing is written.
    log.shown.clear();
    log.answers = {QMessageBox::Reset};
    // Reloading returns false like a refusal, because the save that was asked for did not take
    // place.
    EXPECT_FALSE(frame->OnFileSave());
    EXPECT_EQ(log.Texts(), QStringList({question}));
    EXPECT_EQ(ReadFile(path), outside);
    EXPECT_EQ(byteOf(QByteArray(reinterpret_cast<const char*>(doc.data.data()), qsizetype(doc.data.size()))), 42);
    EXPECT_EQ(page->edit->text(), QStringLiteral("42"));
    EXPECT_FALSE(doc.IsModified());

    // The same size and time, other content: the save's own check still sees it.
    const QDateTime modified = QFileInfo(path).lastModified();
    {
        QFile file(path);
        // ReadWrite keeps the existing content, whereas WriteOnly alone would truncate the file.
        // Overwriting one byte in place, 42 with 43, leaves the size as it was.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(static_cast<qsizetype>(CTestPage::Byte)));
        file.write(QByteArray(1, char(43)));
        // The byte must reach the file before the time is set back; written later, when the file
        // closes, it would give the file a new modification time again.
        ASSERT_TRUE(file.flush());
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    // Makes sure the old time really was restored. Otherwise the question below could come from
    // the changed time, and the comparison of contents would go untested.
    ASSERT_EQ(QFileInfo(path).lastModified(), modified);
    Edit(9);
    log.shown.clear();
    log.answers = {QMessageBox::Yes};
    EXPECT_TRUE(frame->OnFileSave());
    EXPECT_EQ(log.Texts(), QStringList({question}));
    EXPECT_EQ(byteOf(ReadFile(path)), 9);

    // What this program saved itself is no outside change.
    Edit(10);
    log.shown.clear();
    // The save of the 9 must have become the new state to compare with. If the program still
    // compared with the content it had loaded, its own write would raise the question here.
    EXPECT_TRUE(frame->OnFileSave());
    EXPECT_TRUE(log.shown.empty()) << log.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(byteOf(ReadFile(path)), 10);
}
