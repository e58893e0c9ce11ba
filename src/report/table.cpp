#include "table.h"

#include <vector>

std::int32_t ResolveCellWidth(const CReportElement& cell, const RECT& area)
{
    std::int32_t w = cell.width;
    if (w < 0)
        w = static_cast<std::int32_t>(std::int64_t{area.right - area.left} * w / -100);
    return w;
}

void CReportTable::BeginLayout(ReportEnv&, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                               const LayoutCursor& cursor, CLayoutBox*)
{
    localCursor = {};
    localArea.top = area.top + cursor.bottom;
}

void CReportTable::BeforeChild(ReportEnv&, RECT&, LayoutCursor& localCursor, const RECT&, const LayoutCursor&,
                               CReportElement&)
{
    localCursor.left = localCursor.right = 0;
}

void CReportTable::EndLayout(ReportEnv&, RECT& localArea, LayoutCursor& localCursor, CElementList& childPlaced,
                             CElementList& childCarry, CElementList&, CElementList&, const RECT& area,
                             const LayoutCursor& cursor, CLayoutBox*)
{
    const std::int32_t b = MaxBottom(childPlaced);
    if (b != 0) {
        localArea.bottom = b;
        localArea.top = area.top + cursor.bottom;
        localCursor = {0, cursor.bottom, localArea.right - localArea.left, b - area.top};
    } else if (childCarry.IsEmpty()) {
        localCursor.bottom = cursor.bottom;
    } else {
        // Nothing of the table fits here: what follows it must not overtake it.
        localCursor.bottom = area.bottom - area.top;
    }
    if (childCarry.IsEmpty())
        return;
    for (const auto& child : children) {
        if (!child->IsHeaderRow())
            continue;
        // A header row that moved on whole is carried already; do not show it twice.
        for (const auto& box : childCarry) {
            if (AsBox(box)->element.get() == child.get())
                return;
        }
        childCarry.AddHead(child->BuildBoxTree());
        return;
    }
}

bool CReportTable::CarriesChildrenAsTheyAre(const RECT& localArea, const LayoutCursor& localCursor,
                                            const CElementList& childPlaced) const
{
    // No room below the rows placed on this page: a row laid out again would
    // place nothing and carry a copy of its box, and the table's cursor comes
    // from the placed rows alone. So the box moves on as it is; a long table
    // would otherwise build every remaining row's boxes anew on every page.
    // The same holds in the forced split: splitting rows needs room too.
    return localArea.top + localCursor.bottom >= localArea.bottom && MaxBottom(childPlaced) != 0;
}

bool CReportRow::CarriesUnchangedWhenFull(const CLayoutBox& box) const
{
    // One box per cell, in order (every carried row has them), at least one
    // of them with content, since a row with nothing left is not carried.
    if (box.startMark || box.endMark || box.children.GetCount() != children.GetCount())
        return false;
    bool content = false;
    auto cell = children.begin();
    for (const auto& cellBox : box.children) {
        const CLayoutBox& b = *AsBox(cellBox);
        if (b.element.get() != cell->get() || !b.element->CarriesUnchangedWhenFull(b))
            return false;
        content = content || !b.children.IsEmpty();
        ++cell;
    }
    return content;
}

bool CReportCell::CarriesUnchangedWhenFull(const CLayoutBox& box) const
{
    if (box.startMark || box.endMark)
        return false;
    for (const auto& child : box.children) {
        const CLayoutBox& b = *AsBox(child);
        if (b.element->IsTable() || !b.element->CarriesUnchangedWhenFull(b))
            return false;
    }
    return true;
}

void CReportRow::BeginLayout(ReportEnv&, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                             const LayoutCursor& cursor, CLayoutBox*)
{
    localCursor.left = localCursor.right = 0;
    localArea.top = area.top + cursor.bottom;
    localCursor.top = localCursor.bottom = 0;
}

void CReportRow::BeforeChild(ReportEnv&, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                             const LayoutCursor&, CReportElement& child)
{
    localCursor.top = localCursor.bottom = 0;
    const std::int32_t w = ResolveCellWidth(child, area);
    localArea.right = w != 0 ? localArea.left + w : area.right;
}

void CReportRow::AfterChild(ReportEnv&, RECT& localArea, LayoutCursor&, const RECT&, const LayoutCursor&,
                            CReportElement&)
{
    localArea.left = localArea.right;
}

bool CReportRow::KeepsTogether(const RECT& localArea, const CElementList& childPlaced,
                               const CElementList& childCarry, const RECT& area) const
{
    return localArea.top > area.bottom - ROW_KEEP_TOGETHER && !childPlaced.IsEmpty() && !childCarry.IsEmpty();
}

bool CReportHeaderRow::KeepsTogether(const RECT& localArea, const CElementList& childPlaced,
                                     const CElementList& childCarry, const RECT& area) const
{
    return CReportRow::KeepsTogether(localArea, childPlaced, childCarry, area) &&
           MaxBottom(childPlaced) > area.bottom - ROW_KEEP_TOGETHER;
}

