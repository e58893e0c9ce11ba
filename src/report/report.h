#pragma once

#include <functional>

#include "element.h"

class CReport;

// One laid-out page: footer boxes, header boxes, then the body's boxes.
class CReportPage : public CReportElement {
public:
    // Lays out the report's current header and footer for this page and
    // shrinks the body area by them.
    CReportPage(CDrawSurface& dc, std::int32_t index, CReport& report);

    void DrawPage(CDrawSurface& dc, CReport& report);

    RECT rect;           // the body area
    std::int32_t index;  // 0 for the first page
    FONTDESC startFont;  // the font the body starts with
};

// Called with the number (from 1) of each page as it is started; returning
// false cancels the pagination.
using PaginateProgress = std::function<bool(std::int32_t pageNumber)>;

enum class PaginateResult {
    Complete,
    Cancelled,  // the pages so far are kept; the last holds only header and footer
    Truncated,  // some content could not be placed even on an empty page and was left out
};

// The root of a report: header, footer and body content as children.
class CReport : public CReportElement {
public:
    CReport() : CReportElement(100, 1) {}

    // Lays the body out onto pages of the given body area (page coordinates);
    // rebuilds the page list. Always ends.
    PaginateResult Paginate(CDrawSurface& dc, const RECT& content, const PaginateProgress& progress = {});
    // Draws page n (from 1); nothing when there is no such page.
    void PrintPage(CDrawSurface& dc, std::int32_t n);

    CElementList pages;
    // How often Paginate ran, so that a caller reusing a layout can be checked.
    std::int32_t layoutRuns = 0;

    // Read by page construction during Paginate.
    struct PaginationContext {
        RECT content;
        CReportElement* header = nullptr;
        CReportElement* footer = nullptr;
    } context;

    // Far beyond any real report; stops a layout that keeps changing without end.
    static constexpr std::int32_t MaxPages = 10000;

private:
    // Lays the carried boxes out on page; returns where the content after them continues.
    LayoutCursor LayoutCarried(CDrawSurface& dc, CReportPage& page, CElementList& carry, CElementList& newCarry,
                               bool force);
};
