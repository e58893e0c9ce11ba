/*
 * Holds the list type of the report engine, the general layout procedure of an element and the
 * operations on finished boxes. Layout walks the children with one running cursor and sorts the
 * resulting boxes into placed, for this page, and carry, for the next. A carried box comes back as
 * resume on the next page, and only its contents are laid out again. Derived elements change the
 * course through the hooks called on the way. Placed boxes can then be shifted, stretched and
 * drawn.
 */
#include "element.h"

#include <algorithm>
#include <iterator>
#include <optional>

void CElementList::RemoveAll()
{
    // Head first, one by one: releasing an entry may run arbitrary destructors,
    // which find the list empty already.
    if (m_isLarge) {
        std::vector<RefPtr<CReportElement>> entries;
        entries.swap(m_large);
        m_isLarge = false;
        for (auto& entry : entries)
            entry.reset();
        return;
    }
    RefPtr<CReportElement> entries[SmallCapacity];
    const std::size_t count = m_smallCount;
    for (std::size_t i = 0; i < count; ++i)
        entries[i] = std::move(m_small[i]);
    m_smallCount = 0;
    // Reset by hand because a local array is destroyed from its last entry to its first.
    for (std::size_t i = 0; i < count; ++i)
        entries[i].reset();
}

void CElementList::RemoveHead()
{
    if (IsEmpty())
        return;
    // Held until the function returns, so the element is released only after the list is in order
    // again.
    RefPtr<CReportElement> head = std::move(*begin());
    if (m_isLarge) {
        m_large.erase(m_large.begin());
        return;
    }
    for (std::size_t i = 1; i < m_smallCount; ++i)
        m_small[i - 1] = std::move(m_small[i]);
    --m_smallCount;
}

void CElementList::AddTail(RefPtr<CReportElement> object)
{
    if (!m_isLarge && m_smallCount < SmallCapacity) {
        m_small[m_smallCount++] = std::move(object);
        return;
    }
    // The fifth entry moves the list to the vector. It stays there even if it shrinks again, until
    // RemoveAll or Clear.
    MakeLarge();
    m_large.push_back(std::move(object));
}

