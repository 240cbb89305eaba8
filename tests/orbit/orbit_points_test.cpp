#include <gtest/gtest.h>

#include <cmath>

#include "orbit/kepler.h"
#include "orbit/orbit_layout.h"
#include "orbit/orbit_points.h"
#include "orbit/units.h"
#include "orbit_fixture.h"

namespace {

using OrbitTest = SolarSystemTest;

TEST_F(OrbitTest, LaidOutRadii) {
    struct Case {
        uint32_t distortorbits;
        double radii[9];
    };
    const Case cases[] = {
        {0, {0.5596, 0.9652, 1.3801, 1.9016, 5.3775, 9.4798, 18.5923, 28.4697, 37.1069}},
        {100, {2.8892, 7.1239, 9.7759, 12.2592, 20.5059, 24.6663, 29.4936, 32.527, 34.4244}},
    };
    for (const Case& c : cases) {
        settings.distortorbits = c.distortorbits;
        InitSolarSystem(world_, settings);
        for (int u = 1; u <= 9; ++u) {
            EXPECT_NEAR(Body(u).orbitRadius, c.radii[u - 1], 1e-4) << c.distortorbits << " body " << u;
            EXPECT_EQ(Body(u).semiMajorAxis, Body(u).orbitRadius);
            EXPECT_FLOAT_EQ(Body(u).aphelion, Body(u).orbitRadius / (1 - Body(u).eccentricity));
        }
    }
}

TEST_F(OrbitTest, RelayoutRecomputesInPlace) {
    InitSolarSystem(world_, settings);
    const float* before = Body(kEarth).pointsX.get();
    const float x0 = Body(kEarth).pointsX[0];
    settings.distortorbits = 100;
    LayOutOrbits(world_.solarSystem, settings);
    EXPECT_EQ(Body(kEarth).pointsX.get(), before);
    EXPECT_NE(Body(kEarth).pointsX[0], x0);
}

TEST_F(OrbitTest, ExactPeriodSitsOnPointZero) {
    InitSolarSystem(world_, settings);
    for (int u = 1; u <= 9; ++u) {
        Planet& body = Body(u);
        for (double periods : {0.0, 1.0, 3.0}) {
            UpdateBodyPosition(body, periods * body.period);
            EXPECT_EQ(body.pointIndex, 0) << u << " after " << periods;
            EXPECT_EQ(body.nextPointIndex, 1);
            EXPECT_FLOAT_EQ(body.posX, body.pointsX[0]);
            EXPECT_FLOAT_EQ(body.posY, body.pointsY[0]);
            EXPECT_FLOAT_EQ(body.posZ, body.pointsZ[0]);
        }
    }
}

TEST_F(OrbitTest, RingClosesAfterTheLastPoint) {
    InitSolarSystem(world_, settings);
    Planet& earth = Body(kEarth);
    UpdateBodyPosition(earth, 359.5 / 360.0);
    EXPECT_EQ(earth.pointIndex, 359);
    EXPECT_EQ(earth.nextPointIndex, 0);
    EXPECT_NEAR(earth.posX, (earth.pointsX[359] + earth.pointsX[0]) / 2, 1e-6);
    EXPECT_NEAR(earth.posZ, (earth.pointsZ[359] + earth.pointsZ[0]) / 2, 1e-6);
    // Before the epoch the body moves backwards along the same ring.
    UpdateBodyPosition(earth, -0.5 / 360.0);
    EXPECT_EQ(earth.pointIndex, 359);
    EXPECT_NEAR(earth.posX, (earth.pointsX[359] + earth.pointsX[0]) / 2, 1e-6);
}

TEST_F(OrbitTest, BodyWithoutPointsStaysAtTheCentre) {
    Planet lone;
    lone.period = 1;
    lone.posX = lone.posY = lone.posZ = 5;
    UpdateBodyPosition(lone, 0.3);
    EXPECT_EQ(lone.posX, 0);
    EXPECT_EQ(lone.posY, 0);
    EXPECT_EQ(lone.posZ, 0);
}

TEST(ComputeOrbitPoints, DerivesDailyMotionFromThePeriod) {
    Planet moon;
    moon.period = 0.5;
    moon.semiMajorAxis = 2;
    moon.orbitRadius = 2;
    ComputeOrbitPoints(moon, kOrbitPointCount, &moon, nullptr);
    EXPECT_FLOAT_EQ(moon.dailyMotion, static_cast<float>(kTwoPi / (0.5 * 365.25)));
    EXPECT_EQ(moon.pointsReady.load(), 1);
    EXPECT_FLOAT_EQ(moon.aphelion, 2);
    // One revolution per period: a quarter of the points is a quarter turn.
    EXPECT_NEAR(moon.pointsX[0], 2, 1e-5);
    EXPECT_NEAR(moon.pointsZ[90], -2, 1e-5);  // ecliptic +Y is scene −z
    EXPECT_NEAR(moon.pointsX[180], -2, 1e-5);
}

TEST(ComputeOrbitPoints, StopsOnAbortOnlyWhenAsked) {
    OrbitBlock comet;
    comet.period = 5;
    comet.semiMajorAxis = 3;
    const std::atomic<bool> stop{true};
    ComputeOrbitPoints(comet, kOrbitPointCount, nullptr, &stop);
    EXPECT_EQ(comet.pointsReady.load(), 0);
    ComputeOrbitPoints(comet, kOrbitPointCount, nullptr, nullptr);
    EXPECT_EQ(comet.pointsReady.load(), 1);
}

// An orbit's elements, for the tables of the sampler tests below.
struct ElementsCase {
    const char* what;
    float inclination, node, perihelion, a, e, meanLongitude, period;
};

void SetElements(OrbitBlock& record, const ElementsCase& c) {
    record.inclination = c.inclination;
    record.ascendingNode = c.node;
    record.perihelionLongitude = c.perihelion;
    record.semiMajorAxis = c.a;
    record.eccentricity = c.e;
    record.meanLongitude = c.meanLongitude;
    record.period = c.period;
}

TEST(ComputeOrbitPoints, EveryPointIsTheElementsPositionAtItsDay) {
    // The sampler works with its own orientation and anomaly; every point must
    // still be where the general formula puts the body on that day, for round
    // and eccentric, tilted and retrograde orbits, and rings that start
    // anywhere along the orbit.
    const ElementsCase cases[] = {
        {"round, flat", 0, 0, 0, 1, 0, 0, 1},
        {"belt asteroid", 0.2f, 1.1f, 4.0f, 9.7f, 0.15f, 2.5f, 4.6f},
        {"steep, eccentric", 1.2f, 5.9f, 0.3f, 3, 0.6f, 6.0f, 5.2f},
        {"retrograde comet", 2.8f, 0.7f, 2.2f, 17.8f, 0.967f, 0.1f, 75.3f},
        {"near-parabolic", 0.5f, 3.0f, 1.0f, 40, 0.995f, 3.1f, 250},
    };
    for (const ElementsCase& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitBlock record;
        SetElements(record, c);
        ComputeOrbitPoints(record, kOrbitPointCount, nullptr, nullptr);
        ASSERT_EQ(record.pointsReady.load(), 1);
        const double days = YearsToDays(c.period);
        for (int k = 0; k < kOrbitPointCount; ++k) {
            double x, y, z;
            OrbitPosition(c.inclination, c.node, c.perihelion, c.a, kTwoPi / days, c.e, c.meanLongitude,
                          k * days / kOrbitPointCount, x, y, z);
            const double tolerance = 1e-5 * c.a;
            ASSERT_NEAR(record.pointsX[k], x, tolerance) << "point " << k;
            ASSERT_NEAR(record.pointsY[k], z, tolerance) << "point " << k;
            ASSERT_NEAR(record.pointsZ[k], -y, tolerance) << "point " << k;
        }
    }
}

TEST(ComputePackedPath, EveryPointMatchesTheSampledOneWithinTheRoundingBound) {
    // The packed path keeps each sample's eccentric anomaly in 16 bits; every
    // rebuilt point must lie within 2.2e-5 of eccentricity times semi-major
    // axis of the float sample of the same orbit, whatever the size, shape,
    // orientation and starting place, with the centre and axes in the scene's
    // frame (a wrong axis or sign misses by a whole orbit).
    const ElementsCase cases[] = {
        {"circular", 0, 0, 0, 1, 0, 0, 1},
        {"belt asteroid", 0.2f, 1.1f, 4.0f, 9.7f, 0.15f, 2.5f, 4.6f},
        {"steep, eccentric", 1.2f, 5.9f, 0.3f, 3, 0.6f, 6.0f, 5.2f},
        {"retrograde", 2.8f, 0.7f, 2.2f, 17.8f, 0.967f, 0.1f, 75.3f},
        {"near-parabolic", 0.5f, 3.0f, 1.0f, 40, 0.9995f, 3.1f, 250},
        {"huge axis", 0.9f, 2.0f, 5.5f, 2.0e4f, 0.8f, 1.0f, 3.0e4f},
        {"tiny axis", 0.1f, 4.4f, 1.7f, 2.0e-4f, 0.3f, 5.0f, 0.01f},
    };
    for (const ElementsCase& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitBlock floats, packed;
        SetElements(floats, c);
        SetElements(packed, c);
        ComputeOrbitPoints(floats, kOrbitPointCount, nullptr, nullptr);
        ComputePackedPath(packed, nullptr);
        ASSERT_EQ(packed.pointsReady.load(), 1);
        ASSERT_TRUE(packed.packedPath);
        EXPECT_FALSE(packed.pointsX);
        // The rounding bound, plus float rounding of the largest coordinate.
        const double tolerance = 2.2e-5 * c.e * c.a + 4e-7 * c.a * (1 + c.e);
        for (int k = 0; k < kOrbitPointCount; ++k) {
            double x, y, z;
            PathPoint(packed, k, x, y, z);
            ASSERT_NEAR(x, floats.pointsX[k], tolerance) << "point " << k;
            ASSERT_NEAR(y, floats.pointsY[k], tolerance) << "point " << k;
            ASSERT_NEAR(z, floats.pointsZ[k], tolerance) << "point " << k;
        }
    }
}

TEST(ComputePackedPath, OnlyEllipsesWithAPeriodGetAPathAndAStopLeavesItUnready) {
    OrbitBlock hyperbola;
    hyperbola.semiMajorAxis = 3;
    hyperbola.eccentricity = 1.2f;
    hyperbola.period = 5;
    ComputePackedPath(hyperbola, nullptr);
    EXPECT_FALSE(HasPath(hyperbola));
    EXPECT_EQ(hyperbola.pointsReady.load(), 0);

    OrbitBlock still;
    still.semiMajorAxis = 3;
    still.eccentricity = 0.2f;
    ComputePackedPath(still, nullptr);  // no period: the ring's steps are unknown
    EXPECT_FALSE(HasPath(still));

    OrbitBlock ellipse;
    ellipse.semiMajorAxis = 3;
    ellipse.eccentricity = 0.2f;
    ellipse.period = 5;
    const std::atomic<bool> stop{true};
    ComputePackedPath(ellipse, &stop);
    EXPECT_EQ(ellipse.pointsReady.load(), 0);
    ComputePackedPath(ellipse, nullptr);
    EXPECT_EQ(ellipse.pointsReady.load(), 1);
}

}  // namespace
