// The body area for any margins and printable size: no overflow, never off the page.
#include <gtest/gtest.h>

#include <climits>

#include "configreport.h"

TEST(ReportGeometry, BodyAreaStaysOnThePrintableAreaForAnyInput)
{
    const std::int32_t extremes[] = {INT32_MIN, INT32_MIN + 1, -50, -1, 0, 15, 100, 1000, INT32_MAX - 1, INT32_MAX};
    const QSize sizes[] = {{200, 287}, {0, 0}, {-5, -5}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    for (const QSize& size : sizes) {
        const std::int64_t maxX = std::min<std::int64_t>(std::max(size.width(), 0) * std::int64_t{10}, INT32_MAX);
        const std::int64_t maxY = std::min<std::int64_t>(std::max(size.height(), 0) * std::int64_t{10}, INT32_MAX);
        for (std::int32_t a : extremes) {
            for (std::int32_t b : extremes) {
                const RECT r = ReportBodyArea(size, PrintMargins{a, b, b, a});
                const auto where = ::testing::Message() << size.width() << "x" << size.height() << " " << a << "," << b;
                EXPECT_TRUE(r.left >= 0 && r.left <= maxX && r.right >= 0 && r.right <= maxX) << where;
                EXPECT_TRUE(r.top >= 0 && r.top <= maxY && r.bottom >= 0 && r.bottom <= maxY) << where;
            }
        }
    }
    // Margins beyond the page leave no room at all, rather than a wrapped one.
    const RECT wide = ReportBodyArea({200, 287}, PrintMargins{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX});
    EXPECT_LE(wide.right, wide.left);
    EXPECT_LE(wide.bottom, wide.top);
    // A negative margin cannot move the body off the page.
    EXPECT_EQ(ReportBodyArea({200, 287}, PrintMargins{-50, -50, 15, 15}), (RECT{0, 160, 2000, 2700}));
}
