/*
 * Checks the display-size formula on its own, then the body table that InitSolarSystem fills from
 * the settings. The table tests share one fixture: each adjusts the settings first if it needs to,
 * initialises the world, and reads rows by index, with the Sun at 0 and Pluto at 9. Two tests go a
 * step further and run UpdateSpinAngles or UpdateDisplayRadii on the finished table, to see what
 * those later steps change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "orbit/body_motion.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "orbit_fixture.h"
#include "render/solar_system_init.h"

namespace {

using BodyTableTest = SolarSystemTest;

TEST(DisplayRadius, WorkedValues) {
    struct Case {
        double radiusKm;
        uint32_t distortplanets;
        int32_t planetsize;
        double expected;
    };
    const Case cases[] = {
        {695000, 50, 4, 0.16},       // the Sun
        {6378.15, 50, 4, 0.0528},    // Earth
        {71492, 50, 4, 0.0747},      // Jupiter
        {6378.15, 0, 4, 0.00147},    // Earth at its true size
        {695000, 100, 4, 0.16},      // the log blend keeps the Sun's size
        {6378.15, 100, 4, 0.16 * std::log(6378.15) / std::log(695000.0)},
        {6378.15, 50, 0, 0},         // planetsize 0 hides every body
        {0, 50, 4, 0},
        {-5, 50, 4, 0},
    };
    for (const Case& c : cases) {
        // The tolerance is half a percent because the expected sizes are rounded; the tiny
        // constant keeps it above zero where the expected size is 0.
        EXPECT_NEAR(DisplayRadius(c.radiusKm, c.distortplanets, c.planetsize), c.expected,
                    std::fabs(c.expected) * 0.005 + 1e-12)
            << c.radiusKm << " km, distort " << c.distortplanets << ", size " << c.planetsize;
    }
}

TEST_F(BodyTableTest, DisplayRowsInRecordUnits) {
    InitSolarSystem(world_, settings);
    EXPECT_EQ(Body(0).name, "Sol");
    EXPECT_EQ(Body(9).textureFile, "pluto.bmp");
    EXPECT_FLOAT_EQ(Body(kEarth).distance, 1.0f);
    EXPECT_FLOAT_EQ(Body(kEarth).rotationPeriod, 1.0f);
    EXPECT_NEAR(Body(2).rotationPeriod, -243.73, 0.005);  // Venus spins backwards
    EXPECT_FLOAT_EQ(Body(1).rotationPeriod, 58.65f);     // given in days, kept
    EXPECT_NEAR(Body(1).period, 87.969 / 365.25, 1e-7);
    EXPECT_FLOAT_EQ(Body(kJupiter).period, 11.86f);
    EXPECT_FLOAT_EQ(Body(kSaturn).radius, 60268.0f);
    // Colour bytes are divided by 256, not 255, so a full channel ends just below 1.
    EXPECT_FLOAT_EQ(Body(0).red, 255 / 256.0f);
    EXPECT_FLOAT_EQ(Body(0).blue, 122 / 256.0f);
    EXPECT_NEAR(Body(kEarth).inclination, 0.00041 * 0.017453292519943295, 1e-9);
}

// Each body spins about the pole the scene draws it with (the IAU north pole,
// or for Pluto the pole by the right-hand rule): Venus and Uranus turn
// backwards about theirs. The table keeps the published periods, which give
// Venus's as negative and Uranus's as positive.
TEST_F(BodyTableTest, SpinSenseAboutTheDrawnPole) {
    InitSolarSystem(world_, settings);
    struct Case {
        int body;
        bool retrograde;
    };
    const Case cases[] = {{kSun, false},     {1, false},      {2, true},       {kEarth, false}, {4, false},
                          {kJupiter, false}, {kSaturn, false}, {kUranus, true}, {kNeptune, false}, {9, false}};
    // Any nonzero clock will do; at 0 the angles would have no sign to test.
    world_.clocks.rotationClock = 0.1;
    UpdateSpinAngles(world_.solarSystem, world_.clocks);
    for (const Case& c : cases) {
        // Venus gets its negative angle from its negative period, but Uranus has a positive
        // period, so UpdateSpinAngles has to reverse it.
        EXPECT_EQ(Body(c.body).spinAngle < 0, c.retrograde) << Body(c.body).name;
        EXPECT_FLOAT_EQ(std::fabs(Body(c.body).spinAngle), std::fabs(0.1f / Body(c.body).rotationPeriod * 24))
            << Body(c.body).name;
    }
    // Stored periods are in units of 23.93 hours, so multiplying by that gives hours again.
    EXPECT_NEAR(Body(2).rotationPeriod * 23.93, -5832.5, 0.1);
    EXPECT_NEAR(Body(kUranus).rotationPeriod * 23.93, 17.24, 0.01);
}

TEST_F(BodyTableTest, TheSunHasNoOrbit) {
    InitSolarSystem(world_, settings);
    const Planet& sun = Body(kSun);
    EXPECT_EQ(sun.period, 0);
    EXPECT_FALSE(sun.pointsX);
    EXPECT_EQ(sun.pointsReady.load(), 0);
    EXPECT_EQ(sun.posX, 0);
    EXPECT_EQ(sun.posY, 0);
    EXPECT_EQ(sun.posZ, 0);
    EXPECT_EQ(sun.inclination, 0);
    EXPECT_EQ(sun.ascendingNode, 0);
    EXPECT_EQ(sun.perihelionLongitude, 0);
    EXPECT_EQ(sun.eccentricity, 0);
    EXPECT_EQ(sun.meanLongitude, 0);
    for (int i = 1; i < kBodyCount; ++i) EXPECT_EQ(Body(i).pointsReady.load(), 1) << i;
}

TEST_F(BodyTableTest, ExaggeratedEccentricities) {
    struct Case {
        uint32_t setting;
        int body;
        double expected;
    };
    const Case cases[] = {
        {0, 1, 0.2056324}, {0, 9, 0.2501272}, {100, 1, 0.4555}, {100, 9, 0.5000}, {100, 3, 0.2666},
    };
    for (const Case& c : cases) {
        settings.eccentricity = c.setting;
        InitSolarSystem(world_, settings);
        EXPECT_NEAR(Body(c.body).eccentricity, c.expected, 5e-5) << c.setting << " body " << c.body;
    }
}

TEST_F(BodyTableTest, UpdateDisplayRadiiTouchesOnlyTheRadii) {
    InitSolarSystem(world_, settings);
    const float orbit = Body(kEarth).orbitRadius;
    settings.planetsize = 8;
    UpdateDisplayRadii(world_.solarSystem, settings);
    EXPECT_NEAR(Body(kSun).displayRadius, 0.32, 1e-5);
    EXPECT_NEAR(Body(kEarth).displayRadius, 2 * 0.0528, 5e-4);
    // Compared exactly, since the orbit must be left alone rather than recomputed to a nearby
    // value.
    EXPECT_EQ(Body(kEarth).orbitRadius, orbit);
}

}  // namespace