CElementList::Position CElementList::InsertBefore(Position pos, RefPtr<CReportElement> object)
{
    // Taken as an index before anything moves, since MakeLarge changes the storage pos points
    // into. Inserting at index 1 of a full inline list of four moves it to the vector and returns
    // begin() + 2, the entry formerly at 1.
    const std::size_t index = static_cast<std::size_t>(pos - begin());
    if (!m_isLarge && m_smallCount < SmallCapacity) {
        // From the back, so that no entry is overwritten before it has moved up.
        for (std::size_t i = m_smallCount; i > index; --i)
            m_small[i] = std::move(m_small[i - 1]);
        m_small[index] = std::move(object);
        ++m_smallCount;
    } else {
        MakeLarge();
        m_large.insert(m_large.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    }
    return begin() + index + 1;
}

void CElementList::MakeLarge()
{
    if (m_isLarge)
        return;
    m_large.reserve(2 * SmallCapacity);
    for (std::size_t i = 0; i < m_smallCount; ++i)
        m_large.push_back(std::move(m_small[i]));
    m_smallCount = 0;
    m_isLarge = true;
}

void CElementList::Clear()
{
    // The inline slots are not reset, so they must be empty already; a reference left in one would
    // outlive its place in the list.
    m_large.clear();
    m_isLarge = false;
    m_smallCount = 0;
}

void CElementList::Assign(const CElementList& other)
{
    // Without this test the list would empty itself before copying.
    if (&other == this)
        return;
    RemoveAll();
    for (const auto& entry : other)
        AddTail(entry);
}

void CElementList::TakeAll(CElementList& other)
{
    if (&other == this)
        return;
    // An empty list can take over the whole block of a large one instead of moving entry by entry.
    if (IsEmpty() && other.m_isLarge) {
        m_large.swap(other.m_large);
        m_isLarge = true;
        m_smallCount = 0;
        other.Clear();
        return;
    }
    for (auto& entry : other)
        AddTail(std::move(entry));
    other.Clear();
}

CReportElement::CReportElement(std::int32_t width, std::int32_t alignment) : width(width), alignment(alignment) {}

CReportElement::~CReportElement() = default;

LayoutCursor CReportElement::Layout(ReportEnv& env, const RECT& area, LayoutCursor cursor, CElementList& placed,
                                    CElementList& carry, CLayoutBox* resume)
{
    CElementList childPlaced;
    CElementList childCarry;
    RECT localArea = area;
    LayoutCursor localCursor = cursor;

    BeginLayout(env, localArea, localCursor, area, cursor, resume);

    auto layoutChild = [&](CReportElement& child, CLayoutBox* childResume) {
        BeforeChild(env, localArea, localCursor, area, cursor, child);
        // Each child starts where the previous one left the cursor, as adjusted by the hooks; area
        // and cursor keep the values this element was given.
        localCursor = child.Layout(env, localArea, localCursor, childPlaced, childCarry, childResume);
        AfterChild(env, localArea, localCursor, area, cursor, child);
    };
    if (!resume) {
        for (const auto& child : children)
            layoutChild(*child, nullptr);
    } else {
        // Only what was carried is laid out again. The state that lets boxes
        // move on as they are is asked for once per run of such boxes, not
        // once per box: a long table carries hundreds of rows page by page.
        std::optional<bool> carryAsTheyAre;
        for (const auto& childBox : resume->children) {
            CLayoutBox& box = *AsBox(childBox);
            if (!carryAsTheyAre)
                carryAsTheyAre = CarriesChildrenAsTheyAre(localArea, localCursor, childPlaced);
            // If 300 rows are carried and the state turns true at row 41, rows 1 to 40 each ask
            // and are laid out; the answer for row 41 then serves all the rest, as long as each of
            // them carries unchanged.
            if (*carryAsTheyAre && box.element->CarriesUnchangedWhenFull(box)) {
                childCarry.AddTail(childBox);
                continue;
            }
            layoutChild(*box.element, &box);
            carryAsTheyAre.reset();
        }
    }

    // Gets the child lists as well as the outer ones, so an element can move children between
    // pages or add its own box to placed.
    EndLayout(env, localArea, localCursor, childPlaced, childCarry, placed, carry, area, cursor, resume);

    // True when a hook has already added this element's box; a second one would draw the element
    // twice.
    const bool alreadyBoxed = !placed.IsEmpty() && AsBox(placed.GetTail())->element.get() == this;
    // Without placed children no box is made here, so an element without children has to add its
    // own in a hook.
    if (!childPlaced.IsEmpty() && !alreadyBoxed) {
        // A continued element keeps the text marks of the box it resumes from.
        auto box = resume ? MakeRef<CLayoutBox>(this, localArea, resume->startMark, resume->endMark)
                          : MakeRef<CLayoutBox>(this, localArea, nullptr, nullptr);
        box->children.TakeAll(childPlaced);
        placed.AddTail(box);
    }
    if (!childCarry.IsEmpty()) {
        // The carried box has no position yet; it only records what the next page has to resume.
        // An element split between pages thus leaves one box in each list.
        auto box = MakeRef<CLayoutBox>(this, nullptr, nullptr);
        box->children.TakeAll(childCarry);
        carry.AddTail(box);
    }
    // The parent goes on from this cursor in its own area, so a hook that shifted localArea has to
    // convert the cursor back by now.
    return localCursor;
}

void CReportElement::Draw(ReportEnv&, const RECT&, const CLayoutBox&) {}

// The defaults of this and the next method are the cautious choice: carried boxes are laid out
// again unless a derived class declares that needless.
bool CReportElement::CarriesUnchangedWhenFull(const CLayoutBox&) const { return false; }

bool CReportElement::CarriesChildrenAsTheyAre(const RECT&, const LayoutCursor&, const CElementList&) const
{
    return false;
}

RefPtr<CLayoutBox> CReportElement::BuildBoxTree()
{
    auto box = MakeRef<CLayoutBox>(this, nullptr, nullptr);
    for (const auto& child : children)
        box->children.AddTail(child->BuildBoxTree());
    return box;
}

void CReportElement::BeginLayout(ReportEnv&, RECT&, LayoutCursor&, const RECT&, const LayoutCursor&, CLayoutBox*) {}

void CReportElement::BeforeChild(ReportEnv&, RECT&, LayoutCursor&, const RECT&, const LayoutCursor&, CReportElement&)
{
}

void CReportElement::AfterChild(ReportEnv&, RECT&, LayoutCursor&, const RECT&, const LayoutCursor&, CReportElement&)
{
}

void CReportElement::EndLayout(ReportEnv&, RECT&, LayoutCursor&, CElementList&, CElementList&, CElementList&,
                               CElementList&, const RECT&, const LayoutCursor&, CLayoutBox*)
{
}

CLayoutBox::CLayoutBox(CReportElement* element, RefPtr<CTextMark> startMark, RefPtr<CTextMark> endMark)
    : CLayoutBox(element, RECT{}, std::move(startMark), std::move(endMark))
{
}

CLayoutBox::CLayoutBox(CReportElement* element, const RECT& rect, RefPtr<CTextMark> startMark,
                       RefPtr<CTextMark> endMark)
    : CReportElement(100, 1), rect(rect), startMark(std::move(startMark)), endMark(std::move(endMark)),
      element(element)
{
}

void CLayoutBox::DrawBox(ReportEnv& env)
{
    // The element draws before its child boxes, so their content lies on top of its own.
    element->Draw(env, rect, *this);
    for (const auto& child : children)
        AsBox(child)->DrawBox(env);
}

void CLayoutBox::Offset(std::int32_t dy)
{
    // Boxes hold page coordinates, not offsets from their parent, so the whole subtree has to move
    // along.
    rect.top += dy;
    rect.bottom += dy;
    for (const auto& child : children)
        AsBox(child)->Offset(dy);
}

// Counts content that hangs below the box: a bottom of 300 with a child reaching 420 gives 420.
std::int32_t CLayoutBox::MaxBottom() const { return std::max(rect.bottom, ::MaxBottom(children)); }

std::int32_t MaxBottom(const CElementList& boxes)
{
    std::int32_t b = 0;
    bool any = false;
    for (const auto& box : boxes) {
        const std::int32_t mb = AsBox(box)->MaxBottom();
        b = any ? std::max(b, mb) : mb;
        any = true;
    }
    return b;
}

void CLayoutBox::StretchTo(std::int32_t b)
{
    CLayoutBox* box = this;
    while (box) {
        // Stretching a table to 500 sets the table, its last row, all cells of that row and a
        // table ending such a cell to 500; earlier rows keep their height.
        box->rect.bottom = b;
        CReportElement* e = box->element.get();
        CLayoutBox* last = AsBox(box->children.GetTail());
        if (e->IsCell() && last && last->element->IsTable())
            last->StretchTo(b);
        if (e->IsRow()) {
            for (const auto& child : box->children)
                AsBox(child)->StretchTo(b);
        }
        // Only a table passes the new bottom on through the loop, to its last row; rows and cells
        // have done so by recursion above.
        box = (e->IsTable() && last) ? last : nullptr;
    }
}
