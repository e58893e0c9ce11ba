// Printing and the transfer commands, as the main window runs them.
#include "shellfixture.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <thread>

#include "link/simfixture.h"
#include "configreport.h"
#include "linkmessages.h"
#include "mainframe.h"
#include "printstatusdlg.h"
#include "settings.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "imagevalues.h"

namespace {

// Runs the main window's read, write and print commands from end to end and checks what they leave
// in the document, the message log and the output. A transfer test first points the frame at a
// port through SetTransferOptions, usually that of a simulated unit, and then calls the command. A
// print test sets a QPrinter to PDF output and lets the view or the frame print; where the content
// matters, the file is read back as text. Document, frame, test page and log come from the base
// fixture, and setting page->refuse makes the page veto the command. The status window is also
// driven on its own, without a frame.
class OutputTest : public FrameTest {
protected:
    // Returns a copy, so a test can alter it for the unit or keep it as the state before a
    // command.
    std::vector<std::uint8_t> Image() const { return doc.data; }
    // The final "-" sends the text to standard output. If pdftotext cannot be started or prints
    // nothing, the result is an empty string, so callers must check for content they expect.
    static QString PdfText(const QString& path)
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        pdftotext.waitForFinished(20000);
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
    // Fixes the paper, since page counts and line counts depend on it and a printer's default size
    // can differ between machines.
    static void ToA4Pdf(QPrinter& printer)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
};

std::string Text(const CConfigImage& image, std::int32_t id) { return TextOf(image, id); }

}  // namespace

TEST_F(OutputTest, ReadFromTheUnitReloadsThePagesAndCountsAsAChange)
{
    std::vector<std::uint8_t> unitImage = Image();
    // 0x55 is 85 in decimal, the text the page's edit field must show after the read.
    unitImage[CTestPage::Byte] = 0x55;
    // A second difference away from the test page's field; the comparison of the whole image
    // covers it.
    unitImage[1276] = 0xA7;
    CSimulatedUnit sim(unitImage);
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));

    frame->OnReadConfig();
    EXPECT_EQ(log.Texts(), QStringList({"Die Daten wurden erfolgreich gelesen!\n"}));
    EXPECT_EQ(doc.data, unitImage);
    EXPECT_EQ(page->edit->text(), QStringLiteral("85"));
    EXPECT_TRUE(frame->isWindowModified());
}

TEST_F(OutputTest, WriteStoresThePagesFirstAndSendsTheStampedImage)
{
    CSimulatedUnit sim(Image());
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    // The new value is so far just in the edit field; it reaches the unit only if the write stores
    // the pages into the document first.
    page->edit->setText(QStringLiteral("9"));

    frame->OnWriteConfig();
    EXPECT_EQ(log.Texts(), QStringList({"Die Daten wurden erfolgreich geschrieben!\n\n"
                                        "Tolvarin startet mit den aktuellen Einstellungen neu."}));
    // Equality with the document shows that the stamps went into the document before the image was
    // sent, not into a separate copy.
    EXPECT_EQ(sim.unit.Image(), doc.data);
    EXPECT_EQ(doc.data[CTestPage::Byte], 9);
    // Just the lengths of the two stamped texts are checked, 10 and 5 characters.
    EXPECT_EQ(Text(doc, 42).size(), 10u);
    EXPECT_EQ(Text(doc, 43).size(), 5u);
    EXPECT_TRUE(frame->isWindowModified());
}

TEST_F(OutputTest, RefusingPageStopsTheWriteBeforeStampsAndPort)
{
    CSimulatedUnit sim(Image());
    frame->SetTransferOptions(SimulatedTransfer(sim.Path()));
    const auto before = Image();
    page->refuse = true;

    frame->OnWriteConfig();
    EXPECT_EQ(log.Texts(), QStringList({"Seite lehnt ab."}));
    EXPECT_EQ(doc.data, before);
    // No session at the unit means that the refusal came before any talk over the port.
    EXPECT_EQ(sim.unit.counters.sessions.load(), 0);
}

