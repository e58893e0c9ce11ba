/*
 * Builds the configuration report as a tree of elements, splits it into pages for one device and
 * paints them on paper or into a PDF. The tree has to be complete before pagination, and pages can
 * only be painted from a layout made for the same printable area, resolution and margins. The PDF
 * path runs the whole chain into memory and replaces the target file last, so a cancelled or
 * truncated report leaves the old file as it was.
 */
#include "configreport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstdint>

#include "paintersurface.h"
#include "safefile.h"
#include "table.h"
#include "modeltranslation.h"
#include "textelements.h"
#include "valuetext.h"

namespace {

constexpr std::int32_t SANS = 0;
constexpr std::int32_t REGULAR = 0;

RefPtr<CReportElement> Text(const char* utf8) { return MakeRef<CTextElement>(QString::fromUtf8(utf8)); }
RefPtr<CReportElement> Text(const QString& text) { return MakeRef<CTextElement>(text); }

// The three columns of the table: 20 mm, 90 mm and the rest, all borders.
RefPtr<CReportRow> AddTableRow(CReportTable& table, RefPtr<CReportRow> row, RefPtr<CReportElement> address,
                               RefPtr<CReportElement> description, RefPtr<CReportElement> value)
{
    // Widths are in 0.1 mm, so 200 is 20 mm; 0 stands for the remaining width.
    const std::int32_t widths[] = {200, 900, 0};
    RefPtr<CReportElement> contents[] = {std::move(address), std::move(description), std::move(value)};
    for (int i = 0; i < 3; ++i) {
        auto cell = MakeRef<CReportCell>(widths[i], 1, CELL_ALL);
        cell->AddChild(contents[i]);
        row->AddChild(cell);
    }
    table.AddChild(row);
    return row;
}

}  // namespace

void BuildReport(CReport& report, const CConfigImage& image, std::time_t now)
{
    BuildReportFrame(report, now);
    BuildParameterTable(report, image);
}

void BuildReportFrame(CReport& report, std::time_t now)
{
    // Lets the same report be built again without appending a second copy.
    report.children.RemoveAll();

    auto header = MakeRef<CReportHeader>();
    {
        auto table = MakeRef<CReportTable>(100);
        auto row = MakeRef<CReportRow>();
        // The footer uses the same two widths, -80 and 0, so date and page number share a column;
        // change both together.
        auto h1 = MakeRef<CReportCell>(-80, 1, 0);
        auto h2 = MakeRef<CReportCell>(0, 1, 0);
        // A font switch acts on the text after it, so it goes into the cell first.
        h1->AddChild(MakeRef<CFontElement>(14, SANS, REGULAR));
        h2->AddChild(MakeRef<CFontElement>(10, SANS, REGULAR));
        h1->AddChild(Text(QCoreApplication::translate("ConfigReport", "Tolvarin Konfiguration  ")));
        h2->AddChild(Text(QCoreApplication::translate("ConfigReport", "Datum:  ")));
        h2->AddChild(MakeRef<CDateText>(now, "%d.%m.%Y"));
        row->AddChild(h1);
        row->AddChild(h2);
        table->AddChild(row);
        header->AddChild(table);
        header->AddChild(MakeRef<CLineBreak>());
        header->AddChild(MakeRef<CLineBreak>());
    }
    report.AddChild(header);

    auto footer = MakeRef<CReportFooter>();
    {
        auto table = MakeRef<CReportTable>(100);
        auto row = MakeRef<CReportRow>();
        auto f1 = MakeRef<CReportCell>(-80, 0, 0);
        auto f2 = MakeRef<CReportCell>(0, 2, 0);
        f1->AddChild(Text(" "));
        f2->AddChild(MakeRef<CFontElement>(10, SANS, REGULAR));
        f2->AddChild(Text(QCoreApplication::translate("ConfigReport", "Seite  ")));
        // Page number and page count are elements of their own because neither is known until the
        // report is paginated.
        f2->AddChild(MakeRef<CPageNumberText>());
        f2->AddChild(Text(" / "));
        f2->AddChild(MakeRef<CPageCountText>());
        row->AddChild(f1);
        row->AddChild(f2);
        table->AddChild(row);
        footer->AddChild(table);
    }
    report.AddChild(footer);
}

