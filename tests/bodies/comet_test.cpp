#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <vector>

#include "bodies/comet_tail.h"
#include "bodies/comets.h"

namespace {

TEST(CometTail, LengthAndGreyFromTheDistanceToTheSun) {
    struct Case {
        double distance, mars, e, length, grey;
    };
    const double m = 1.3;
    const Case cases[] = {
        {0.4 * m, m, 0.9, 0.6 * m * (1.8 - 0.81), 0.8},  // 0.594 m
        {m, m, 0.9, 0, 0.5},                              // at Mars's orbit
        {2 * m, m, 0.9, 0, 0.5},                          // beyond it
        {0.4 * m, m, 0.0, 0, 0.8},                        // a circular orbit never has a tail
        {0, m, 0.5, m * 0.75, 1.0},                       // at the Sun
    };
    for (const Case& c : cases) {
        const CometTailLook look = CometTailFor(c.distance, c.mars, c.e);
        EXPECT_NEAR(look.length, c.length, 1e-12) << c.distance << " e " << c.e;
        EXPECT_NEAR(look.grey, c.grey, 1e-12) << c.distance << " e " << c.e;
    }
    EXPECT_NEAR(CometTailFor(0.4, 1, 0.9).length, 0.594, 1e-12);
}

// The drawn length flickers by 0.8 to 1.2 over the whole range of the random
// source, whatever that range is on the system (a factor taken as
// rand() / 32767 reached 65 536 with Linux's RAND_MAX and drew tails
// thousands of times too long, as straight rays across the screen).
TEST(CometTail, FlickerStaysWithinAFifthOfTheLength) {
    struct Case {
        int value, max;
        double factor;
    };
    const Case cases[] = {
        {0, RAND_MAX, 0.8},   {RAND_MAX / 2, RAND_MAX, 1.0}, {RAND_MAX, RAND_MAX, 1.2},
        {0, 32767, 0.8},      {32767, 32767, 1.2},           {2147483647, 2147483647, 1.2},
        {-5, 32767, 0.8},     {40000, 32767, 1.2},           {7, 0, 1.0},  // out of range or no range
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CometTailFlicker(c.value, c.max), c.factor, 1e-4) << c.value << " of " << c.max;
    }
}

TEST(CometPosition, InterpolatesAlongTheClosedPath) {
    Comet c;
    c.period = 2;
    c.pointsX.reset(new float[kOrbitArraySize]);
    c.pointsY.reset(new float[kOrbitArraySize]);
    c.pointsZ.reset(new float[kOrbitArraySize]);
    for (int i = 0; i < kOrbitPointCount; ++i) {
        c.pointsX[i] = static_cast<float>(i);
        c.pointsY[i] = 0;
        c.pointsZ[i] = static_cast<float>(-i);
    }
    double x, y, z;
    CometPosition(c, 2.0 * 10.25 / 360, x, y, z);  // a quarter past point 10
    EXPECT_NEAR(x, 10.25, 1e-6);
    EXPECT_NEAR(z, -10.25, 1e-6);
    CometPosition(c, 2.0 * 359.5 / 360, x, y, z);  // point 359 runs back to point 0
    EXPECT_NEAR(x, 359 - 0.5 * 359, 1e-4);
    CometPosition(c, 4.0, x, y, z);  // two whole periods: point 0
    EXPECT_NEAR(x, 0, 1e-9);
    CometPosition(c, -2.0 * 1 / 360, x, y, z);  // before the epoch: point 359
    EXPECT_NEAR(x, 359, 1e-4);

    Comet still;
    CometPosition(still, 1.5, x, y, z);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
}

TEST(CataloguePath, OnlyUsableEllipticRecordsGetAPath) {
    const std::atomic<bool> noStop{false};
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float period, eccentricity;
        bool sampled;
    };
    const Case cases[] = {
        {5, 0.5f, true},  {5, 0, true},    {0, 0.5f, false},  {-1, 0.5f, false}, {inf, 0.5f, false},
        {nan, 0.5f, false}, {5, 1, false}, {5, 1e30f, false}, {5, -0.1f, false}, {5, nan, false},
    };
    for (const Case& c : cases) {
        Comet record;
        record.period = c.period;
        record.eccentricity = c.eccentricity;
        record.semiMajorAxis = 3;
        SampleCataloguePath(record, noStop);
        EXPECT_EQ(record.pointsReady.load(), c.sampled ? 1 : 0) << c.period << " " << c.eccentricity;
    }
}

TEST(Spherical, RoundTripsAndPointsAway) {
    const double from[3] = {1, 2, 3};
    const double to[3] = {4, -2, 15};
    double az, el, d;
    ToSpherical(from, to, az, el, d);
    EXPECT_NEAR(d, 13, 1e-12);
    double back[3];
    FromSpherical(az, el, d, from, back);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], to[i], 1e-12);

    const double origin[3] = {0, 0, 0};
    const double up[3] = {0, 0, 2};
    ToSpherical(origin, up, az, el, d);
    EXPECT_NEAR(el, 90, 1e-12);
    const double left[3] = {0, 5, 0};
    ToSpherical(origin, left, az, el, d);
    EXPECT_NEAR(az, 90, 1e-12);
    EXPECT_NEAR(el, 0, 1e-12);
}

}  // namespace