TEST_F(OutputTest, FailedReadShowsOneMessageAndKeepsTheImage)
{
    const auto before = Image();
    // Nothing exists at this path, so the read already fails at opening the port.
    frame->SetTransferOptions(SimulatedTransfer(FilePath(QStringLiteral("kein-geraet"))));
    frame->OnReadConfig();
    ASSERT_EQ(log.shown.size(), 1u);
    // The cause first, then the specified text.
    EXPECT_EQ(log.shown[0].text, QStringLiteral("Die Schnittstelle %1 ist nicht vorhanden.\n"
                                                "Kommunikationsfehler! (Daten nicht komplett)\n\nBitte starten Sie die gewünschte Aktion erneut!\n")
                                     .arg(FilePath(QStringLiteral("kein-geraet"))))
        << log.shown[0].text.toStdString();
    EXPECT_EQ(doc.data, before);
    EXPECT_FALSE(frame->isWindowModified());
}

TEST_F(OutputTest, PrintsTheReportToPdfWithThePageCountOfThePrepass)
{
    QPrinter printer(QPrinter::HighResolution);
    ToA4Pdf(printer);
    const QString pdf = FilePath(QStringLiteral("bericht.pdf"));
    printer.setOutputFileName(pdf);

    int pages = 0;
    // Lays the report out without printing and hands back the number of pages, which the printed
    // footer must repeat.
    ASSERT_TRUE(frame->View()->OnPreparePrinting(printer, false, pages));
    EXPECT_GT(pages, 1);
    ASSERT_TRUE(frame->PrintDirect(printer));
    EXPECT_TRUE(log.shown.empty());
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Tolvarin Konfiguration"))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Adresse")));
    // pdftotext joins blanks; the footer reads "Seite  k / N".
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Seite\\s+%1 / %1").arg(pages))))
        << text.right(300).toStdString();
    // pdftotext ends each page with a form feed, so their number is the number of pages in the
    // file.
    EXPECT_EQ(text.count(QLatin1Char('\f')), pages);
}

// The window's print and the report's PDF lay out the same pages: the
// printer's own default margins do not come on top of the program's.
TEST_F(OutputTest, PrintingLaysOutThePagesOfThePdf)
{
    // Counts the non-empty lines of each page: "a\n\nb\fc\n\f" gives 2 and 1. Skipping empty parts
    // drops the piece after the last form feed, which is no page.
    const auto linesPerPage = [](const QString& text) {
        QList<int> counts;
        for (const QString& page : text.split(QLatin1Char('\f'), Qt::SkipEmptyParts))
            counts.append(static_cast<int>(page.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()));
        return counts;
    };
    QPrinter printer(QPrinter::HighResolution);
    ToA4Pdf(printer);
    const QString printed = FilePath(QStringLiteral("gedruckt.pdf"));
    printer.setOutputFileName(printed);
    ASSERT_TRUE(frame->PrintDirect(printer));
    const QString rendered = FilePath(QStringLiteral("bericht.pdf"));
    ASSERT_TRUE(RenderReportToPdf(doc, rendered, QPageSize(QPageSize::A4), ReadPrintMargins()).ok);
    const QList<int> expected = linesPerPage(PdfText(rendered));
    // Guards the comparison below: if no text came out of either PDF, two empty lists would be
    // equal and the test would pass without checking anything.
    ASSERT_GT(expected.size(), 1);
    EXPECT_EQ(linesPerPage(PdfText(printed)), expected);
}

