/*
 * Checks how AdvanceClocks moves the rotation and orbit clocks in its two modes. Accelerated mode
 * adds a fixed step per call, set by the speed settings; real-time mode derives both clocks from
 * the UTC time that the replaceable utcClock function returns. The last test carries a real-time
 * orbit clock on into UpdateBodyPosition to see that Earth lands at the right longitude.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "orbit/clocks.h"
#include "orbit/kepler.h"
#include "orbit/orbit_points.h"
#include "orbit/units.h"
#include "orbit_fixture.h"

namespace {

using ClockTest = SolarSystemTest;

constexpr int64_t kUnix2000 = 946684800;          // 2000-01-01 00:00 UTC
constexpr int64_t kUnix2026Dec14 = 1797206400;    // 2026-12-14 00:00 UTC

// A rotation step is 1 / rotationspeed and an orbit step 1 / (32 * orbitspeed), so orbitspeed 20
// gives 1/640.
TEST_F(ClockTest, AcceleratedSteps) {
    struct Case {
        uint32_t rotationspeed, orbitspeed;
        double rotationStep, orbitStep;
    };
    const Case cases[] = {
        {24, 20, 1.0 / 24, 1.0 / 640},
        {1, 1, 1, 1.0 / 32},
        {0, 0, 1, 1.0 / 32},  // zero runs at the fastest finite step
    };
    for (const Case& c : cases) {
        world_.clocks = SimulationClocks{};
        settings.rotationspeed = c.rotationspeed;
        settings.orbitspeed = c.orbitspeed;
        AdvanceClocks(world_.clocks, settings);
        AdvanceClocks(world_.clocks, settings);
        EXPECT_DOUBLE_EQ(world_.clocks.rotationClock, 2 * c.rotationStep) << c.rotationspeed;
        EXPECT_DOUBLE_EQ(world_.clocks.orbitClock, 2 * c.orbitStep) << c.orbitspeed;
    }
}

// The orbit clock counts years of 365.25 days since the epoch, 864 days before 2000, and is
// negative earlier. The rotation clock depends only on the time of day.
TEST_F(ClockTest, RealTimeCountsFromTheElementEpoch) {
    struct Case {
        int64_t utc;
        double rotationClock, orbitClock;
    };
    const Case cases[] = {
        {kElementEpochUnixSeconds, 0, 0},
        {kUnix2000, 0, 864 / 365.25},
        {kUnix2000 + 12 * 3600 + 30 * 60 + 15, 12 / 23.93 + 30 / 1435.8 + 15 / 86148.0,
         (864 + (12 * 3600 + 30 * 60 + 15) / 86400.0) / 365.25},
        {kElementEpochUnixSeconds - 86400, 0, -1 / 365.25},
    };
    settings.realtime = 1;
    for (const Case& c : cases) {
        world_.clocks.utcClock = [&] { return c.utc; };
        AdvanceClocks(world_.clocks, settings);
        EXPECT_NEAR(world_.clocks.rotationClock, c.rotationClock, 1e-6) << c.utc;
        EXPECT_NEAR(world_.clocks.orbitClock, c.orbitClock, 1e-12) << c.utc;
    }
}

TEST_F(ClockTest, RealTimeShowsEarthWhereItIs) {
    settings.realtime = 1;
    // Setting 0 keeps the true eccentricities; exaggerated ones would shift Earth along its orbit.
    settings.eccentricity = 0;
    InitSolarSystem(world_, settings);
    world_.clocks.utcClock = [] { return kUnix2026Dec14; };
    AdvanceClocks(world_.clocks, settings);
    Planet& earth = Body(kEarth);
    UpdateBodyPosition(earth, world_.clocks.orbitClock);
    // Scene (x, y up, z) back to ecliptic (X, Y): X = x, Y = −z.
    const double longitude = NormalizeAngle(std::atan2(-earth.posZ, earth.posX)) / kRadiansPerDegree;
    // The Sun stands at about 262° seen from Earth on that day.
    EXPECT_NEAR(longitude, 82.0, 2.0);
}

}  // namespace
