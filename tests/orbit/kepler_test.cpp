/*
 * Checks the orbital maths: SolveKepler from mean to true anomaly, NormalizeAngle into one turn,
 * and OrbitPosition from elements and a day to coordinates. SolveKepler's answers are converted
 * back and put into Kepler's equation, so no table of solutions is needed. The functions get their
 * inputs as arguments and the tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "orbit/kepler.h"
#include "orbit/units.h"

namespace {

// The eccentric anomaly belonging to true anomaly v.
double EccentricAnomaly(double trueAnomaly, double e) {
    // The half-angle formula, valid for e below 1. For a true anomaly above pi the tangent is
    // negative, so the result can be a whole turn lower than expected.
    return 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(trueAnomaly / 2));
}

TEST(SolveKepler, SatisfiesKeplersEquationAcrossTheRange) {
    // Includes e = 0.99 at M ≈ 0.398, where undamped Newton steps cycle for ever.
    for (int ei = 0; ei <= 99; ++ei) {
        const double e = ei / 100.0;
        for (int mi = 0; mi < 3600; ++mi) {
            const double m = kTwoPi * mi / 3600;
            const double v = SolveKepler(m, e, 8);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, kTwoPi);
            const double big = EccentricAnomaly(v, e);
            // Shifting by pi before and after the reduction brings the residual into -pi to pi. A
            // difference of a whole turn then counts as 0, and a tiny negative one does not come
            // out near 2 pi.
            const double residual = NormalizeAngle(big - e * std::sin(big) - m + kPi) - kPi;
            ASSERT_NEAR(residual, 0, 1e-7) << "e " << e << " M " << m;
        }
    }
}

TEST(SolveKepler, CircularOrbitAndSymmetry) {
    EXPECT_NEAR(SolveKepler(1.0, 0, 8), 1.0, 1e-12);
    EXPECT_EQ(SolveKepler(0, 0.5, 8), 0);
    EXPECT_NEAR(SolveKepler(kPi, 0.7, 8), kPi, 1e-9);
    // Near perihelion the body runs ahead of the mean anomaly.
    EXPECT_GT(SolveKepler(0.5, 0.3, 8), 0.5);
}

TEST(NormalizeAngle, ReducesIntoOneTurn) {
    struct Case {
        double angle, expected;
    };
    // The last case is the delicate one: adding a turn to -1e-18 rounds to exactly 2 pi, which is
    // outside the range, so it must come back as 0.
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {kTwoPi, 0},
        {3 * kTwoPi, 0},
        {-kTwoPi, 0},
        {-4 * kTwoPi, 0},
        {-1, kTwoPi - 1},
        {-kTwoPi - 1, kTwoPi - 1},
        {5 * kTwoPi + 2, 2},
        {-1e-18, 0},
    };
    for (const Case& c : cases) {
        const double reduced = NormalizeAngle(c.angle);
        EXPECT_NEAR(reduced, c.expected, 1e-9) << c.angle;
        EXPECT_GE(reduced, 0) << c.angle;
        EXPECT_LT(reduced, kTwoPi) << c.angle;
    }
}

TEST(OrbitPosition, PlacesAnInclinedCircularOrbit) {
    // Circular, inclined 90° about the x axis: a quarter turn after the
    // ascending node the body stands over the pole.
    const double i = kPi / 2, node = 0, peri = 0, a = 2, n = kTwoPi / 100;
    double x, y, z;
    OrbitPosition(i, node, peri, a, n, 0, 0, 0, x, y, z);
    EXPECT_NEAR(x, 2, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_NEAR(z, 0, 1e-9);
    // The daily motion is 2 pi / 100, so day 25 is a quarter turn.
    OrbitPosition(i, node, peri, a, n, 0, 0, 25, x, y, z);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_NEAR(z, 2, 1e-9);
}

// Day 0 is perihelion, at 1 - 0.5 = 0.5, and day 50, half the period of 100 days, is aphelion, at
// 1 + 0.5 = 1.5.
TEST(OrbitPosition, PerihelionAndAphelionDistances) {
    const double a = 1, e = 0.5, n = kTwoPi / 100;
    double x, y, z;
    OrbitPosition(0, 0, 0, a, n, e, 0, 0, x, y, z);
    EXPECT_NEAR(std::hypot(x, y, z), a * (1 - e), 1e-9);
    OrbitPosition(0, 0, 0, a, n, e, 0, 50, x, y, z);
    EXPECT_NEAR(std::hypot(x, y, z), a * (1 + e), 1e-9);
}

}  // namespace
