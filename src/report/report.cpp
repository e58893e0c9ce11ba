#include "report.h"

#include <algorithm>

#include "textelements.h"

namespace {

bool SameMark(const RefPtr<CTextMark>& a, const RefPtr<CTextMark>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->position == b->position;
}

// True when two carried box lists would lay out identically: same elements,
// same text fragments, same structure.
bool SameLayoutState(const CElementList& a, const CElementList& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    auto ib = b.begin();
    for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
        const CLayoutBox* x = AsBox(*ia);
        const CLayoutBox* y = AsBox(*ib);
        // A box carried on as it is: most of a long table's on every page.
        if (x == y)
            continue;
        if (x->element.get() != y->element.get() || !SameMark(x->startMark, y->startMark) ||
            !SameMark(x->endMark, y->endMark) || !SameLayoutState(x->children, y->children))
            return false;
    }
    return true;
}

}  // namespace

CReportPage::CReportPage(CDrawSurface& dc, std::int32_t index, CReport& report)
    : CReportElement(100, 1), rect(report.context.content), index(index), startFont(dc.CurrentFont())
{
    const RECT content = report.context.content;
    ReportEnv env{dc, index + 1, report.pages.GetCount() + 1};
    if (CReportElement* footer = report.context.footer) {
        CElementList placed;
        CElementList carry;
        const LayoutCursor c = footer->Layout(env, rect, {}, placed, carry, nullptr);
        const std::int32_t dy = content.bottom - c.bottom - content.top;
        for (const auto& box : placed) {
            AsBox(box)->Offset(dy);
            if (AsBox(box)->rect.top < rect.bottom)
                rect.bottom = AsBox(box)->rect.top;
            AddChild(box);
        }
    }
    if (CReportElement* header = report.context.header) {
        CElementList placed;
        CElementList carry;
        const LayoutCursor c = header->Layout(env, rect, {}, placed, carry, nullptr);
        rect.top += c.bottom;
        for (const auto& box : placed)
            AddChild(box);
    }
    dc.SelectFont(startFont);
}

void CReportPage::DrawPage(CDrawSurface& dc, CReport& report)
{
    const FONTDESC before = dc.CurrentFont();
    dc.SelectFont(startFont);
    ReportEnv env{dc, index + 1, report.pages.GetCount()};
    for (const auto& entry : children) {
        CLayoutBox* box = AsBox(entry);
        // Fonts switched in header or footer must not reach the body.
        const bool pageFrame = box->element->IsHeader() || box->element->IsFooter();
        const FONTDESC font = dc.CurrentFont();
        box->DrawBox(env);
        if (pageFrame)
            dc.SelectFont(font);
    }
    dc.SelectFont(before);
}

LayoutCursor CReport::LayoutCarried(CDrawSurface& dc, CReportPage& page, CElementList& carry,
                                    CElementList& newCarry, bool force)
{
    ReportEnv env{dc, page.index + 1, pages.GetCount() + 1, force};
    LayoutCursor cursor;
    CElementList placed;
    for (const auto& entry : carry) {
        CLayoutBox* box = AsBox(entry);
        const RECT area = page.rect;
        cursor = box->element->Layout(env, area, cursor, placed, newCarry, box);
        page.children.TakeAll(placed);
    }
    return cursor;
}

PaginateResult CReport::Paginate(CDrawSurface& dc, const RECT& requested, const PaginateProgress& progress)
{
    // No paper is a kilometre wide: beyond that the layout's sums of
    // coordinates could leave 32 bits.
    static constexpr std::int32_t farthest = 10'000'000;
    auto bounded = [](std::int32_t v) { return std::clamp(v, -farthest, farthest); };
    const RECT content{bounded(requested.left), bounded(requested.top), bounded(requested.right),
                       bounded(requested.bottom)};
    ++layoutRuns;
    pages.RemoveAll();
    context = {content, nullptr, nullptr};
    const FONTDESC savedFont = dc.CurrentFont();
    PaginateResult result = PaginateResult::Complete;
    LayoutCursor cursor;
    CElementList placed;
    CElementList carry;
    RefPtr<CReportPage> page;
    std::int32_t n = 0;

    auto startPage = [&]() {
        page = MakeRef<CReportPage>(dc, n, *this);
        ++n;
        if (progress && !progress(n))
            result = PaginateResult::Cancelled;
        return result != PaginateResult::Cancelled;
    };

    // An empty or inverted body area has room for nothing at all.
    const bool noRoom = content.right <= content.left || content.bottom <= content.top;
    for (const auto& child : children) {
        if (noRoom && !child->IsFooter() && !child->IsHeader()) {
            result = PaginateResult::Truncated;
            break;
        }
        if (child->IsFooter()) {
            context.footer = child.get();
            continue;
        }
        if (child->IsHeader()) {
            context.header = child.get();
            continue;
        }
        if (!page && !startPage())
            break;
        ReportEnv env{dc, page->index + 1, pages.GetCount() + 1};
        const RECT area = page->rect;
        cursor = child->Layout(env, area, cursor, placed, carry, nullptr);
        page->children.TakeAll(placed);

        // What was left after pages 1, 2, 4, 8 and so on: meeting it again
        // means the pages go round in a circle, whatever its length (a header
        // row that only fits across two pages, repeated on each continuation,
        // alternates without end).
        CElementList seen;
        while (!carry.IsEmpty()) {
            pages.AddTail(page);
            if (pages.GetCount() >= MaxPages) {
                page = nullptr;
                carry.RemoveAll();
                result = PaginateResult::Truncated;
                break;
            }
            if (!startPage())
                break;
            CElementList newCarry;
            cursor = LayoutCarried(dc, *page, carry, newCarry, false);
            if (SameLayoutState(carry, newCarry)) {
                // Nothing moved on an empty page. Try once more with rows
                // allowed to split; what still cannot move is left out.
                dc.SelectFont(page->startFont);
                page = MakeRef<CReportPage>(dc, n - 1, *this);
                newCarry.RemoveAll();
                cursor = LayoutCarried(dc, *page, carry, newCarry, true);
                if (SameLayoutState(carry, newCarry)) {
                    newCarry.RemoveAll();
                    result = PaginateResult::Truncated;
                }
            }
            if (!newCarry.IsEmpty() && SameLayoutState(seen, newCarry)) {
                newCarry.RemoveAll();
                result = PaginateResult::Truncated;
            }
            if (const std::int32_t done = pages.GetCount() + 1; (done & (done - 1)) == 0)
                seen.Assign(newCarry);
            carry.RemoveAll();
            carry.TakeAll(newCarry);
        }
        if (result == PaginateResult::Cancelled)
            break;
        if (!page)  // page limit reached
            break;
    }
    if (page)
        pages.AddTail(page);
    dc.SelectFont(savedFont);
    return result;
}

void CReport::PrintPage(CDrawSurface& dc, std::int32_t n)
{
    std::int32_t count = 0;
    for (const auto& page : pages) {
        if (++count == n) {
            static_cast<CReportPage*>(page.get())->DrawPage(dc, *this);
            return;
        }
    }
}
