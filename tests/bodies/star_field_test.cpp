/*
 * Checks the arithmetic behind the star field: how many catalogue records are shown, how far out
 * the star sphere lies, and how large stars are for a viewport. The functions get plain numbers
 * and share no state, so the cases can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bodies/shown_count.h"
#include "bodies/stars.h"

namespace {

// The count is atScale * fullScale / records, rounded down and capped at records: 77 * 6060 /
// 12120 = 38.5 gives 38, and 393 * 393 / 200 = 772 is held at 200. Zero or negative records give
// 0.
TEST(ShownCount, ScalesByTheCatalogueAndNeverPassesItsEnd) {
    struct Case {
        uint32_t atScale, fullScale;
        int32_t records, expected;
    };
    const Case cases[] = {
        {118240, 118240, 118240, 118240},  // the product needs more than 32 bits
        {118240, 118240, 118216, 118216},  // the shipped catalogue is a little short
        {875, 118240, 118240, 875},
        {875, 118240, 118216, 875},
        {118240, 118240, 100, 100},
        {0, 118240, 118240, 0},
        {393, 393, 393, 393},
        {393, 393, 200, 200},
        {10, 393, 393, 10},
        {77, 6060, 12120, 38},
        {5, 5, 0, 0},
        {5, 5, -3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownCount(c.atScale, c.fullScale, c.records), c.expected)
            << c.atScale << " x " << c.fullScale << " / " << c.records;
    }
}

TEST(StarSizes, SphereRadiusFollowsTheCameraOutward) {
    EXPECT_FLOAT_EQ(StarSphereRadius(500), 500);
    EXPECT_FLOAT_EQ(StarSphereRadius(100), 148.42767f);
    EXPECT_FLOAT_EQ(StarSphereRadius(0), 148.42767f);
}

TEST(StarSizes, BaseSizeFromTheSmallerViewportSide) {
    EXPECT_NEAR(StarBaseSize(1024, 768), 102.4 / 768 + 0.15, 1e-6);
    EXPECT_NEAR(StarBaseSize(1024, 768), 0.2833, 1e-4);
    EXPECT_NEAR(StarBaseSize(500, 2000), 102.4 / 500 + 0.15, 1e-6);
    // A white star is 1.3 times a black one.
    const float b = StarBaseSize(1024, 768);
    // 765 is three channels at 255, so the slope must be 0.3 * b / 765.
    EXPECT_NEAR(765 * StarSizeSlope(b) + b, 1.3 * b, 1e-6);
}

TEST(StarSizes, EmptyViewportStaysFinite) {
    for (const auto& size : {std::make_pair(0, 0), std::make_pair(0, 768), std::make_pair(1024, 0),
                             std::make_pair(-5, 10)}) {
        const float b = StarBaseSize(size.first, size.second);
        EXPECT_TRUE(std::isfinite(b)) << size.first << "x" << size.second;
        EXPECT_TRUE(std::isfinite(StarSizeSlope(b)));
    }
}

}  // namespace