namespace {

// Walks the row's cells along a box list in cell order and inserts a box for
// every cell that has none, made by makeBox(cell, next box or null).
template <class MakeBox>
void GiveEveryCellABox(const CElementList& cells, CElementList& boxes, MakeBox makeBox)
{
    auto it = boxes.begin();
    for (const auto& cell : cells) {
        if (it != boxes.end() && AsBox(*it)->element.get() == cell.get()) {
            ++it;
            continue;
        }
        RefPtr<CLayoutBox> box = makeBox(cell.get(), it != boxes.end() ? AsBox(*it) : nullptr);
        if (it != boxes.end()) {
            it = boxes.InsertBefore(it, box);
        } else {
            boxes.AddTail(box);
            it = boxes.end();
        }
    }
}

}  // namespace

void CReportRow::EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, CElementList& childPlaced,
                           CElementList& childCarry, CElementList&, CElementList& carry, const RECT& area,
                           const LayoutCursor& cursor, CLayoutBox* resume)
{
    const std::int32_t areaHeight = area.bottom - area.top;
    if (!env.force && KeepsTogether(localArea, childPlaced, childCarry, area)) {
        // A continued row moves on as it stands; a fresh tree would print its
        // first part a second time.
        carry.AddTail(resume ? RefPtr<CReportElement>(resume) : RefPtr<CReportElement>(BuildBoxTree()));
        childPlaced.RemoveAll();
        childCarry.RemoveAll();
        localCursor.bottom = areaHeight;
        return;
    }

    const std::int32_t b = MaxBottom(childPlaced);
    if (b == 0) {
        // With everything carried the area counts as full, so later rows keep their order.
        localCursor.bottom = childCarry.IsEmpty() ? cursor.bottom : areaHeight;
    } else {
        // Fillers, so that every cell draws its border lines on this page.
        std::int32_t x = area.left;
        std::int32_t left = area.left;
        const CLayoutBox* taken = nullptr;
        auto it = childPlaced.begin();
        const std::int32_t cellCount = children.GetCount();
        std::int32_t index = 0;
        for (const auto& cell : children) {
            x += ResolveCellWidth(*cell, area);
            const bool last = ++index == cellCount;
            if (it != childPlaced.end() && AsBox(*it)->element.get() == cell.get()) {
                taken = AsBox(*it);
                ++it;
            } else {
                const CLayoutBox* ref = it != childPlaced.end() ? AsBox(*it) : taken;
                const RECT rc{left, ref ? ref->rect.top : localArea.top, last ? area.right : x,
                              ref ? ref->rect.bottom : b};
                auto filler = MakeRef<CLayoutBox>(cell.get(), rc, nullptr, nullptr);
                if (it != childPlaced.end()) {
                    it = childPlaced.InsertBefore(it, filler);
                } else {
                    childPlaced.AddTail(filler);
                    it = childPlaced.end();
                }
            }
            left = x;
        }
        for (const auto& box : childPlaced)
            AsBox(box)->StretchTo(b);
        localArea = {area.left, area.top + cursor.bottom, area.right, b};
        localCursor.bottom = childCarry.IsEmpty() ? b - area.top : areaHeight;
    }

    if (!childCarry.IsEmpty()) {
        // The whole row comes again on the next page; finished cells show empty.
        GiveEveryCellABox(children, childCarry, [](CReportElement* cell, const CLayoutBox*) {
            return MakeRef<CLayoutBox>(cell, nullptr, nullptr);
        });
    }
}

void CReportCell::BeginLayout(ReportEnv&, RECT&, LayoutCursor& localCursor, const RECT&, const LayoutCursor&,
                              CLayoutBox*)
{
    localCursor = {};
}

void CReportCell::BeforeChild(ReportEnv&, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                              const LayoutCursor&, CReportElement& child)
{
    if (child.IsTable())
        return;
    if (area.right - area.left >= 2 * CELL_INSET && area.bottom - area.top >= 2 * CELL_INSET) {
        localArea.left = area.left + CELL_INSET;
        localArea.right = area.right - CELL_INSET;
        localArea.bottom = area.bottom - CELL_INSET;
    }
    if (localCursor.top == 0)
        localCursor.top = localCursor.bottom = CELL_INSET;
}

void CReportCell::AfterChild(ReportEnv&, RECT& localArea, LayoutCursor&, const RECT& area, const LayoutCursor&,
                             CReportElement& child)
{
    if (!child.IsTable())
        localArea = area;
}

void CReportCell::EndLayout(ReportEnv&, RECT& localArea, LayoutCursor& localCursor, CElementList& childPlaced,
                            CElementList&, CElementList& placed, CElementList&, const RECT& area,
                            const LayoutCursor& cursor, CLayoutBox*)
{
    if (!childPlaced.IsEmpty()) {
        const RECT rc{area.left, area.top, area.right, area.top + localCursor.bottom};
        auto box = MakeRef<CLayoutBox>(this, rc, nullptr, nullptr);
        box->children.TakeAll(childPlaced);
        placed.AddTail(box);
        localArea = rc;
    }
    localCursor.bottom += cursor.top;
}

void CReportCell::Draw(ReportEnv& env, const RECT& rect, const CLayoutBox&)
{
    auto line = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        env.dc.MoveTo(x1, y1);
        env.dc.LineTo(x2, y2);
    };
    if (borders & CELL_LEFT)
        line(rect.left, rect.top, rect.left, rect.bottom);
    if (borders & CELL_TOP)
        line(rect.left, rect.top, rect.right, rect.top);
    if (borders & CELL_RIGHT)
        line(rect.right, rect.top, rect.right, rect.bottom);
    if (borders & CELL_BOTTOM)
        line(rect.left, rect.bottom, rect.right, rect.bottom);
}
