// The size of the Sun's glow: six solar radii while the Sun is large on
// screen, and never less than a fixed width in pixels once it is small.
#include <gtest/gtest.h>

#include "render/sun_look.h"

namespace {

TEST(SunGlowHalfSize, SixRadiiOrTwentySixPixels) {
    struct Case {
        double radius, distance, pixelsPerUnit;
        double halfSizePixels;  // at the Sun's distance
    };
    const Case cases[] = {
        {1, 10, 1000, 600},     // 100 px radius: 6 radii
        {1, 100, 1000, 60},     // 10 px: still 6 radii
        {1, 1000, 1000, 26},    // 1 px: the minimum width
        {0.01, 50, 927, 26},    // well under a pixel
        {0.5, 0.9, 384, 1280},  // filling the view
    };
    for (const Case& c : cases) {
        const double half = SunGlowHalfSize(c.radius, c.distance, c.pixelsPerUnit);
        EXPECT_NEAR(half * c.pixelsPerUnit / c.distance, c.halfSizePixels, 1e-9 * c.halfSizePixels)
            << c.radius << " at " << c.distance;
    }
}

}  // namespace
