// Body areas far beyond any paper (from hostile margins or a broken printer
// driver): pagination stays within 32-bit arithmetic, ends and draws. The
// sanitizer build turns an overflow into a failure.
#include <gtest/gtest.h>

#include <climits>

#include "configreport.h"
#include "testsurface.h"

TEST(ExtremeAreas, PaginationEndsAndDrawsWithoutOverflow)
{
    CConfigImage image;
    struct Case {
        RECT area;
        bool room;  // whether anything is drawn once the area is cut to paper-like size
    };
    const Case cases[] = {
        {{0, 0, INT_MAX, INT_MAX}, true},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true},
        {{INT_MAX - 100, INT_MAX - 100, INT_MAX, INT_MAX}, false},
        {{2049894500, 2049894500, 2049894500 + 90000, 2049894500 + 90000}, false},
    };
    for (const Case& c : cases) {
        const RECT& area = c.area;
        SCOPED_TRACE(testing::Message() << area.left << ' ' << area.top << ' ' << area.right << ' ' << area.bottom);
        CReport report;
        BuildReport(report, image, 0);
        CTestSurface surface;
        const PaginateResult result = report.Paginate(surface, area);
        EXPECT_NE(result, PaginateResult::Cancelled);
        for (std::int32_t n = 1; n <= report.pages.GetCount(); ++n)
            report.PrintPage(surface, n);
        EXPECT_EQ(!surface.runs.empty(), c.room);
    }
}