// The print dialog's page count, the printing and each repaint of the preview
// share one layout; a change of content or paper lays out again.
TEST_F(OutputTest, PrintingReusesTheLayoutOfThePageCount)
{
    QPrinter printer(QPrinter::HighResolution);
    ToA4Pdf(printer);
    const QString pdf = FilePath(QStringLiteral("einmal.pdf"));
    printer.setOutputFileName(pdf);
    // A reference, so that each later use sees the current count, while before keeps the starting
    // value.
    const std::int32_t& runs = frame->View()->Report().layoutRuns;
    const std::int32_t before = runs;

    int pages = 0;
    ASSERT_TRUE(frame->View()->OnPreparePrinting(printer, false, pages));
    ASSERT_TRUE(frame->View()->PrintPages(printer));
    EXPECT_EQ(runs - before, 1);
    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count(QLatin1Char('\f')), pages);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Seite\\s+%1 / %1").arg(pages))))
        << text.right(300).toStdString();

    // The preview asks for its pages again on every repaint.
    ASSERT_TRUE(frame->View()->PrintPages(printer));
    EXPECT_EQ(runs - before, 1);

    // Other paper breaks the pages differently, so the stored layout must not be used again.
    printer.setPageSize(QPageSize(QPageSize::A5));
    ASSERT_TRUE(frame->View()->PrintPages(printer));
    EXPECT_EQ(runs - before, 2);

    // Flipping the lowest bit changes the value whatever it was. The image is written directly,
    // with no call to tell the view, so the change has to be noticed from the content.
    doc.data[CTestPage::Byte] ^= 1;
    ASSERT_TRUE(frame->View()->PrintPages(printer));
    EXPECT_EQ(runs - before, 3);
}

TEST_F(OutputTest, RefusingPageStopsPrintingAndPreview)
{
    page->refuse = true;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FilePath(QStringLiteral("nie.pdf")));
    int pages = 0;
    // Passes true where the other tests pass false, so the refusal is checked on the preview's way
    // as well as on that of direct printing; each adds one message.
    EXPECT_FALSE(frame->View()->OnPreparePrinting(printer, true, pages));
    EXPECT_FALSE(frame->PrintDirect(printer));
    EXPECT_EQ(log.Texts(), QStringList({"Seite lehnt ab.", "Seite lehnt ab."}));
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("nie.pdf"))));
}

TEST_F(OutputTest, CancelInTheStatusWindowStopsPrintingSilently)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FilePath(QStringLiteral("abgebrochen.pdf")));
    bool cancelled = false;
    // Queued before PrintDirect, which returns only when printing is over. The timer fires once,
    // when events are first processed during the printing, and the status window must be visible
    // by then.
    QTimer::singleShot(0, [&cancelled] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* status = qobject_cast<CPrintStatusDlg*>(w); status && status->isVisible()) {
                status->reject();
                cancelled = true;
            }
        }
    });
    EXPECT_FALSE(frame->PrintDirect(printer));
    // Shows that the false result came with a real cancel and not from a status window that was
    // never found.
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(log.shown.empty());
}

TEST(PrintStatusWindow, TextsCounterAndAnimationCycle)
{
    CPrintStatusDlg status;
    status.Begin();
    EXPECT_EQ(status.m_strSoftware, QStringLiteral("Tolvarin Konfiguration, 1, 0, 0, 1, Build "));
    EXPECT_TRUE(status.m_strCopyright.endsWith(QStringLiteral(", Arvenic")));
    EXPECT_EQ(status.m_nIconStep, 1) << "the first frame is up";
    for (int page = 1; page <= 11; ++page)
        EXPECT_TRUE(status.OnPageStarted(page));
    // Begin leaves the step at 1 and each page started moves it on by one, so eleven pages lead
    // back to 1.
    EXPECT_EQ(status.m_nIconStep, 1) << "eleven frames, then round again";
    EXPECT_EQ(status.PageControl()->text(), QStringLiteral("11"));
    status.reject();
    EXPECT_TRUE(status.isVisible()) << "cancel only asks";
    // The cancel request is handed on by this return value; the window stays open until End.
    EXPECT_FALSE(status.OnPageStarted(12));
    // Starting again clears the earlier cancel request, so one window can serve several print
    // runs.
    status.Begin();
    EXPECT_FALSE(status.IsCancelled());
    status.End();
    // Every frame differs from the one before it.
    for (int i = 0; i < CPrintStatusDlg::AnimationFrames; ++i)
        EXPECT_NE(NotepadFrame(i).toImage(), NotepadFrame((i + 1) % CPrintStatusDlg::AnimationFrames).toImage()) << i;
}
