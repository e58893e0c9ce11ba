// The configuration report to PDF: our engine against the same three-column
// table through QTextDocument. Figures only.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTextTableFormat>

#include "configimage.h"
#include "configreport.h"
#include "paintersurface.h"
#include "valuetext.h"

namespace {

// Prints the default configuration to PDF in memory in two ways: with BuildReport and PrintReport,
// and as a QTextDocument table holding the rows that IsReportedParam accepts. Each iteration
// starts from an empty buffer and builds its content anew, so the time covers both layout and
// output. Page count and size are counters from the last iteration. The GUI application made in
// main must exist before either benchmark runs, since fonts and painting depend on it.
void EnginePdf(benchmark::State& state)
{
    CConfigImage image;
    image.LoadDefaults();
    std::int32_t pages = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CReport report;
        BuildReport(report, image);
        {
            // The inner block destroys the writer before the buffer is measured, so no output can
            // still be outstanding.
            QPdfWriter writer(&buffer);
            writer.setResolution(1200);
            // The page layout has no margins of its own; they go to PrintReport as PrintMargins.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            pages = PrintReport(report, writer, PrintMargins{}).pages;
        }
        bytes = buffer.size();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EnginePdf)->Unit(benchmark::kMillisecond);

void TextDocumentPdf(benchmark::State& state)
{
    CConfigImage image;
    image.LoadDefaults();
    std::int32_t pages = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QTextDocument doc;
        doc.setDefaultFont(QFont(QString::fromLatin1(REPORT_SANS_FAMILY), 12));
        QTextCursor cursor(&doc);
        QTextTableFormat format;
        format.setHeaderRowCount(1);
        format.setCellPadding(4);
        format.setBorderCollapse(true);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // The first two columns are fixed and the third takes what is left of the full width.
        format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 76),
                                          QTextLength(QTextLength::FixedLength, 340),
                                          QTextLength(QTextLength::VariableLength, 0)});
        // Starts at 1 for the heading row. The table is created at its final size, so this count
        // and the filling loop must use the same filter: five reported rows make a table of 6,
        // filled at r = 1 to 5.
        int rows = 1;
        for (const PARAMDEF& row : ParamTable)
            rows += IsReportedParam(row) ? 1 : 0;
        QTextTable* table = cursor.insertTable(rows, 3, format);
        auto put = [&](int r, int c, const QString& text) { table->cellAt(r, c).firstCursorPosition().insertText(text); };
        put(0, 0, QStringLiteral("Adresse"));
        put(0, 1, QStringLiteral("Beschreibung"));
        put(0, 2, QStringLiteral("Wert"));
        int r = 1;
        for (const PARAMDEF& row : ParamTable) {
            if (!IsReportedParam(row))
                continue;
            put(r, 0, QString::number(row.offset));
            put(r, 1, QString::fromUtf8(row.description ? row.description : ""));
            put(r, 2, QString::fromStdString(ReportValueText(image, row.id)));
            ++r;
        }
        {
            QPdfWriter writer(&buffer);
            // Left, top, right and bottom, in millimetres.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(21, 16, 17, 17), QPageLayout::Millimeter));
            doc.print(&writer);
        }
        bytes = buffer.size();
        // The pages are counted in the PDF itself, by the type entry of each page object. The line
        // end in the pattern keeps the page tree's "/Type /Pages" out of the count.
        pages = static_cast<std::int32_t>(buffer.data().count("/Type /Page\n") + buffer.data().count("/Type /Page\r"));
    }
    state.counters["pages"] = pages;
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(TextDocumentPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QGuiApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
