/*
 * Lays out and draws the inline parts of a report: text, numbers, dates, page numbers, font
 * switches and line breaks. EndLayout places boxes for what fits on the page and carries boxes for
 * the rest; a box names its piece of a text by two marks, where a null mark stands for the text's
 * own start or end. Draw gets no line positions, so it wraps the piece again with the same width
 * test, which gives the same lines only under the font that layout measured with. A font element
 * therefore selects its font in layout as well as in drawing.
 */
#include "textelements.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "timetext.h"

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// Index after the line end at i: CR LF counts as one, any other pair as two.
std::int32_t AfterLineEnd(const QString& text, std::int32_t i, std::int32_t end)
{
    if (text[i] == u'\r' && i + 1 < end && text[i + 1] == u'\n')
        return i + 2;
    return i + 1;
}

// Where to end a line whose run lineStart..i (inclusive) is too wide: at the
// last blank after lineStart, else mid-word. keepWord (text that began mid-line)
// moves the whole run to the next line instead. A line that starts at the left
// edge always takes at least one character, so wrapping cannot stall.
std::int32_t BreakPosition(const QString& text, std::int32_t lineStart, std::int32_t i, bool keepWord)
{
    // In "ab cd" with lineStart 0 and i at the d (4), the blank at 2 is found and the line becomes
    // "ab". The search starts at i itself, so a blank that is too wide ends the line right there.
    // lineStart is left out, since a break there would make an empty line.
    for (std::int32_t k = i; k > lineStart; --k) {
        if (IsBlank(text[k]))
            return k;
    }
    // This cannot repeat for the same word: newLine sets cursor.right to 0, so the next attempt
    // comes with keepWord false.
    if (keepWord)
        return lineStart;
    return i > lineStart ? i : i + 1;
}

// Drops the blanks at a wrap, so they don't indent the next line. It stops at a line end, which
// then still ends a line of its own.
std::int32_t SkipBlanks(const QString& text, std::int32_t pos, std::int32_t end)
{
    while (pos < end && IsBlank(text[pos]))
        ++pos;
    return pos;
}

std::int32_t RunWidth(CDrawSurface& dc, const QString& text, std::int32_t from, std::int32_t to)
{
    if (to <= from)
        return 0;
    return dc.MeasureRun(QStringView(text).mid(from, to - from)).cx;
}

// Index of the first line end at or after from, or end.
std::int32_t NextLineEnd(const QString& text, std::int32_t from, std::int32_t end)
{
    // Each index is -1 when its character is missing, so the smaller one counts only if both
    // exist: "ab\rcd\n" has lf 5 and cr 2, giving 2. The view ends at end, so a line end beyond
    // the piece is not seen.
    const QStringView rest = QStringView(text).mid(from, end - from);
    const qsizetype lf = rest.indexOf(u'\n');
    const qsizetype cr = rest.indexOf(u'\r', 0);
    const qsizetype first = lf < 0 ? cr : (cr < 0 ? lf : std::min(lf, cr));
    return first < 0 ? end : from + static_cast<std::int32_t>(first);
}

// How far the line's run may grow from i, lineEnd at most, while fits(i + 1)
// holds: i when the next character does not fit. The same as trying one
// character after the other, since a run never gets narrower as it grows
// (the surfaces measure without kerning or shaping); but it measures a few
// runs a line rather than one per character.
template <class Fits>
std::int32_t GrowWhileFitting(std::int32_t i, std::int32_t lineEnd, const Fits& fits)
{
    // With i 0, lineEnd 10 and room for 6 characters: 1 fits, 10 does not, then the halving tries
    // 5 (fits), 7 (too long) and 6 (fits) and returns 6. Throughout the loop fitting is known to
    // fit and tooLong is known not to. Trying the whole line second makes a short last line cost
    // two measurements.
    if (i >= lineEnd || !fits(i + 1))
        return i;
    std::int32_t fitting = i + 1;
    std::int32_t tooLong = lineEnd;
    if (fits(tooLong))
        return tooLong;
    while (tooLong - fitting > 1) {
        const std::int32_t mid = fitting + (tooLong - fitting) / 2;
        (fits(mid) ? fitting : tooLong) = mid;
    }
    return fitting;
}