void BuildParameterTable(CReport& report, const CConfigImage& image, std::size_t rows)
{
    report.AddChild(MakeRef<CFontElement>(12, SANS, REGULAR));
    auto table = MakeRef<CReportTable>(100);
    // Only this row is a CReportHeaderRow, the kind that is repeated on every page; the parameter
    // rows are plain ones.
    AddTableRow(*table, MakeRef<CReportHeaderRow>(), Text(QCoreApplication::translate("ConfigReport", "Adresse")),
                Text(QCoreApplication::translate("ConfigReport", "Beschreibung")),
                Text(QCoreApplication::translate("ConfigReport", "Wert")));
    for (const PARAMDEF& row : ParamTable) {
        if (!IsReportedParam(row))
            continue;
        // Tested after the filter, so only reported parameters count. With rows = 2 the first two
        // are added and the third finds 0 and ends the loop; with rows = 0 only the heads remain.
        if (rows-- == 0)
            break;
        AddTableRow(*table, MakeRef<CReportRow>(), MakeRef<CNumberText>("%d", row.offset),
                    Text(ParamDescriptionText(row)), Text(ValueTextOf(row, ReportValueText(image, row.id))));
    }
    report.AddChild(table);
}

RECT ReportBodyArea(QSize printableMm, const PrintMargins& m)
{
    // Margins can come from anywhere (a settings file, the command line): work
    // wide and keep every edge on the printable area, so that absurd margins give
    // an empty area, never a wrapped number or a body off the page.
    const auto edge = [](std::int64_t mm, std::int64_t extentMm) {
        // Clamped before multiplying by 10. The inner max keeps the upper bound from falling below
        // 0, which std::clamp does not allow.
        const std::int64_t tenths = std::clamp<std::int64_t>(mm, 0, std::max<std::int64_t>(extentMm, 0)) * 10;
        return static_cast<std::int32_t>(std::min<std::int64_t>(tenths, INT32_MAX));
    };
    const std::int64_t width = printableMm.width();
    const std::int64_t height = printableMm.height();
    // For 210 x 297 mm and margins of 20 the area is 210, 210, 1880, 2750: (20 + 1) * 10 at the
    // left and top, (210 - 2 - 20) * 10 at the right, (297 - 2 - 20) * 10 at the bottom. A left
    // margin of 300 is held at 2100, beyond the right edge, so the area is empty. The sums are 64
    // bits wide, so even the largest margin cannot overflow.
    return {edge(std::int64_t{m.left} + 1, width), edge(std::int64_t{m.upper} + 1, height),
            edge(width - 2 - m.right, width), edge(height - 2 - m.bottom, height)};
}

ReportOutcome PaginateReport(CReport& report, QPainter& painter, const PrintMargins& margins,
                             const PaginateProgress& progress)
{
    CPainterSurface surface(painter);
    // The painter must already be active; before begin it has no device to measure.
    const RECT body = ReportBodyArea(CPainterSurface::PrintableSizeMm(*painter.device()), margins);
    ReportOutcome outcome;
    outcome.result = report.Paginate(surface, body, progress);
    outcome.pages = report.pages.GetCount();
    return outcome;
}

void KeepOnlyUnprintableMargins(QPagedPaintDevice& device)
{
    QPageLayout layout = device.pageLayout();
    // pageLayout returns a copy, so the changed layout has to be set back on the device.
    layout.setMargins(layout.minimumMargins());
    device.setPageLayout(layout);
}

