// The printed report of a configuration: on the fixed-measure surface, and
// once end to end as a PDF through tolvarin-cli.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ctime>

#include "configimage.h"
#include "configreport.h"
#include "paramtable.h"
#include "settings.h"
#include "testsurface.h"
#include "valuetext.h"
#include "testpaths.h"

namespace {

// Noon local time on 3 February 2024, printed in the report as 03.02.2024.
std::time_t FixedDate()
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    // Months count from 0, so 1 is February, while the day of the month counts from 1.
    t.tm_mon = 1;
    t.tm_mday = 3;
    t.tm_hour = 12;
    // Lets mktime find out whether daylight saving time applies in the local zone.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Builds the report of a default configuration once per test, prints it page by page on the test
// surface and keeps the texts of each page in drawing order. The tests read only these lists, so
// they depend on the order in which the report draws its runs.
class NewConfigurationReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before LoadDefaults, so that the image holds a PIN whose digits the tests
        // can search for.
        ASSERT_TRUE(SetInstallationDefaultPin("12345"));
        image.LoadDefaults();
        BuildReport(report, image, FixedDate());
        surface.charWidth = 15;  // narrow enough that no description wraps
        surface.lineHeight = 50;
        // Pagination fixes the page count that the loop below and the footers use, so it must be
        // complete before the first page is printed.
        ASSERT_EQ(report.Paginate(surface, ReportBodyArea({210, 297}, PrintMargins{})), PaginateResult::Complete);
        for (std::int32_t n = 1; n <= report.pages.GetCount(); ++n) {
            // The surface collects runs until it is cleared; without this each page would also
            // list the texts of those before it.
            surface.Clear();
            report.PrintPage(surface, n);
            QStringList texts;
            for (const auto& run : surface.runs)
                texts << run.text;
            pages << texts;
        }
    }
    // The default PIN is not held by the fixture, so it would stay set for later tests in the same
    // process.
    void TearDown() override { SetInstallationDefaultPin(""); }

    CConfigImage image;
    CReport report;
    CTestSurface surface;
    QList<QStringList> pages;
};

TEST_F(NewConfigurationReport, EveryPageHasHeaderColumnHeadsAndFooterWithTheFinalCount)
{
    const qsizetype count = pages.size();
    // At least two pages are needed to show that the first page already carries the final count,
    // not the number of pages printed so far.
    ASSERT_GE(count, 2);
    for (qsizetype k = 0; k < count; ++k) {
        const QStringList& t = pages[k];
        // The footer is four runs in a row, on the first of three pages "Seite  ", "1", " / " and
        // "3".
        const qsizetype seite = t.indexOf(QStringLiteral("Seite  "));
        ASSERT_GE(seite, 0) << "page " << k + 1;
        ASSERT_LT(seite + 3, t.size());
        EXPECT_EQ(t[seite + 1], QString::number(k + 1));
        EXPECT_EQ(t[seite + 2], QStringLiteral(" / "));
        EXPECT_EQ(t[seite + 3], QString::number(count));
        EXPECT_TRUE(t.contains(QStringLiteral("Tolvarin Konfiguration  ")));
        EXPECT_TRUE(t.contains(QStringLiteral("Datum:  ")));
        EXPECT_TRUE(t.contains(QStringLiteral("03.02.2024")));
        const qsizetype heads = t.indexOf(QStringLiteral("Adresse"));
        ASSERT_GE(heads, 0);
        EXPECT_EQ(t.mid(heads, 3),
                  (QStringList{QStringLiteral("Adresse"), QStringLiteral("Beschreibung"), QStringLiteral("Wert")}));
    }
}

TEST_F(NewConfigurationReport, ListsEveryReportedParameterOnceInTableOrder)
{
    // One run per cell in the order offset, description, value. Empty cells are left out because
    // the report is expected to draw no run for them.
    QStringList expected;
    int rows = 0;
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row))
            continue;
        ++rows;
        for (const QString& cell : {QString::number(row.offset), QString::fromUtf8(row.description),
                                    QString::fromStdString(ReportValueText(image, row.id))}) {
            if (!cell.isEmpty())
                expected << cell;
        }
    }
    // The expected list follows the table and would shrink along with it; the fixed number makes a
    // row that is gained or lost show up.
    EXPECT_EQ(rows, 155);

    // The body is everything after the last column head, "Wert". This works only while header and
    // footer are drawn before the column heads, since a text drawn later would count as body.
    QStringList body;
    for (const QStringList& t : pages)
        body << t.mid(t.indexOf(QStringLiteral("Wert")) + 1);
    EXPECT_EQ(body.join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    // The expected values above come from ReportValueText itself, so a mistake there would go
    // unnoticed. These literal rows check its wording independently.
    const QString all = body.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("21\nVideokanal bei ankommendem Ruf\nint. Kamera\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("40\nMikrofon Empfindlichkeit\n+  6 dB\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("nur Videoanrufe beantworten\nnein\n")));
}

TEST_F(NewConfigurationReport, ShowsThePinOnlyAsAsterisks)
{
    const int pinRow = CConfigImage::FindParam(PinParamId);
    ASSERT_GE(pinRow, 0);
    const QString description = QString::fromUtf8(ParamTable[pinRow].description);
    bool masked = false;
    for (const QStringList& t : pages) {
        for (qsizetype i = 0; i < t.size(); ++i) {
            // Looks inside each run, so the PIN is also found as part of a longer text.
            EXPECT_FALSE(t[i].contains(QStringLiteral("12345")));
            if (t[i] == description && i + 1 < t.size())
                masked = masked || t[i + 1] == QStringLiteral("*****");
        }
    }
    // Fails if the PIN's row is not printed at all, which the search for its digits alone would
    // accept.
    EXPECT_TRUE(masked);
}