RefPtr<CTextMark> Mark(std::int32_t position) { return MakeRef<CTextMark>(position); }

void Place(CElementList& list, CReportElement* element, const RECT& rect, RefPtr<CTextMark> start,
           RefPtr<CTextMark> end)
{
    list.AddTail(MakeRef<CLayoutBox>(element, rect, std::move(start), std::move(end)));
}

// A carried box has marks but no rectangle, as its place is found when it is laid out again.
void Carry(CElementList& list, CReportElement* element, RefPtr<CTextMark> start, RefPtr<CTextMark> end)
{
    list.AddTail(MakeRef<CLayoutBox>(element, std::move(start), std::move(end)));
}

// Nothing more fits: whatever follows in this area goes to the next page too,
// so the order of the content is kept.
void MarkAreaFull(const RECT& area, LayoutCursor& cursor)
{
    // The cursor is relative to the area: for one from 100 to 900 the pen goes to 800, where no
    // character passes the width test. With bottom at the full height or more, a test such as
    // area.top + cursor.bottom < area.bottom fails too.
    cursor.left = cursor.right = area.right - area.left;
    cursor.bottom = std::max(cursor.bottom, area.bottom - area.top);
}

}  // namespace

// Depends on the font selected at the moment of the call, so it must be asked again after a font
// switch.
std::int32_t LineHeight(CDrawSurface& dc) { return dc.MeasureRun(u"A").cy; }

std::int32_t PointsToTenthMm(std::int32_t points)
{
    // Half the divisor is added away from zero before the division cuts off: 10 points give (2540
    // + 36) / 72 = 35, and -10 give -35. The product is 64 bits wide so that large sizes don't
    // overflow.
    const std::int64_t product = std::int64_t{points} * 254;
    const std::int64_t rounded = product >= 0 ? (product + 36) / 72 : (product - 36) / 72;
    return static_cast<std::int32_t>(rounded);
}

CTextElement::CTextElement(std::int32_t width, std::int32_t alignment) : CReportElement(width, alignment) {}

CTextElement::CTextElement(QString text, std::int32_t width, std::int32_t alignment)
    : CReportElement(width, alignment), text(std::move(text))
{
}

CTextElement::CTextElement(const std::string& utf8, std::int32_t width, std::int32_t alignment)
    : CTextElement(QString::fromStdString(utf8), width, alignment)
{
}

void CTextElement::EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, CElementList&,
                             CElementList&, CElementList& placed, CElementList& carry, const RECT& area,
                             const LayoutCursor& cursor, CLayoutBox* resume)
{
    // Without a resume box the whole text is laid out; with one, the piece between its marks.
    RefPtr<CTextMark> startMark = resume ? resume->startMark : nullptr;
    RefPtr<CTextMark> endMark = resume ? resume->endMark : nullptr;
    const std::int32_t start = startMark ? startMark->position : 0;
    const std::int32_t end = endMark ? endMark->position : static_cast<std::int32_t>(text.size());
    const std::int32_t h = LineHeight(env.dc);
    // The outer area must have height left and one line must fit at the pen. The comparison is
    // strict: with bottom 1000 and line height 40, a line at 960 is refused. LayoutText relies on
    // this test for its first line and checks again only after it has started.
    if (area.top + cursor.bottom < area.bottom && localCursor.top + localArea.top + h < localArea.bottom) {
        LayoutText(env, localArea, localCursor, placed, carry, std::move(startMark), endMark);
    } else if (start < end) {
        Carry(carry, this, std::move(startMark), std::move(endMark));
        MarkAreaFull(localArea, localCursor);
    } else {
        // No text is left, so no box is placed or carried and the area is not marked full.
        localCursor.left = localCursor.right;
    }
}

// Must agree with the carry branch of EndLayout, which carries the same marks under the same
// condition, start < end.
bool CTextElement::CarriesUnchangedWhenFull(const CLayoutBox& box) const
{
    // Where nothing fits, the rest of the text is carried with the same marks;
    // a box with no text left is dropped.
    const std::int32_t start = box.startMark ? box.startMark->position : 0;
    const std::int32_t end = box.endMark ? box.endMark->position : static_cast<std::int32_t>(text.size());
    return box.children.IsEmpty() && start < end;
}