ReportLayoutKey LayoutKeyOf(const QPaintDevice& device, const PrintMargins& margins)
{
    return {CPainterSurface::PrintableSizeMm(device), QSize(device.width(), device.height()), device.logicalDpiX(),
            device.logicalDpiY(), margins};
}

ReportOutcome PrintReport(CReport& report, QPagedPaintDevice& device, const PrintMargins& margins,
                          const PaginateProgress& progress, std::int32_t fromPage, std::int32_t toPage,
                          const ReportOutcome* laidOut)
{
    // Done before the painter begins, so that layout and painting both see the final page
    // geometry.
    KeepOnlyUnprintableMargins(device);
    QPainter painter;
    // A device that cannot start painting gives the same outcome as a cancelled layout, with 0
    // pages.
    if (!painter.begin(&device))
        return {PaginateResult::Cancelled, 0};
    // With laidOut given, margins and progress are not used.
    ReportOutcome outcome = laidOut ? *laidOut : PaginateReport(report, painter, margins, progress);
    // Only Cancelled prevents painting; the pages of a truncated layout are still painted.
    if (outcome.result != PaginateResult::Cancelled) {
        CPainterSurface surface(painter);
        // With 5 pages, a range of 0 to 9 becomes 1 to 5, and 3 to 0 becomes 3 to 5. With no pages
        // last is 0 and the loop does not run.
        const std::int32_t first = std::max(1, fromPage);
        const std::int32_t last = toPage > 0 ? std::min(toPage, outcome.pages) : outcome.pages;
        for (std::int32_t n = first; n <= last; ++n) {
            // begin has already opened the first sheet. Comparing with first instead of 1 avoids a
            // blank sheet when the range starts later, for example at page 3.
            if (n > first)
                device.newPage();
            report.PrintPage(surface, n);
        }
    }
    painter.end();
    return outcome;
}

PdfResult RenderReportToPdf(const CConfigImage& image, const QString& path, const QPageSize& paper,
                            const PrintMargins& margins, const PaginateProgress& progress, std::time_t now)
{
    PdfResult result;
    const auto cannotWrite = [](const QString& reason) {
        return QCoreApplication::translate("ConfigReport", "Die Datei kann nicht geschrieben werden: %1").arg(reason);
    };
    // Before the layout, which takes a while, so that its result is not lost.
    if (const FileResult writable = CheckReplaceable(path); !writable.ok) {
        result.message = cannotWrite(writable.message);
        return result;
    }
    CReport report;
    BuildReport(report, image, now);
    ReportOutcome outcome;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so it is gone before the buffer is read; the buffer
        // is declared outside because it must outlive the writer.
        QPdfWriter writer(&pdf);
        writer.setTitle(QCoreApplication::translate("ConfigReport", "Tolvarin Konfiguration"));
        writer.setCreator(QStringLiteral("Tolvarin"));
        writer.setResolution(1200);
        // A PDF page is printable to its edges; the margins are the report's own.
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        outcome = PrintReport(report, writer, margins, progress);
    }
    // Set before the checks, so a failed result also carries the page count.
    result.pages = outcome.pages;
    if (outcome.result == PaginateResult::Cancelled) {
        result.message = QCoreApplication::translate("ConfigReport", "Die Ausgabe wurde abgebrochen.");
        return result;
    }
    // A truncated report counts as a failure here: its pages were painted into the buffer, but
    // that is dropped.
    if (outcome.result == PaginateResult::Truncated || outcome.pages == 0) {
        result.message = QCoreApplication::translate("ConfigReport", "Die Seitenränder lassen keinen Platz für den Bericht.");
        return result;
    }
    if (const FileResult written = ReplaceFile(path, pdf.data()); !written.ok) {
        // If replaced is set, the new content is already in place in spite of the error, so the
        // user gets a different text; ok stays false in both cases.
        result.message = written.replaced ? UnconfirmedSaveText(path, written.message) : cannotWrite(written.message);
        return result;
    }
    result.ok = true;
    return result;
}
