#pragma once

#include <QString>
#include <ctime>
#include <string>

#include "element.h"

// Inline text: starts at the pen, wraps at the area's right edge, carries what
// does not fit on the page. CR, LF and CR LF each end one line.
class CTextElement : public CReportElement {
public:
    explicit CTextElement(std::int32_t width = 100, std::int32_t alignment = 1);
    CTextElement(QString text, std::int32_t width = 100, std::int32_t alignment = 1);
    CTextElement(const std::string& utf8, std::int32_t width = 100, std::int32_t alignment = 1);

    void EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, CElementList& childPlaced,
                   CElementList& childCarry, CElementList& placed, CElementList& carry, const RECT& area,
                   const LayoutCursor& cursor, CLayoutBox* resume) override;
    void Draw(ReportEnv& env, const RECT& rect, const CLayoutBox& box) override;
    bool CarriesUnchangedWhenFull(const CLayoutBox& box) const override;

    QString text;

private:
    void LayoutText(ReportEnv& env, const RECT& area, LayoutCursor& cursor, CElementList& placed,
                    CElementList& carry, RefPtr<CTextMark> startMark, const RefPtr<CTextMark>& endMark);
    void DrawRun(ReportEnv& env, const RECT& rect, std::int32_t y, std::int32_t from, std::int32_t to);
};

// A number formatted once with a printf-style format taking one int.
class CNumberText : public CTextElement {
public:
    CNumberText(const char* format, std::int32_t value, std::int32_t width = 100, std::int32_t alignment = 1);
};

// A point in time as local time through a strftime-style format; empty when
// formatting fails.
class CDateText : public CTextElement {
public:
    CDateText(std::time_t time, const char* format, std::int32_t width = 100, std::int32_t alignment = 1);
};

// The number of the page it is laid out or drawn on.
class CPageNumberText : public CTextElement {
public:
    CPageNumberText(std::int32_t width = 100, std::int32_t alignment = 1) : CTextElement(width, alignment) {}
    void BeginLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                     const LayoutCursor& cursor, CLayoutBox* resume) override;
    void Draw(ReportEnv& env, const RECT& rect, const CLayoutBox& box) override;
    // Its layout rewrites its text.
    bool CarriesUnchangedWhenFull(const CLayoutBox&) const override { return false; }
};

// The number of pages: while laid out, the page's own number (the total is not
// known yet); when drawn, the final total.
class CPageCountText : public CTextElement {
public:
    CPageCountText(std::int32_t width = 100, std::int32_t alignment = 1) : CTextElement(width, alignment) {}
    void BeginLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, const RECT& area,
                     const LayoutCursor& cursor, CLayoutBox* resume) override;
    void Draw(ReportEnv& env, const RECT& rect, const CLayoutBox& box) override;
    // Its layout rewrites its text.
    bool CarriesUnchangedWhenFull(const CLayoutBox&) const override { return false; }
};

inline constexpr std::int32_t FONT_BOLD = 1;
inline constexpr std::int32_t FONT_ITALIC = 2;
inline constexpr std::int32_t FONT_UNDERLINE = 4;

// Switches the font for everything after it in the flow, in layout and in drawing.
class CFontElement : public CReportElement {
public:
    // family 0 sans-serif, 1 serif; style: FONT_BOLD | FONT_ITALIC | FONT_UNDERLINE.
    CFontElement(std::int32_t pointSize, std::int32_t family, std::int32_t style);
    ~CFontElement() override;

    void EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, CElementList& childPlaced,
                   CElementList& childCarry, CElementList& placed, CElementList& carry, const RECT& area,
                   const LayoutCursor& cursor, CLayoutBox* resume) override;
    void Draw(ReportEnv& env, const RECT& rect, const CLayoutBox& box) override;
    bool IsFont() const override { return true; }

    // The shared font object for this element's key; elements with the same
    // size, family and style get the same one.
    const FONTDESC* Font();

    const std::int32_t pointSize;
    const std::int32_t family;
    const std::int32_t style;

private:
    const FONTDESC* m_pFont = nullptr;
};

// Fonts described so far, process-wide, emptied with the last font element.
std::int32_t FontCacheSize();

// Ends the line: what follows starts at the left edge below everything so far,
// with one line height kept free.
class CLineBreak : public CReportElement {
public:
    CLineBreak() : CReportElement(100, 1) {}
    void EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, CElementList& childPlaced,
                   CElementList& childCarry, CElementList& placed, CElementList& carry, const RECT& area,
                   const LayoutCursor& cursor, CLayoutBox* resume) override;
};

// The engine's line height: the height of "A" in the current font.
std::int32_t LineHeight(CDrawSurface& dc);
// Point size to character height in 0.1 mm, rounded like MulDiv.
std::int32_t PointsToTenthMm(std::int32_t points);
