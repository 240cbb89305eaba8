#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <vector>

#include "bodies/comet_tail.h"
#include "bodies/comets.h"
#include "gl.h"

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

// A GL_2D feedback buffer as ProjectCometTail leaves it: the side points,
// then each fragment's marker and, when not clipped, its point.
struct Feedback {
    std::vector<float> values;
    void Marker(float v) {
        values.push_back(static_cast<float>(GL_PASS_THROUGH_TOKEN));
        values.push_back(v);
    }
    void Point(float x, float y) {
        values.push_back(static_cast<float>(GL_POINT_TOKEN));
        values.push_back(x);
        values.push_back(y);
    }
};

// Head at (500, 400), tail running to the lower left, 20 pixels per tenth.
Feedback TailBuffer(bool sidePoints, int firstVisible, int lastVisible) {
    Feedback f;
    f.Marker(kTailSideMarker);
    if (sidePoints) {
        f.Point(525, 400);  // L/4 to the right: L spans 100 pixels across the view
        f.Point(475, 400);
    }
    f.Marker(kTailSectionMarker);
    for (int i = -1; i <= 9; ++i) {
        f.Marker(static_cast<float>(i));
        if (i >= firstVisible && i <= lastVisible) f.Point(500 - 20.0f * i, 400 - 10.0f * i);
    }
    return f;
}

TEST(CometTailScan, WholeTailGivesItsScreenVector) {
    const Feedback f = TailBuffer(true, -1, 9);
    const CometTailScreen s = ScanCometTail(f.values.data(), static_cast<int>(f.values.size()), 2.0);
    // Per tenth: (20, 10) from the tail's end towards the head; ten tenths.
    const double screen = std::sqrt(200.0 * 200.0 + 100.0 * 100.0);
    EXPECT_NEAR(s.angle, std::atan2(100.0, 200.0) * 180 / 3.141592653589793, 1e-9);
    EXPECT_NEAR(s.length, 2.0 * screen / 100.0, 1e-9);
}

TEST(CometTailScan, ClippedHeadMeasuresFromTheNearestVisiblePoint) {
    // Points -1 and 0 (the head) are outside the view.
    Feedback f = TailBuffer(false, 1, 9);
    Feedback withSide;
    withSide.Marker(kTailSideMarker);
    withSide.Point(560, 400);  // 40 pixels right of point 1's column (x 480)
    withSide.values.insert(withSide.values.end(), f.values.begin() + 2, f.values.end());
    const CometTailScreen s = ScanCometTail(withSide.values.data(), static_cast<int>(withSide.values.size()), 1.0);
    const double screen = std::sqrt(200.0 * 200.0 + 100.0 * 100.0);
    EXPECT_NEAR(s.length, 1.0 * screen / (80.0 * 4), 1e-9);
    EXPECT_NEAR(s.angle, std::atan2(100.0, 200.0) * 180 / 3.141592653589793, 1e-9);
}

TEST(CometTailScan, WithoutSidePointsTheScaleIsOne) {
    const Feedback f = TailBuffer(false, -1, 9);
    const CometTailScreen s = ScanCometTail(f.values.data(), static_cast<int>(f.values.size()), 0.5);
    EXPECT_NEAR(s.length, 0.5 * std::sqrt(200.0 * 200.0 + 100.0 * 100.0), 1e-9);
}

TEST(CometTailScan, NothingToDrawWhenFewerThanTwoFragmentsShow) {
    const Feedback one = TailBuffer(true, 4, 4);
    EXPECT_EQ(ScanCometTail(one.values.data(), static_cast<int>(one.values.size()), 1).length, 0);
    const Feedback none = TailBuffer(true, 10, 9);
    EXPECT_EQ(ScanCometTail(none.values.data(), static_cast<int>(none.values.size()), 1).length, 0);
    EXPECT_EQ(ScanCometTail(nullptr, 0, 1).length, 0);
}

TEST(CometTailScan, StaysInsideTheBufferAndTheFragmentTable) {
    // Cut after a marker, and a marker numbering a fragment that does not exist.
    Feedback f = TailBuffer(true, -1, 9);
    for (size_t cut = 0; cut <= f.values.size(); ++cut) {
        std::vector<float> part(f.values.begin(), f.values.begin() + static_cast<long>(cut));
        ScanCometTail(part.data(), static_cast<int>(part.size()), 1);
    }
    Feedback odd;
    odd.Marker(kTailSectionMarker);
    odd.Marker(5000);
    odd.Point(1, 1);
    odd.Marker(-40);
    odd.Point(2, 2);
    EXPECT_EQ(ScanCometTail(odd.values.data(), static_cast<int>(odd.values.size()), 1).length, 0);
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