// The unit's bytes are printed as show lists them: control bytes, a zero
// among them, as \xHH, and a bit field that its legend leaves unnamed by its
// number rather than by a word the legend gives to another value.
TEST(ConfigurationReport, PrintsControlBytesEscapedAndUnnamedValuesAsNumbers)
{
    CConfigImage image;
    // The explicit length is needed because the text contains a zero byte, at which a plain
    // literal would end. The five bytes are padded to the field's 11, hence the six blanks
    // expected after \x07 below.
    image.SetValueText(29, std::string("A\0B\x1b\a", 5));
    image.SetValue(140, 0x9a);  // "vollduplex" 2
    CReport report;
    BuildReport(report, image, FixedDate());
    CTestSurface surface;
    surface.charWidth = 15;
    surface.lineHeight = 50;
    ASSERT_EQ(report.Paginate(surface, ReportBodyArea({210, 297}, PrintMargins{})), PaginateResult::Complete);
    QStringList texts;
    for (std::int32_t n = 1; n <= report.pages.GetCount(); ++n) {
        surface.Clear();
        report.PrintPage(surface, n);
        for (const auto& run : surface.runs)
            texts << run.text;
    }
    const QString all = texts.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("Stationsname\nA\\x00B\\x1b\\x07      \n"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\nvollduplex\n2\n"))) << all.toStdString();
    // Leaves out \x0a, the newline that the join above puts between the runs.
    EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("[\\x00-\\x09\\x0b-\\x1f\\x7f-\\x9f]"))));
}

// The rectangle counts in tenths of the unit of size and margins, so 200 by 287 becomes 2000 by
// 2870. Zero margins still keep 10 free at the left and top and 20 at the right and bottom. A top
// margin of 15 gives 15 * 10 + 10 = 160.
TEST(ReportGeometry, BodyAreaFromMarginsAgainstThePrintableArea)
{
    EXPECT_EQ(ReportBodyArea({200, 287}, PrintMargins{}), (RECT{210, 160, 1830, 2700}));
    EXPECT_EQ(ReportBodyArea({200, 287}, PrintMargins{0, 0, 0, 0}), (RECT{10, 10, 1980, 2850}));
}

// Runs a program to its end, waiting at most 60 seconds, and returns its standard output only.
QString RunProgram(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    // After a crash the exit code means nothing, so -1 is reported, which no check for 0 or 1
    // accepts.
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportPdf, CliWritesAllPagesWithRealTextAndNoPin)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The CLI runs as a process of its own and does not see a PIN set in this one, so the PIN goes
    // through the stored settings.
    WriteTextSetting(DEFAULTPIN, QStringLiteral("12345"));
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("neu.tvc"));
    const QString pdf = dir.filePath(QStringLiteral("neu.pdf"));
    int rc = -1;
    RunProgram(CliProgramPath(), {QStringLiteral("new"), config}, &rc);
    ASSERT_EQ(rc, 0);
    const QString out = RunProgram(CliProgramPath(), {QStringLiteral("report"), config,
                                                                QStringLiteral("--pdf"), pdf}, &rc);
    ASSERT_EQ(rc, 0);
    // The page count the CLI reports is the measure for the counts taken from the PDF text below.
    const QRegularExpressionMatch pagesMatch = QRegularExpression(QStringLiteral("(\\d+) Seiten")).match(out);
    ASSERT_TRUE(pagesMatch.hasMatch()) << out.toStdString();
    const int pages = pagesMatch.captured(1).toInt();
    EXPECT_GE(pages, 2);

    // The "-" sends pdftotext's result to standard output. simplified() turns each run of white
    // space into one blank, so the footer's two blanks after "Seite" match the single one searched
    // for below.
    const QString text = RunProgram(pdftotext, {pdf, QStringLiteral("-")}).simplified();
    EXPECT_EQ(text.count(QStringLiteral("Tolvarin Konfiguration")), pages);
    EXPECT_EQ(text.count(QStringLiteral("Adresse")), pages);
    EXPECT_EQ(text.count(QStringLiteral("Beschreibung")), pages);
    for (int k = 1; k <= pages; ++k)
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 / %2").arg(k).arg(pages))) << k;
    EXPECT_TRUE(text.contains(QStringLiteral("Mikrofon Empfindlichkeit")));
    EXPECT_TRUE(text.contains(QStringLiteral("RX Unterdrückung")));
    EXPECT_TRUE(text.contains(QStringLiteral("*****")));
    EXPECT_FALSE(text.contains(QStringLiteral("12345")));
    // The configuration file already exists and the run below works on it, so the setting is no
    // longer needed.
    WriteTextSetting(DEFAULTPIN, QString());

    // Margins that leave no room fail and leave the earlier PDF as it was, even with --force.
    QFile before(pdf);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    // The first two margins lie side by side across the page and add up to 250, more than the
    // width of 210 used for the reports above.
    RunProgram(CliProgramPath(),
        {QStringLiteral("report"), config, QStringLiteral("--pdf"), pdf, QStringLiteral("--margins"),
         QStringLiteral("150,100,15,15"), QStringLiteral("--force")},
        &rc);
    EXPECT_EQ(rc, 1);
    QFile after(pdf);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Compares every byte, so a PDF that was emptied or written anew in part would be noticed.
    EXPECT_EQ(after.readAll(), old);
}

}  // namespace
