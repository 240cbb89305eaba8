// Every sampled ring closes on itself: read back from the points, the mean
// anomaly advances by the same 1/360 of a turn from the last point to the
// first as between any two neighbours, for planets, moons, comets and asteroids.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "orbit/body_table.h"
#include "orbit/orbit_fixture.h"
#include "orbit/orbit_points.h"
#include "orbit/sky_reference.h"
#include "orbit/units.h"

namespace {

constexpr double kDegrees = 57.29577951308232;

// Mean anomaly (radians) of a sampled point, from the record's own elements.
double MeanAnomalyOf(const OrbitBlock& r, int k) {
    const double X = r.pointsX[k], Y = -static_cast<double>(r.pointsZ[k]), Z = r.pointsY[k];
    const double node = r.ascendingNode, i = r.inclination, e = r.eccentricity;
    // Argument of latitude: the angle from the ascending node within the orbit's plane.
    const double towardsNode = X * std::cos(node) + Y * std::sin(node);
    const double inPlane = (-X * std::sin(node) + Y * std::cos(node)) * std::cos(i) + Z * std::sin(i);
    const double trueAnomaly = std::atan2(inPlane, towardsNode) - (r.perihelionLongitude - node);
    const double eccentric = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(trueAnomaly / 2));
    return eccentric - e * std::sin(eccentric);
}

double TurnDegrees(double from, double to) {
    double d = std::fmod((to - from) * kDegrees, 360.0);
    if (d < 0) d += 360;
    return d;
}

// The largest departure (degrees) of any step, the closing one included, from 1°.
double WorstStepError(const OrbitBlock& r) {
    double worst = 0;
    for (int k = 0; k < kOrbitPointCount; ++k) {
        const int next = (k + 1) % kOrbitPointCount;
        const double step = TurnDegrees(MeanAnomalyOf(r, k), MeanAnomalyOf(r, next));
        worst = std::max(worst, std::fabs(step - 360.0 / kOrbitPointCount));
    }
    return worst;
}

class RingClosureTest : public LoadedSolarSystemTest {
protected:
    void SetUp() override {
        SolarSystemTest::SetUp();
        UseTextureFolder(SourceFile("data/bmp"));
    }
};

// Saturn's elements give 29.61 years a turn against a display period of 29.5:
// sampled with the elements' motion, its ring jumped 1.34° where it closed.
TEST_F(RingClosureTest, PlanetsAndMoonsCloseAtEveryEccentricity) {
    for (uint32_t eccentricity : {0u, 20u, 100u}) {
        settings.eccentricity = eccentricity;
        InitSolarSystem(world_, settings);
        int moons = 0;
        for (int b = 0; b < kBodyCount; ++b) {
            const Planet& body = Body(b);
            if (body.period > 0) {
                EXPECT_LT(WorstStepError(body), 0.01) << body.name << " " << eccentricity;
            }
            for (int m = 0; m < body.satelliteCount; ++m) {
                const Satellite& moon = body.satellites[m];
                if (!(moon.period > 0) || !moon.pointsX) continue;
                EXPECT_LT(WorstStepError(moon), 0.01) << moon.name;
                ++moons;
            }
        }
        EXPECT_GT(moons, 20);
    }
}

// The clock wraps where the ring closes: a period after any time the body is back.
TEST_F(RingClosureTest, ClockWrapsWithTheRing) {
    InitSolarSystem(world_, settings);
    for (int b = 1; b < kBodyCount; ++b) {
        Planet& body = Body(b);
        for (double t : {0.37, 3.9, -12.25}) {
            UpdateBodyPosition(body, t);
            const float x = body.posX, y = body.posY, z = body.posZ;
            UpdateBodyPosition(body, t + body.period);
            EXPECT_NEAR(body.posX, x, 1e-4 * body.orbitRadius) << body.name;
            EXPECT_NEAR(body.posY, y, 1e-4 * body.orbitRadius) << body.name;
            EXPECT_NEAR(body.posZ, z, 1e-4 * body.orbitRadius) << body.name;
        }
    }
}

TEST_F(RingClosureTest, CometsAndAsteroidsClose) {
    CatalogueHeader header;
    std::unique_ptr<Comet[]> comets(LoadCometsFrom(SourceFile("data/Comet.dat"), header));
    ASSERT_TRUE(comets);
    int sampled = 0;
    for (int32_t i = 0; i < header.count; ++i) {
        Comet& comet = comets[i];
        // Mean anomaly is read back badly at eccentricities near 1; the ring's
        // closure does not depend on the eccentricity.
        if (!(comet.period > 0) || comet.eccentricity > 0.97f) continue;
        ComputeOrbitPoints(comet, kOrbitPointCount, nullptr, nullptr);
        EXPECT_LT(WorstStepError(comet), 0.01) << "comet " << i;
        ++sampled;
    }
    EXPECT_GT(sampled, 10);

    const std::atomic<bool> noStop{false};
    std::unique_ptr<Asteroid[]> asteroids(LoadAsteroidsFrom(SourceFile("data/Asteroid.dat"), header, noStop));
    ASSERT_TRUE(asteroids);
    for (int32_t i = 0; i < header.count && i < 500; ++i) {
        ComputeOrbitPoints(asteroids[i], kOrbitPointCount, nullptr, nullptr);
        EXPECT_LT(WorstStepError(asteroids[i]), 0.01) << "asteroid " << asteroids[i].name;
    }
}

}  // namespace
