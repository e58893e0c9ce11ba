#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "refobject.h"
#include "surface.h"

// Geometry of the engine: tenths of a millimetre, page coordinates, y downwards.
struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const RECT&) const = default;
};

// Position within a layout area, relative to its top-left corner.
struct LayoutCursor {
    std::int32_t left = 0;    // x where the pending content of the line began
    std::int32_t top = 0;     // top of the current line
    std::int32_t right = 0;   // pen: x where inline content continues
    std::int32_t bottom = 0;  // lowest content laid out so far
    bool operator==(const LayoutCursor&) const = default;
};

class CReportElement;
class CLayoutBox;

// Ordered holders of elements, boxes or pages; one reference per entry. A
// layout fills thousands of these, mostly with one to four entries (a row's
// cells, a cell's contents, what a row carries): those stay inside the list,
// and only a longer one takes a block of its own.
class CElementList {
public:
    using Position = RefPtr<CReportElement>*;
    using ConstPosition = const RefPtr<CReportElement>*;

    CElementList() = default;
    CElementList(const CElementList&) = delete;
    CElementList& operator=(const CElementList&) = delete;
    ~CElementList() { RemoveAll(); }

    bool IsEmpty() const { return GetCount() == 0; }
    std::int32_t GetCount() const
    {
        return static_cast<std::int32_t>(m_isLarge ? m_large.size() : m_smallCount);
    }
    CReportElement* GetHead() const { return IsEmpty() ? nullptr : begin()->get(); }
    CReportElement* GetTail() const { return IsEmpty() ? nullptr : (end() - 1)->get(); }

    void RemoveAll();
    void RemoveHead();
    void AddHead(RefPtr<CReportElement> object) { InsertBefore(begin(), std::move(object)); }
    void AddTail(RefPtr<CReportElement> object);
    // Returns the position of the entry that was at pos: positions taken
    // before an insertion are no longer valid.
    Position InsertBefore(Position pos, RefPtr<CReportElement> object);
    void Assign(const CElementList& other);
    // Moves every entry of other to the end of this list.
    void TakeAll(CElementList& other);

    Position begin() { return m_isLarge ? m_large.data() : m_small; }
    Position end() { return begin() + GetCount(); }
    ConstPosition begin() const { return m_isLarge ? m_large.data() : m_small; }
    ConstPosition end() const { return begin() + GetCount(); }

private:
    static constexpr std::size_t SmallCapacity = 4;
    void MakeLarge();
    // Forgets the entries, which have been moved elsewhere already.
    void Clear();

    RefPtr<CReportElement> m_small[SmallCapacity];
    std::size_t m_smallCount = 0;
    std::vector<RefPtr<CReportElement>> m_large;  // the entries once there are more than fit in m_small
    bool m_isLarge = false;
};

// What every layout and drawing step gets passed along.
struct ReportEnv {
    CDrawSurface& dc;
    // What the page numbers show: this page's number, and the pages there
    // are (while laying out: those so far, this one included). The report
    // sets them, so that its elements need not know it.
    std::int32_t pageNumber = 0;
    std::int32_t pageCount = 0;
    // Set when content could not move on an empty page: rows then split
    // instead of moving whole.
    bool force = false;
};

class CReportElement : public CRefObject {
public:
    // width: as the child of a row, > 0 absolute, < 0 percent of the row, 0 the rest.
    // alignment: of drawn text, 0 centred, 1 left, 2 right.
    explicit CReportElement(std::int32_t width = 100, std::int32_t alignment = 1);
    ~CReportElement() override;

    void AddChild(RefPtr<CReportElement> child) { children.AddTail(std::move(child)); }

    // Lays the element out inside area from cursor; boxes drawn on this page go
    // to placed, those to continue on the next page to carry. resume is the
    // carried box to continue from, or null. The hooks below shape it.
    LayoutCursor Layout(ReportEnv& env, const RECT& area, LayoutCursor cursor, CElementList& placed,
                        CElementList& carry, CLayoutBox* resume);

    virtual void Draw(ReportEnv& env, const RECT& rect, const CLayoutBox& box);
    // A fresh box for the element and its whole subtree: laying it out as
    // resume starts from the beginning again.
    virtual RefPtr<CLayoutBox> BuildBoxTree();

    virtual void BeginLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                             const LayoutCursor& cursor, CLayoutBox* resume);
    virtual void BeforeChild(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                             const LayoutCursor& cursor, CReportElement& child);
    virtual void AfterChild(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                            const LayoutCursor& cursor, CReportElement& child);
    virtual void EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, CElementList& childPlaced,
                           CElementList& childCarry, CElementList& placed, CElementList& carry, const RECT& area,
                           const LayoutCursor& cursor, CLayoutBox* resume);

    // Whether laying box (carried, of this element) out again where nothing
    // fits would carry an equal box and do nothing else.
    virtual bool CarriesUnchangedWhenFull(const CLayoutBox& box) const;
    // Whether, in this state of its layout, a carried child box that would
    // carry unchanged moves on to the next page as it is, without being laid
    // out again (only when that would change nothing of this element's
    // layout). Only laying out a child changes the state.
    virtual bool CarriesChildrenAsTheyAre(const RECT& localArea, const LayoutCursor& localCursor,
                                          const CElementList& childPlaced) const;

    virtual bool IsFooter() const { return false; }
    virtual bool IsHeader() const { return false; }
    virtual bool IsTable() const { return false; }
    virtual bool IsRow() const { return false; }
    virtual bool IsCell() const { return false; }
    virtual bool IsHeaderRow() const { return false; }
    virtual bool IsFont() const { return false; }

    std::int32_t width;
    std::int32_t alignment;
    CElementList children;
};

// Where an element (or, for texts, a fragment of it) lands on a page.
class CLayoutBox : public CReportElement {
public:
    CLayoutBox(CReportElement* element, RefPtr<CTextMark> startMark, RefPtr<CTextMark> endMark);
    CLayoutBox(CReportElement* element, const RECT& rect, RefPtr<CTextMark> startMark, RefPtr<CTextMark> endMark);

    // The element's Draw for this box, then the child boxes in order.
    virtual void DrawBox(ReportEnv& env);
    void Offset(std::int32_t dy);
    std::int32_t MaxBottom() const;
    // Extends the box down to b, together with the cells, rows and trailing
    // tables that have to line up with it.
    void StretchTo(std::int32_t b);

    RECT rect;  // empty for a carried box
    RefPtr<CTextMark> startMark;  // null: from the beginning of the text
    RefPtr<CTextMark> endMark;    // null: to the end of the text
    const RefPtr<CReportElement> element;
};

// Box lists hold nothing but boxes.
inline CLayoutBox* AsBox(CReportElement* e) { return static_cast<CLayoutBox*>(e); }
inline CLayoutBox* AsBox(const RefPtr<CReportElement>& e) { return static_cast<CLayoutBox*>(e.get()); }

std::int32_t MaxBottom(const CElementList& boxes);

// Plain containers laid out on every page rather than in the flow.
class CReportHeader : public CReportElement {
public:
    CReportHeader() : CReportElement(100, 1) {}
    bool IsHeader() const override { return true; }
};

class CReportFooter : public CReportElement {
public:
    CReportFooter() : CReportElement(100, 1) {}
    bool IsFooter() const override { return true; }
};
