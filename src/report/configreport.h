#pragma once

// The printed configuration report and its output on paper, preview and PDF.
//
// The desktop program owns the CReport root (as a member of its document) and
//   - before printing or previewing: BuildReport(report, image);
//   - for the page count of the print dialog: PaginateReport on a painter of the
//     printer (or any device of the same printable size);
//   - to print or preview: PrintReport(report, printer, ReadPrintMargins(), progress),
//     e.g. from QPrintPreviewWidget::paintRequested;
//   - the status dialog shows and cancels through the progress callback.
// tolvarin-cli uses RenderReportToPdf.

#include <QPageSize>
#include <QSize>
#include <QString>
#include <cstdint>
#include <ctime>

#include "configimage.h"
#include "report.h"
#include "settings.h"

class QPaintDevice;
class QPagedPaintDevice;
class QPainter;

// Rebuilds the report of a configuration: header with title and date, footer
// with "Seite  k / N", then the parameter table. now is the date shown.
void BuildReport(CReport& report, const CConfigImage& image, std::time_t now = std::time(nullptr));
// Its first part: empties the report and gives it the header and footer.
void BuildReportFrame(CReport& report, std::time_t now);

// Appends the 12 pt font switch and the three-column table, one row per reported
// parameter (the first rows of them, by default all), with the column heads
// repeated on every page.
void BuildParameterTable(CReport& report, const CConfigImage& image, std::size_t rows = SIZE_MAX);

// The body area of a page, in 0.1 mm from the top-left corner of a printable
// area of the given size in mm; margins in mm.
RECT ReportBodyArea(QSize printableMm, const PrintMargins& margins);

struct ReportOutcome {
    PaginateResult result = PaginateResult::Complete;
    std::int32_t pages = 0;
};

// Paginates the report for the device the painter is active on.
ReportOutcome PaginateReport(CReport& report, QPainter& painter, const PrintMargins& margins,
                             const PaginateProgress& progress = {});

// Sets the device's own margins to what it cannot print at all, so that the
// program's margins are the only ones: paper, preview and PDF get the same
// pages. PrintReport does it; a layout run on a stand-in device does it to
// the printer before copying its page.
void KeepOnlyUnprintableMargins(QPagedPaintDevice& device);

// What a layout depends on besides the report's content: the device's
// printable area and resolution, and the margins. Equal keys, equal pages.
struct ReportLayoutKey {
    QSize sizeMm;
    QSize sizePixels;
    int dpiX = 0;
    int dpiY = 0;
    PrintMargins margins;
    bool operator==(const ReportLayoutKey&) const = default;
};
// Takes the device as it is; call it after KeepOnlyUnprintableMargins.
ReportLayoutKey LayoutKeyOf(const QPaintDevice& device, const PrintMargins& margins);

// Paginates and paints the pages fromPage..toPage (from 1; toPage 0 = to the
// last) onto a paged device such as a QPrinter or QPdfWriter, one sheet each.
// Nothing is painted when pagination is cancelled or the report has no page.
// With laidOut (the outcome of a layout for a device of the same key) the
// report's pages are painted as they are, without a new layout.
ReportOutcome PrintReport(CReport& report, QPagedPaintDevice& device, const PrintMargins& margins,
                          const PaginateProgress& progress = {}, std::int32_t fromPage = 1,
                          std::int32_t toPage = 0, const ReportOutcome* laidOut = nullptr);

struct PdfResult {
    bool ok = false;
    QString message;  // German, for the user, when !ok
    std::int32_t pages = 0;
};

// Writes the report of a configuration as a PDF with real text; the file is
// replaced only when everything succeeded.
PdfResult RenderReportToPdf(const CConfigImage& image, const QString& path, const QPageSize& paper,
                            const PrintMargins& margins, const PaginateProgress& progress = {},
                            std::time_t now = std::time(nullptr));