// cursor and y are relative to the area's top left corner, and cursor.right on entry is the indent
// of the first line. start and markA stand at the first character not yet in a placed box,
// lineStart at the first of the current line. At most two boxes are placed: the first line beside
// earlier content, then all further lines as one block from the left edge.
void CTextElement::LayoutText(ReportEnv& env, const RECT& area, LayoutCursor& cursor, CElementList& placed,
                              CElementList& carry, RefPtr<CTextMark> startMark, const RefPtr<CTextMark>& endMark)
{
    CDrawSurface& dc = env.dc;
    const std::int32_t h = LineHeight(dc);
    const std::int32_t areaHeight = area.bottom - area.top;
    std::int32_t start = startMark ? startMark->position : 0;
    const std::int32_t end = endMark ? endMark->position : static_cast<std::int32_t>(text.size());
    std::int32_t y = cursor.top;
    std::int32_t lineStart = start;
    RefPtr<CTextMark> markA = startMark;

    // Moves down one line; a text that began mid-line gets a box of its own
    // for that first line.
    auto newLine = [&](std::int32_t nextStart) {
        // The next line must also clear taller content beside this one: y 100, line height 40 and
        // cursor.bottom 170 give 170, not 140.
        y = std::max(y + h, cursor.bottom);
        if (cursor.right != 0) {
            // If the first word did not fit beside the earlier content, nextStart equals start: no
            // box is made and the text simply begins on the next line.
            if (nextStart > start) {
                auto mark = Mark(nextStart);
                Place(placed, this, {area.left + cursor.right, area.top + cursor.top, area.right, area.top + y},
                      markA, mark);
                start = nextStart;
                markA = mark;
            }
            cursor.top = y;
        }
        cursor.left = 0;
        cursor.right = 0;
        lineStart = nextStart;
        if (cursor.bottom < y && y <= areaHeight)
            cursor.bottom = y;
    };

    const auto fits = [&](std::int32_t to) {
        // Has to stay the same test as in Draw, where rect.left is this area.left + cursor.right.
        // If the two differ, the drawn lines no longer match the height reserved here.
        return area.left + cursor.right + RunWidth(dc, text, lineStart, to) < area.right;
    };
    std::int32_t i = start;
    std::int32_t fitting = start;
    while (i < end) {
        if (IsLineEnd(text.at(i))) {
            newLine(AfterLineEnd(text, i, end));
            i = lineStart;
        } else if ((fitting = GrowWhileFitting(i, NextLineEnd(text, i, end), fits)) > i) {
            // The page is not full (checked below before each step), and y stays.
            i = fitting;
        } else {
            const std::int32_t brk = BreakPosition(text, lineStart, i, cursor.right != 0);
            newLine(SkipBlanks(text, brk, end));
            i = lineStart;
        }
        if (area.top + h + y >= area.bottom) {
            // The line at y does not fit: the page is full.
            auto endHere = Mark(lineStart);
            // When newLine has just boxed the first line, markA already stands at lineStart and
            // there is nothing to place; an empty box is avoided.
            const std::int32_t from = markA ? markA->position : start;
            if (from < lineStart) {
                Place(placed, this, {area.left + cursor.left, area.top + cursor.top, area.right, area.top + y},
                      markA ? markA : Mark(start), endHere);
            }
            // A text whose last line end was just consumed has nothing left for the next page.
            if (lineStart < end)
                Carry(carry, this, endHere, endMark ? endMark : Mark(end));
            cursor.left = cursor.right = area.right - area.left;
            cursor.bottom = std::max(cursor.bottom, y);
            return;
        }
    }
    if (start < end) {
        cursor.bottom = std::max(cursor.bottom, y + h);
        const std::int32_t w = RunWidth(dc, text, lineStart, end);
        // The box reaches to the area's right edge, not to the end of the text, because DrawRun
        // aligns within it and Draw wraps against it.
        Place(placed, this, {area.left + cursor.right, area.top + cursor.top, area.right, area.top + cursor.bottom},
              markA, endMark);
        // w is the width of the last line alone. If the text stayed on its first line, the pen
        // moves on from the indent, 300 + 120 = 420; after a new line cursor.right is 0 and the
        // pen ends at 120.
        cursor.right += w;
    }
    cursor.top = y;
    cursor.left = cursor.right;
}

