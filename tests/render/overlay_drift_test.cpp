// Where the status line and the legend sit as a saver runs: a few pixels in
// from their corners, moving slowly, never out of them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/overlay.h"

namespace {

TEST(OverlayDrift, OriginAtElapsedTimes) {
    struct Case {
        double seconds;
        float scale;
        int x, y;  // pixels in from the corner
    };
    const Case cases[] = {
        {0, 1, 0, 0},        // where it has always been
        {1, 1, 0, 0},        // no visible move in the first seconds
        {60, 1, 1, 0},       {105, 1, 2, 1},
        {210, 1, 4, 3},      // x at its farthest: 3.5 minutes
        {330, 1, 2, 4},      // y at its farthest: 5.5 minutes
        {420, 1, 0, 3},      // x back home after 7 minutes
        {3600, 1, 4, 4},     {4620, 1, 0, 0},  // 77 minutes: both home again
        {210, 2, 8, 6},      {330, 2, 3, 8},    // twice the reach at 192 DPI
        {330, 1.5f, 2, 6},
        {-5, 1, 0, 0},       // a clock that went back
        {std::numeric_limits<double>::quiet_NaN(), 1, 0, 0},
        {std::numeric_limits<double>::infinity(), 1, 0, 0},
    };
    for (const Case& c : cases) {
        const OverlayOffset o = OverlayDrift(c.seconds, c.scale);
        EXPECT_EQ(o.x, c.x) << c.seconds << " s at " << c.scale;
        EXPECT_EQ(o.y, c.y) << c.seconds << " s at " << c.scale;
    }
}

// Over a day, second by second: never outside 0..4 pixels, and never more
// than a pixel from one second to the next.
TEST(OverlayDrift, StaysInItsCornerAndMovesSlowly) {
    OverlayOffset last = OverlayDrift(0, 1);
    for (int s = 1; s <= 24 * 3600; ++s) {
        const OverlayOffset o = OverlayDrift(s, 1);
        ASSERT_GE(o.x, 0) << s;
        ASSERT_LE(o.x, 4) << s;
        ASSERT_GE(o.y, 0) << s;
        ASSERT_LE(o.y, 4) << s;
        ASSERT_LE(std::abs(o.x - last.x), 1) << s;
        ASSERT_LE(std::abs(o.y - last.y), 1) << s;
        last = o;
    }
}

}  // namespace
