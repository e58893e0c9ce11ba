#include "element.h"

#include <algorithm>
#include <iterator>

void CElementList::RemoveAll()
{
    // Head first, one by one: releasing an entry may run arbitrary destructors,
    // which find the list empty already.
    Entries entries;
    entries.swap(m_entries);
    for (auto& entry : entries)
        entry.reset();
}

void CElementList::RemoveHead()
{
    if (!m_entries.empty())
        m_entries.erase(m_entries.begin());
}

void CElementList::Assign(const CElementList& other)
{
    if (&other == this)
        return;
    RemoveAll();
    for (const auto& entry : other.m_entries)
        m_entries.push_back(entry);
}

void CElementList::TakeAll(CElementList& other)
{
    if (&other == this)
        return;
    if (m_entries.empty()) {
        m_entries.swap(other.m_entries);
        return;
    }
    m_entries.insert(m_entries.end(), std::make_move_iterator(other.m_entries.begin()),
                     std::make_move_iterator(other.m_entries.end()));
    other.m_entries.clear();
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
        localCursor = child.Layout(env, localArea, localCursor, childPlaced, childCarry, childResume);
        AfterChild(env, localArea, localCursor, area, cursor, child);
    };
    if (!resume) {
        for (const auto& child : children)
            layoutChild(*child, nullptr);
    } else {
        // Only what was carried is laid out again.
        for (const auto& childBox : resume->children)
            layoutChild(*AsBox(childBox)->element, AsBox(childBox));
    }

    EndLayout(env, localArea, localCursor, childPlaced, childCarry, placed, carry, area, cursor, resume);

    const bool alreadyBoxed = !placed.IsEmpty() && AsBox(placed.GetTail())->element.get() == this;
    if (!childPlaced.IsEmpty() && !alreadyBoxed) {
        auto box = resume ? MakeRef<CLayoutBox>(this, localArea, resume->startMark, resume->endMark)
                          : MakeRef<CLayoutBox>(this, localArea, nullptr, nullptr);
        box->children.TakeAll(childPlaced);
        placed.AddTail(box);
    }
    if (!childCarry.IsEmpty()) {
        auto box = MakeRef<CLayoutBox>(this, nullptr, nullptr);
        box->children.TakeAll(childCarry);
        carry.AddTail(box);
    }
    return localCursor;
}

void CReportElement::Draw(ReportEnv&, const RECT&, const CLayoutBox&) {}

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
    element->Draw(env, rect, *this);
    for (const auto& child : children)
        AsBox(child)->DrawBox(env);
}

void CLayoutBox::Offset(std::int32_t dy)
{
    rect.top += dy;
    rect.bottom += dy;
    for (const auto& child : children)
        AsBox(child)->Offset(dy);
}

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
        box->rect.bottom = b;
        CReportElement* e = box->element.get();
        CLayoutBox* last = AsBox(box->children.GetTail());
        if (e->IsCell() && last && last->element->IsTable())
            last->StretchTo(b);
        if (e->IsRow()) {
            for (const auto& child : box->children)
                AsBox(child)->StretchTo(b);
        }
        box = (e->IsTable() && last) ? last : nullptr;
    }
}