void CTextElement::DrawRun(ReportEnv& env, const RECT& rect, std::int32_t y, std::int32_t from, std::int32_t to)
{
    if (to <= from)
        return;
    const QStringView run = QStringView(text).mid(from, to - from);
    const std::int32_t w = env.dc.MeasureRun(run).cx;
    // Centring a run 40 wide between 0 and 100 starts it at 30, right alignment at 60. Any other
    // alignment value draws nothing.
    switch (alignment) {
    case 0:
        env.dc.DrawRun(rect.left + (rect.right - w - rect.left) / 2, y, run);
        break;
    case 1:
        env.dc.DrawRun(rect.left, y, run);
        break;
    case 2:
        env.dc.DrawRun(rect.right - w, y, run);
        break;
    default:
        break;
    }
}

// Follows the loop of LayoutText without its page check, as the box holds just the lines that
// fitted. keepWord is false because a word moved to the next line already starts a box of its own
// position there.
void CTextElement::Draw(ReportEnv& env, const RECT& rect, const CLayoutBox& box)
{
    const std::int32_t end = box.endMark ? box.endMark->position : static_cast<std::int32_t>(text.size());
    const std::int32_t h = LineHeight(env.dc);
    std::int32_t lineStart = box.startMark ? box.startMark->position : 0;
    std::int32_t dy = 0;
    const auto fits = [&](std::int32_t to) { return rect.left + RunWidth(env.dc, text, lineStart, to) < rect.right; };
    std::int32_t i = lineStart;
    std::int32_t fitting = lineStart;
    while (i < end) {
        if (IsLineEnd(text.at(i))) {
            DrawRun(env, rect, rect.top + dy, lineStart, i);
            dy += h;
            lineStart = i = AfterLineEnd(text, i, end);
        } else if ((fitting = GrowWhileFitting(i, NextLineEnd(text, i, end), fits)) > i) {
            i = fitting;
        } else {
            const std::int32_t brk = BreakPosition(text, lineStart, i, false);
            DrawRun(env, rect, rect.top + dy, lineStart, brk);
            dy += h;
            lineStart = i = SkipBlanks(text, brk, end);
        }
    }
    // The last line has no line end or wrap to trigger its drawing. After a final line end the run
    // is empty and DrawRun returns at once.
    DrawRun(env, rect, rect.top + dy, lineStart, end);
}

CNumberText::CNumberText(const char* format, std::int32_t value, std::int32_t width, std::int32_t alignment)
    : CTextElement(width, alignment)
{
    // Output beyond 255 bytes is cut; if formatting fails, the text stays empty.
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, format, static_cast<int>(value));
    if (n > 0)
        text = QString::fromUtf8(buffer);
}

CDateText::CDateText(std::time_t time, const char* format, std::int32_t width, std::int32_t alignment)
    : CTextElement(width, alignment)
{
    text = QString::fromLocal8Bit(FormatLocalTime(time, format));
}

// Runs before EndLayout, which measures the text set here.
void CPageNumberText::BeginLayout(ReportEnv& env, RECT&, LayoutCursor&, const RECT&, const LayoutCursor&,
                                  CLayoutBox*)
{
    text = QString::number(env.pageNumber);
}

void CPageNumberText::Draw(ReportEnv& env, const RECT& rect, const CLayoutBox& box)
{
    text = QString::number(env.pageNumber);
    CTextElement::Draw(env, rect, box);
}

void CPageCountText::BeginLayout(ReportEnv& env, RECT&, LayoutCursor&, const RECT&, const LayoutCursor&,
                                 CLayoutBox*)
{
    text = QString::number(env.pageCount);
}

// The text may be longer now than when it was laid out, say "3" then and "12" now. A box without
// an end mark takes the new text's length, so both digits are drawn.
void CPageCountText::Draw(ReportEnv& env, const RECT& rect, const CLayoutBox& box)
{
    text = QString::number(env.pageCount);
    CTextElement::Draw(env, rect, box);
}

