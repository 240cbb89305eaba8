/*
 * Checks asteroid periods, belt placement and size scaling against formulas written out in the
 * tests. Both belt tests build their layout from the same table. The linear one works out the
 * spare length and offset itself, while the logarithmic one takes them from the layout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bodies/asteroids.h"
#include "orbit/body_table.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(AsteroidOrbit, PeriodAndDailyMotionFromTheAxis) {
    EXPECT_DOUBLE_EQ(AsteroidPeriod(4), 8);
    // 8 years of 365.25 days make 2922 days.
    EXPECT_DOUBLE_EQ(AsteroidDailyMotion(8), 2 * kPi / 2922);
    EXPECT_DOUBLE_EQ(AsteroidPeriod(1), 1);
    // A zero-filled record: no period, no motion, nothing divided by zero.
    EXPECT_EQ(AsteroidPeriod(0), 0);
    EXPECT_EQ(AsteroidDailyMotion(0), 0);
}

// Radii and distances of a made-up table, enough to check the placement.
const float kRadii[10] = {0.16f, 0.01f, 0.02f, 0.03f, 0.015f, 0.07f, 0.06f, 0.04f, 0.04f, 0.005f};
const float kDistances[10] = {0, 0.364f, 0.680f, 1.0f, 1.433f, 4.893f, 8.975f, 18.24f, 28.30f, 37.10692f};

// The adjacent radii add up to 0.735, leaving 36.37192 of the 37.10692 to spread distances over.
// With the offset of 0.265, distance 1.5 lands at about 1.735.
TEST(AsteroidBelt, LinearPlacementWithoutDistortion) {
    const BeltLayout layout = MakeBeltLayout(kRadii, kDistances);
    double pairs = 0;
    for (int j = 0; j <= 8; ++j) pairs += double(kRadii[j]) + kRadii[j + 1];
    const double g = 37.10692 - pairs;
    const double t = double(kRadii[0]) + 2.0 * kRadii[1] + 2.0 * kRadii[2] + kRadii[3] + kRadii[4];
    for (double f : {1.5, 2.6, 3.3}) {
        EXPECT_NEAR(PlaceInBelt(layout, 0, f), f / 37.10692 * g + t, 1e-9) << f;
    }
}

// Scaling by 1.5 over the first distance keeps the logarithm positive there: 0.364 gives log 1.5,
// about 0.405.
TEST(AsteroidBelt, LogarithmicPlacementAtFullDistortion) {
    const BeltLayout layout = MakeBeltLayout(kRadii, kDistances);
    const double k = 1.5 / kDistances[1];
    const double d = std::log(kDistances[9] * 1.5 / kDistances[1] * 1.5);
    const double f = 2.6;
    EXPECT_NEAR(PlaceInBelt(layout, 1, f), std::log(f * k) / d * layout.spare + layout.innerRadii, 1e-9);
    const double halfway = 0.5 * PlaceInBelt(layout, 0, f) + 0.5 * PlaceInBelt(layout, 1, f);
    EXPECT_NEAR(PlaceInBelt(layout, 0.5, f), halfway, 1e-9);
    // A record without a distance stays finite at any distortion.
    EXPECT_TRUE(std::isfinite(PlaceInBelt(layout, 1, 0)));
}

// Diameter 900 is the anchor, so radius 450 gets exactly its display radius and 150 a third of
// that. A count of 1 sees only the unknown diameter and gives 0.
TEST(AsteroidSize, LinearInDiameterAnchoredOnTheFirstKnownOne) {
    Asteroid list[3];
    list[0].diameter = 0;  // unknown: not an anchor
    list[1].diameter = 900;
    list[2].diameter = 300;
    const double q = AsteroidSizeFactor(list, 3, 50, 4);
    EXPECT_NEAR(q * 450, DisplayRadius(450, 50, 4), 1e-12);
    EXPECT_NEAR(q * 150 / (q * 450), 1.0 / 3, 1e-12);
    EXPECT_EQ(AsteroidSizeFactor(list, 1, 50, 4), 0);
}

}  // namespace
