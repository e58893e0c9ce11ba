#pragma once

#include "element.h"

// Rows stacked from the top; a continuation on the next page starts with a
// fresh copy of the table's header row.
class CReportTable : public CReportElement {
public:
    explicit CReportTable(std::int32_t width = 100) : CReportElement(width, 1) {}

    void BeginLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                     const LayoutCursor& cursor, CLayoutBox* resume) override;
    void BeforeChild(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                     const LayoutCursor& cursor, CReportElement& child) override;
    void EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, CElementList& childPlaced,
                   CElementList& childCarry, CElementList& placed, CElementList& carry, const RECT& area,
                   const LayoutCursor& cursor, CLayoutBox* resume) override;
    bool CarriesChildrenAsTheyAre(const RECT& localArea, const LayoutCursor& localCursor,
                                  const CElementList& childPlaced) const override;
    bool IsTable() const override { return true; }
};

// Cells side by side, all stretched to the lowest one. A row that would be
// split within the last 10 mm of the area moves whole to the next page.
class CReportRow : public CReportElement {
public:
    CReportRow() : CReportElement(100, 1) {}

    void BeginLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                     const LayoutCursor& cursor, CLayoutBox* resume) override;
    void BeforeChild(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                     const LayoutCursor& cursor, CReportElement& child) override;
    void AfterChild(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                    const LayoutCursor& cursor, CReportElement& child) override;
    void EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, CElementList& childPlaced,
                   CElementList& childCarry, CElementList& placed, CElementList& carry, const RECT& area,
                   const LayoutCursor& cursor, CLayoutBox* resume) override;
    bool CarriesUnchangedWhenFull(const CLayoutBox& box) const override;
    bool IsRow() const override { return true; }

protected:
    virtual bool KeepsTogether(const RECT& localArea, const CElementList& childPlaced,
                               const CElementList& childCarry, const RECT& area) const;
};

// The column heads, repeated on every continuation of its table.
class CReportHeaderRow : public CReportRow {
public:
    bool IsHeaderRow() const override { return true; }

protected:
    bool KeepsTogether(const RECT& localArea, const CElementList& childPlaced, const CElementList& childCarry,
                       const RECT& area) const override;
};

inline constexpr std::int32_t CELL_LEFT = 1;
inline constexpr std::int32_t CELL_TOP = 2;
inline constexpr std::int32_t CELL_RIGHT = 4;
inline constexpr std::int32_t CELL_BOTTOM = 8;
inline constexpr std::int32_t CELL_ALL = 15;

// One column of a row: insets its content by 1 mm and draws its border lines.
class CReportCell : public CReportElement {
public:
    CReportCell(std::int32_t width, std::int32_t alignment, std::int32_t borders)
        : CReportElement(width, alignment), borders(borders)
    {
    }

    void BeginLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                     const LayoutCursor& cursor, CLayoutBox* resume) override;
    void BeforeChild(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                     const LayoutCursor& cursor, CReportElement& child) override;
    void AfterChild(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                    const LayoutCursor& cursor, CReportElement& child) override;
    void EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, CElementList& childPlaced,
                   CElementList& childCarry, CElementList& placed, CElementList& carry, const RECT& area,
                   const LayoutCursor& cursor, CLayoutBox* resume) override;
    void Draw(ReportEnv& env, const RECT& rect, const CLayoutBox& box) override;
    bool CarriesUnchangedWhenFull(const CLayoutBox& box) const override;
    bool IsCell() const override { return true; }

    const std::int32_t borders;  // CELL_LEFT | CELL_TOP | CELL_RIGHT | CELL_BOTTOM
};

// A cell's width against the row's area: > 0 absolute, < 0 percent, 0 the rest (0).
std::int32_t ResolveCellWidth(const CReportElement& cell, const RECT& area);

inline constexpr std::int32_t CELL_INSET = 10;
inline constexpr std::int32_t ROW_KEEP_TOGETHER = 100;