namespace {

// One key with its font; font stays null until Font() is first called for that key.
struct FontCacheEntry {
    std::int32_t pointSize;
    std::int32_t family;
    std::int32_t style;
    std::unique_ptr<FONTDESC> font;
};

// Fonts live from first use until the last font element goes.
std::vector<FontCacheEntry>& FontCache()
{
    static std::vector<FontCacheEntry> cache;
    return cache;
}
// Counts the living font elements. Neither it nor the cache is locked, so font elements belong on
// one thread.
std::int32_t g_nFontElements = 0;

// Finds the entry for the key or appends an empty one. The reference holds only until the next
// append, which may move the entries. The FONTDESC itself is on the heap and does not move, so the
// pointers kept in m_pFont survive that growth.
FontCacheEntry& CacheEntry(std::int32_t pointSize, std::int32_t family, std::int32_t style)
{
    auto& cache = FontCache();
    for (auto& entry : cache) {
        if (entry.pointSize == pointSize && entry.family == family && entry.style == style)
            return entry;
    }
    cache.push_back({pointSize, family, style, nullptr});
    return cache.back();
}

}  // namespace

std::int32_t FontCacheSize() { return static_cast<std::int32_t>(FontCache().size()); }

CFontElement::CFontElement(std::int32_t pointSize, std::int32_t family, std::int32_t style)
    : CReportElement(100, 1), pointSize(pointSize), family(family), style(style)
{
    ++g_nFontElements;
    // Null if no element with this key has built its font yet; Font() then looks the entry up
    // again.
    m_pFont = CacheEntry(pointSize, family, style).font.get();
}

CFontElement::~CFontElement()
{
    // No element is left that could hold a pointer into the cache. Until then entries stay, even
    // those whose own elements are gone.
    if (--g_nFontElements == 0)
        FontCache().clear();
}

const FONTDESC* CFontElement::Font()
{
    if (!m_pFont) {
        FontCacheEntry& entry = CacheEntry(pointSize, family, style);
        if (!entry.font) {
            auto font = std::make_unique<FONTDESC>();
            font->height = PointsToTenthMm(pointSize);
            font->weight = (style & FONT_BOLD) ? 700 : 400;
            font->italic = (style & FONT_ITALIC) != 0;
            font->underline = (style & FONT_UNDERLINE) != 0;
            font->family = family;
            entry.font = std::move(font);
        }
        m_pFont = entry.font.get();
    }
    return m_pFont;
}

void CFontElement::Draw(ReportEnv& env, const RECT&, const CLayoutBox&)
{
    if (const FONTDESC* font = Font())
        env.dc.SelectFont(*font);
}

// Places a box of no size and leaves the cursor alone, so a font switch takes no room. Draw is
// called at once because the elements laid out next measure with the selected font. On a full area
// the switch is carried and the font stays as it is.
void CFontElement::EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor&, CElementList&, CElementList&,
                             CElementList& placed, CElementList& carry, const RECT& area, const LayoutCursor& cursor,
                             CLayoutBox*)
{
    if (area.top + cursor.bottom < area.bottom) {
        auto box = MakeRef<CLayoutBox>(this, RECT{localArea.left, localArea.top, localArea.left, localArea.top},
                                       nullptr, nullptr);
        placed.AddTail(box);
        Draw(env, box->rect, *box);
    } else {
        Carry(carry, this, nullptr, nullptr);
    }
}

void CLineBreak::EndLayout(ReportEnv& env, RECT& localArea, LayoutCursor& localCursor, CElementList&,
                           CElementList&, CElementList& placed, CElementList& carry, const RECT&,
                           const LayoutCursor&, CLayoutBox*)
{
    const std::int32_t h = LineHeight(env.dc);
    if (h + localArea.top + localCursor.bottom < localArea.bottom) {
        const std::int32_t x = localArea.left + localCursor.right;
        const std::int32_t top = localArea.top + localCursor.bottom;
        Place(placed, this, {x, top, x, top + h}, nullptr, nullptr);
        const std::int32_t bottom = localCursor.bottom;
        // With bottom 80 and line height 40 the pen goes to the left edge at 80 and bottom to 120.
        // A second break from there moves the pen to 120, which leaves one empty line.
        localCursor = {0, bottom, 0, bottom + h};
    } else {
        Carry(carry, this, nullptr, nullptr);
        MarkAreaFull(localArea, localCursor);
    }
}
