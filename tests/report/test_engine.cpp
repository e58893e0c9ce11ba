// Layout engine on a surface with fixed measures: 10 units per character,
// 40 per line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report.h"
#include "table.h"
#include "testsurface.h"
#include "textelements.h"

namespace {

struct Laid {
    CElementList placed;
    CElementList carry;
    LayoutCursor cursor;
};

// Lays one element out in a fresh context, the way a container would.
void LayOut(CTestSurface& dc, CReportElement& e, const RECT& area, Laid& out, LayoutCursor cursor = {},
            CLayoutBox* resume = nullptr)
{
    ReportEnv env{dc};
    out.cursor = e.Layout(env, area, cursor, out.placed, out.carry, resume);
}

void DrawAll(CTestSurface& dc, const CElementList& boxes)
{
    ReportEnv env{dc};
    for (const auto& b : boxes)
        AsBox(b)->DrawBox(env);
}

// "y:text" for each drawn run.
std::vector<std::string> Lines(const CTestSurface& dc)
{
    std::vector<std::string> out;
    for (const auto& r : dc.runs)
        out.push_back(std::to_string(r.y) + ":" + r.text.toStdString());
    return out;
}

using Strings = std::vector<std::string>;

struct WrapCase {
    const char* name;
    const char* text;
    std::int32_t right;
    Strings lines;
};

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksLinesAndDrawsThem)
{
    const WrapCase& c = GetParam();
    CTestSurface dc;
    auto text = MakeRef<CTextElement>(QString::fromUtf8(c.text));
    Laid laid;
    LayOut(dc, *text, {0, 0, c.right, 1000}, laid);
    EXPECT_TRUE(laid.carry.IsEmpty());
    DrawAll(dc, laid.placed);
    EXPECT_EQ(Lines(dc), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, TextWrap,
    ::testing::Values(
        // A run fits only when its right end lies strictly left of the edge.
        WrapCase{"ExactWidthWraps", "abcdefghij", 100, {"0:abcdefghi", "40:j"}},
        WrapCase{"OneLessFits", "abcdefghi", 100, {"0:abcdefghi"}},
        WrapCase{"AtBlank", "abc def ghi", 100, {"0:abc def", "40:ghi"}},
        WrapCase{"BlanksNotCarriedToNextLine", "abcdefgh   xyz", 100, {"0:abcdefgh ", "40:xyz"}},
        WrapCase{"LongWordBetweenCharacters", "abcdefghijklmnopqrst", 60, {"0:abcde", "40:fghij", "80:klmno",
                                                                            "120:pqrst"}},
        WrapCase{"CharacterWiderThanLine", "abc", 5, {"0:a", "40:b", "80:c"}},
        WrapCase{"CarriageReturn", "ab\rcd", 100, {"0:ab", "40:cd"}},
        WrapCase{"LineFeed", "ab\ncd", 100, {"0:ab", "40:cd"}},
        WrapCase{"CrLfIsOneLineEnd", "ab\r\ncd", 100, {"0:ab", "40:cd"}},
        WrapCase{"LfCrIsTwo", "ab\n\rcd", 100, {"0:ab", "80:cd"}},
        WrapCase{"LfLfIsTwo", "ab\n\ncd", 100, {"0:ab", "80:cd"}},
        WrapCase{"TrailingLineEnd", "ab\n", 100, {"0:ab"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Engine, EmptyTextMakesNoBoxAndKeepsTheCursor)
{
    CTestSurface dc;
    auto text = MakeRef<CTextElement>(QString());
    Laid laid;
    LayOut(dc, *text, {0, 0, 100, 100}, laid, {5, 40, 30, 80});
    EXPECT_TRUE(laid.placed.IsEmpty());
    EXPECT_TRUE(laid.carry.IsEmpty());
    EXPECT_EQ(laid.cursor, (LayoutCursor{30, 40, 30, 80}));
}

TEST(Engine, ConsecutiveTextsContinueOnTheSameLine)
{
    CTestSurface dc;
    auto cell = MakeRef<CReportCell>(0, 1, 0);
    cell->AddChild(MakeRef<CTextElement>(QStringLiteral("abc")));
    cell->AddChild(MakeRef<CTextElement>(QStringLiteral("def")));
    Laid laid;
    LayOut(dc, *cell, {0, 0, 500, 500}, laid);
    DrawAll(dc, laid.placed);
    ASSERT_EQ(dc.runs.size(), 2u);
    EXPECT_EQ(dc.runs[0].x, 10);  // cell inset
    EXPECT_EQ(dc.runs[1].x, 40);
    EXPECT_EQ(dc.runs[1].y, dc.runs[0].y);
}

TEST(Engine, TextStartingMidLineMovesAWordThatDoesNotFitToTheNextLine)
{
    CTestSurface dc;
    auto text = MakeRef<CTextElement>(QStringLiteral("abcd"));
    Laid laid;
    LayOut(dc, *text, {0, 0, 100, 1000}, laid, {70, 0, 70, 40});
    ASSERT_EQ(laid.placed.GetCount(), 1);  // no empty box for the first line
    EXPECT_EQ(AsBox(laid.placed.GetHead())->rect, (RECT{0, 40, 100, 80}));
    EXPECT_EQ(laid.cursor, (LayoutCursor{40, 40, 40, 80}));
}

TEST(Engine, CarriedTextContinuesExactlyWhereThePageEnded)
{
    CTestSurface dc;
    auto text = MakeRef<CTextElement>(QStringLiteral("l1 l2 l3 l4 l5 l6 l7"));
    Laid first;
    LayOut(dc, *text, {0, 0, 40, 130}, first);  // room for three lines
    ASSERT_EQ(first.carry.GetCount(), 1);
    DrawAll(dc, first.placed);
    EXPECT_EQ(Lines(dc), (Strings{"0:l1", "40:l2", "80:l3 "}));

    dc.Clear();
    Laid second;
    LayOut(dc, *text, {0, 500, 40, 1000}, second, {}, AsBox(first.carry.GetHead()));
    EXPECT_TRUE(second.carry.IsEmpty());
    DrawAll(dc, second.placed);
    EXPECT_EQ(Lines(dc), (Strings{"500:l4", "540:l5", "580:l6", "620:l7"}));
}

TEST(Engine, CentredRunTruncatesTheHalfWidth)
{
    CTestSurface dc;
    auto text = MakeRef<CTextElement>(QStringLiteral("a"), 100, 0);
    auto box = MakeRef<CLayoutBox>(text.get(), RECT{0, 0, 35, 40}, nullptr, nullptr);
    ReportEnv env{dc};
    box->DrawBox(env);
    ASSERT_EQ(dc.runs.size(), 1u);
    EXPECT_EQ(dc.runs[0].x, 12);
}

TEST(Engine, FontElementsShareOneFontPerKey)
{
    {
        auto a = MakeRef<CFontElement>(12, 0, 0);
        auto b = MakeRef<CFontElement>(12, 0, 0);
        auto c = MakeRef<CFontElement>(12, 0, FONT_BOLD);
        EXPECT_EQ(a->Font(), b->Font());
        EXPECT_NE(a->Font(), c->Font());
        EXPECT_EQ(a->Font()->height, 42);
        EXPECT_EQ(c->Font()->weight, 700);
        EXPECT_EQ(FontCacheSize(), 2);
    }
    EXPECT_EQ(FontCacheSize(), 0);
}

TEST(Engine, BoxesKeepTheirElementsAlive)
{
    auto root = MakeRef<CReportElement>();
    auto child = MakeRef<CTextElement>(QStringLiteral("x"));
    root->AddChild(child);
    CTextElement* raw = child.get();
    child = nullptr;
    auto box = MakeRef<CLayoutBox>(raw, nullptr, nullptr);
    root = nullptr;  // the tree goes, the box still shows its element
    EXPECT_EQ(raw->RefCount(), 1u);
    EXPECT_EQ(raw->text, QStringLiteral("x"));
}

TEST(Engine, MaxBottomOfAnEmptyListIsZero)
{
    CElementList empty;
    EXPECT_EQ(MaxBottom(empty), 0);
}

RefPtr<CReportRow> Row(std::initializer_list<std::pair<std::int32_t, const char*>> cells,
                       bool header = false)
{
    RefPtr<CReportRow> row = header ? RefPtr<CReportRow>(new CReportHeaderRow) : MakeRef<CReportRow>();
    for (const auto& [width, text] : cells) {
        auto cell = MakeRef<CReportCell>(width, 1, CELL_ALL);
        cell->AddChild(MakeRef<CTextElement>(QString::fromUtf8(text)));
        row->AddChild(cell);
    }
    return row;
}

std::vector<RECT> CellRects(const CElementList& placed)
{
    // placed: one row box holding the cell boxes.
    std::vector<RECT> rects;
    for (const auto& cell : AsBox(placed.GetHead())->children)
        rects.push_back(AsBox(cell)->rect);
    return rects;
}

TEST(Tables, CellWidthsAbsolutePercentAndRest)
{
    EXPECT_EQ(ResolveCellWidth(CReportCell(-80, 1, 0), {0, 0, 1505, 0}), 1204);
    EXPECT_EQ(ResolveCellWidth(CReportCell(0, 1, 0), {0, 0, 1505, 0}), 0);

    CTestSurface dc;
    auto row = Row({{200, "a"}, {900, "b"}, {0, "c"}});
    Laid laid;
    LayOut(dc, *row, {100, 0, 1600, 1000}, laid);
    const auto rects = CellRects(laid.placed);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].left, 100);
    EXPECT_EQ(rects[0].right, 300);
    EXPECT_EQ(rects[1].right, 1200);
    EXPECT_EQ(rects[2].right, 1600);
}

TEST(Tables, CellsStretchToTheTallestAndEmptyCellsKeepTheirBorders)
{
    CTestSurface dc;
    auto row = Row({{200, "a"}, {70, "aaaa bbbb cccc"}, {0, ""}});
    Laid laid;
    LayOut(dc, *row, {0, 0, 1000, 1000}, laid);
    const auto rects = CellRects(laid.placed);
    ASSERT_EQ(rects.size(), 3u);
    for (const RECT& r : rects)
        EXPECT_EQ(r.bottom, 10 + 3 * 40);
    EXPECT_EQ(rects[2].left, 270);
    EXPECT_EQ(rects[2].right, 1000);

    DrawAll(dc, laid.placed);
    EXPECT_EQ(dc.lines.size(), 12u);  // four border lines for each cell, the empty one too
}

// A table of a header row and n rows with the given texts.
RefPtr<CReportTable> Table(const std::vector<std::string>& rows)
{
    auto table = MakeRef<CReportTable>();
    table->AddChild(Row({{300, "Kopf"}, {0, "Spalte"}}, true));
    for (const auto& text : rows)
        table->AddChild(Row({{300, text.c_str()}, {0, "x"}}));
    return table;
}

// Paginates the content below a report with a footer of page number and count.
struct Paged {
    CTestSurface dc;
    CReport report;
    PaginateResult result = PaginateResult::Complete;
    std::vector<std::vector<std::string>> pageTexts;  // drawn runs per page

    void Run(RefPtr<CReportElement> content, const RECT& body, bool withFooter = true)
    {
        if (withFooter) {
            auto footer = MakeRef<CReportFooter>();
            footer->AddChild(MakeRef<CTextElement>(QStringLiteral("S ")));
            footer->AddChild(MakeRef<CPageNumberText>());
            footer->AddChild(MakeRef<CTextElement>(QStringLiteral("/")));
            footer->AddChild(MakeRef<CPageCountText>());
            report.AddChild(footer);
        }
        if (content)
            report.AddChild(content);
        result = report.Paginate(dc, body);
        for (std::int32_t n = 1; n <= report.pages.GetCount(); ++n) {
            dc.Clear();
            report.PrintPage(dc, n);
            std::vector<std::string> texts;
            for (const auto& r : dc.runs)
                texts.push_back(r.text.toStdString());
            pageTexts.push_back(texts);
        }
    }
};

TEST(Pagination, HeaderRowRepeatsAndPageCountIsFinalOnEveryPage)
{
    std::vector<std::string> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back("r" + std::to_string(i));
    Paged p;
    p.Run(Table(rows), {0, 0, 1000, 310});  // footer 40, rows 50: header + 4 rows a page
    ASSERT_EQ(p.result, PaginateResult::Complete);
    ASSERT_EQ(p.pageTexts.size(), 3u);
    std::vector<std::string> seen;
    for (std::size_t k = 0; k < p.pageTexts.size(); ++k) {
        const auto& t = p.pageTexts[k];
        ASSERT_GE(t.size(), 6u);
        EXPECT_EQ((std::vector<std::string>(t.begin(), t.begin() + 4)),
                  (std::vector<std::string>{"S ", std::to_string(k + 1), "/", "3"}));
        EXPECT_EQ(t[4], "Kopf");
        for (std::size_t i = 6; i < t.size(); i += 2)
            seen.push_back(t[i]);
    }
    EXPECT_EQ(seen, rows);
}

TEST(Pagination, RowWithinTheLastTenMillimetresMovesWhole)
{
    // Body 0..230 below a 40 high footer. Rows of one line are 50 high; the
    // three-line row starts at 150 > 230 - 100, its first line would fit.
    Paged p;
    auto table = MakeRef<CReportTable>();
    table->AddChild(Row({{300, "Kopf"}, {0, "Spalte"}}, true));
    table->AddChild(Row({{300, "r0"}, {0, "x"}}));
    table->AddChild(Row({{300, "r1"}, {0, "x"}}));
    table->AddChild(Row({{50, "t1 t2 t3"}, {0, "z"}}));
    table->AddChild(Row({{300, "r3"}, {0, "x"}}));
    p.Run(table, {0, 0, 1000, 270});
    ASSERT_EQ(p.result, PaginateResult::Complete);
    ASSERT_EQ(p.pageTexts.size(), 3u);
    EXPECT_EQ(p.pageTexts[0].back(), "x");  // nothing of the tall row on the first page
    EXPECT_EQ((std::vector<std::string>(p.pageTexts[1].begin() + 4, p.pageTexts[1].end())),
              (std::vector<std::string>{"Kopf", "Spalte", "t1", "t2", "t3", "z"}));
    EXPECT_EQ((std::vector<std::string>(p.pageTexts[2].begin() + 4, p.pageTexts[2].end())),
              (std::vector<std::string>{"Kopf", "Spalte", "r3", "x"}));
}

TEST(Pagination, RowHigherUpIsSplitAndEveryCellComesAgain)
{
    Paged p;
    auto table = MakeRef<CReportTable>();
    table->AddChild(Row({{50, "t1 t2 t3 t4 t5 t6 t7 t8"}, {0, "z"}}));
    p.Run(table, {0, 0, 1000, 300});  // body 260 high: five lines fit (10 + 5*40 < 250)
    ASSERT_EQ(p.result, PaginateResult::Complete);
    ASSERT_EQ(p.pageTexts.size(), 2u);
    EXPECT_EQ((std::vector<std::string>(p.pageTexts[0].begin() + 4, p.pageTexts[0].end())),
              (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5", "z"}));
    EXPECT_EQ((std::vector<std::string>(p.pageTexts[1].begin() + 4, p.pageTexts[1].end())),
              (std::vector<std::string>{"t6", "t7", "t8"}));
    // The finished cell shows its borders on the second page too.
    EXPECT_EQ(p.dc.lines.size(), 8u);
}

// Where every page has to split a row, the rows behind it still move on as
// they are. Laying each of them out again on every page made the work grow
// with the square of the table's length; measured runs count the work.
TEST(Pagination, ALongTableSplitOnEveryPageLaysOutOnlyWhatThePageTakes)
{
    auto measuredFor = [](int rows) {
        auto table = MakeRef<CReportTable>();
        table->AddChild(Row({{300, "Kopf"}, {0, "Spalte"}}, true));
        for (int i = 0; i < rows; ++i)
            table->AddChild(Row({{50, "t1 t2"}, {0, "z"}}));
        Paged p;
        // Each row starts below the header row, within the last 10 mm: it
        // cannot move on whole and is split.
        p.Run(table, {0, 0, 1000, 140}, false);
        EXPECT_EQ(p.result, PaginateResult::Complete);
        EXPECT_GT(p.report.pages.GetCount(), rows);
        return p.dc.measured;
    };
    // Twice the rows, at most twice the work.
    EXPECT_LE(measuredFor(40), 2 * measuredFor(20));
}

// A header row that only fits across two pages, repeated on every
// continuation, brings the layout back where it was every other page.
TEST(Pagination, AHeaderRowThatNeverLeavesRoomEndsInsteadOfAlternating)
{
    Paged p;
    auto table = MakeRef<CReportTable>();
    table->AddChild(Row({{50, "h1 h2 h3 h4"}, {0, "Spalte"}}, true));
    table->AddChild(Row({{300, "r"}, {0, "x"}}));
    p.Run(table, {0, 0, 1000, 140}, false);
    EXPECT_EQ(p.result, PaginateResult::Truncated);
    EXPECT_LT(p.report.pages.GetCount(), 10);
}

TEST(Pagination, ContentAfterATableThatCrossesAPageFollowsItsLastRow)
{
    CTestSurface dc;
    CReport report;
    report.AddChild(Table({"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7"}));
    report.AddChild(MakeRef<CTextElement>(QStringLiteral("danach")));
    ASSERT_EQ(report.Paginate(dc, {0, 0, 1000, 310}), PaginateResult::Complete);
    ASSERT_EQ(report.pages.GetCount(), 2);
    report.PrintPage(dc, 2);
    // Below the last row (210 to 250), not over the header row at the top.
    EXPECT_EQ(Lines(dc).back(), "250:danach");
}

TEST(Pagination, EmptyReportHasNoPage)
{
    Paged p;
    p.Run(nullptr, {0, 0, 1000, 1000});
    EXPECT_EQ(p.result, PaginateResult::Complete);
    EXPECT_EQ(p.report.pages.GetCount(), 0);
}

TEST(Pagination, PrintPageOutsideTheRangeDrawsNothing)
{
    Paged p;
    p.Run(MakeRef<CTextElement>(QStringLiteral("x")), {0, 0, 1000, 1000});
    ASSERT_EQ(p.report.pages.GetCount(), 1);
    for (std::int32_t n : {0, 2, -1}) {
        p.dc.Clear();
        p.report.PrintPage(p.dc, n);
        EXPECT_TRUE(p.dc.runs.empty()) << n;
    }
}

TEST(Pagination, CancelKeepsThePagesSoFar)
{
    CTestSurface dc;
    CReport report;
    report.AddChild(Table(std::vector<std::string>(40, "r")));
    std::vector<std::int32_t> started;
    const auto result = report.Paginate(dc, {0, 0, 1000, 300}, [&](std::int32_t n) {
        started.push_back(n);
        return n < 3;
    });
    EXPECT_EQ(result, PaginateResult::Cancelled);
    EXPECT_EQ(started, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(report.pages.GetCount(), 3);
}

struct TooSmallCase {
    const char* name;
    RECT body;
    bool headerRow;
    PaginateResult expected;
};

class TooSmallBody : public ::testing::TestWithParam<TooSmallCase> {};

// Content that cannot move on an empty page must still end pagination.
TEST_P(TooSmallBody, PaginationEnds)
{
    const TooSmallCase& c = GetParam();
    Paged p;
    auto table = MakeRef<CReportTable>();
    if (c.headerRow)
        table->AddChild(Row({{300, "Kopf"}, {0, "Spalte"}}, true));
    table->AddChild(Row({{50, "t1 t2 t3"}, {0, "z"}}));
    table->AddChild(Row({{300, "r"}, {0, "x"}}));
    p.Run(table, c.body, false);
    EXPECT_EQ(p.result, c.expected);
    EXPECT_LT(p.report.pages.GetCount(), 10);
    if (c.expected == PaginateResult::Complete) {
        std::vector<std::string> all;
        for (const auto& page : p.pageTexts)
            all.insert(all.end(), page.begin(), page.end());
        EXPECT_EQ(all, (std::vector<std::string>{"t1", "z", "t2", "t3", "r", "x"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pagination, TooSmallBody,
    ::testing::Values(TooSmallCase{"LowerThanOneLine", {0, 0, 1000, 30}, true, PaginateResult::Truncated},
                      TooSmallCase{"InvertedHeight", {0, 100, 1000, 50}, true, PaginateResult::Truncated},
                      TooSmallCase{"InvertedWidth", {1000, 0, 500, 1000}, true, PaginateResult::Truncated},
                      // Room for the header row only: the data rows never fit beneath it.
                      TooSmallCase{"HeaderRowOnly", {0, 0, 1000, 75}, true, PaginateResult::Truncated},
                      // Lower than the keep-together zone: rows split instead of moving forever.
                      TooSmallCase{"WithinKeepTogetherZone", {0, 0, 1000, 98}, false, PaginateResult::Complete}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
