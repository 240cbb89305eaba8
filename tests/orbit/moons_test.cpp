// Moon sizes and orbit radii, and the moons the body table reads for itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "orbit/body_table.h"
#include "orbit/moons.h"
#include "orbit/orbit_fixture.h"
#include "orbit/orbit_layout.h"
#include "render/solar_system_init.h"
#include "render/textures.h"
#include "settings/settings_store.h"
#include "support/scratch_dir.h"

namespace {

// Sizes and distances are true kilometres, as the moon records hold them before layout.
struct MoonFacts {
    float radiusKm;
    float distanceKm;
    float eccentricity;
    float inclinationRadians;
    float periodYears;
};

// Starts each test from an initialised table without moons, so that GiveMoons decides exactly
// which moons a layout sees.
class MoonLayoutTest : public LoadedSolarSystemTest {
protected:
    void SetUp() override {
        SolarSystemTest::SetUp();
        // An empty folder: the table starts without moons, the test gives them.
        const std::string textureDir = scratch.Path() + PathSeparator() + "bmp";
        // Must come before InitSolarSystem, which reads the moons from the place this setting
        // names.
        UseTextureFolder(textureDir);
        InitSolarSystem(world_, settings);
    }
    // Replaces all moons of the body and frees the old records, so references to them from before
    // the call dangle. Nothing is laid out here; the caller runs LayOutMoons or LayOutOrbits
    // afterwards.
    void GiveMoons(int body, std::initializer_list<MoonFacts> moonFacts) {
        Planet& planet = Body(body);
        planet.satellites.reset(new Satellite[moonFacts.size()]);
        planet.satelliteCount = static_cast<int32_t>(moonFacts.size());
        int m = 0;
        for (const MoonFacts& facts : moonFacts) {
            Satellite& moon = planet.satellites[m++];
            moon.radius = facts.radiusKm;
            // Both start as the true distance. Layout overwrites semiMajorAxis with the drawn
            // orbit radius and leaves distance as it is.
            moon.distance = moon.semiMajorAxis = facts.distanceKm;
            moon.eccentricity = facts.eccentricity;
            moon.inclination = facts.inclinationRadians;
            moon.period = facts.periodYears;
        }
    }

    ScratchDir scratch;
};

TEST_F(MoonLayoutTest, SizeAndOrbitBlendBetweenNormalAndLarge) {
    struct Case {
        uint32_t moonsizerelative;
        double displayRadius, orbitRadius;
    };
    const Case cases[] = {{0, 0.00828, 0.0611}, {50, 0.02474, 1.7343}, {100, 0.0412, 3.4076}};
    for (const Case& c : cases) {
        settings.moonsizerelative = c.moonsizerelative;
        // A fresh record for each size, so nothing from the previous layout carries over.
        GiveMoons(kEarth, {{1000, 400000, 0, 0, 0.1f}});
        LayOutMoons(world_.solarSystem, settings);
        const Satellite& moon = Body(kEarth).satellites[0];
        EXPECT_NEAR(moon.displayRadius, c.displayRadius, 0.000006) << c.moonsizerelative;
        EXPECT_NEAR(moon.orbitRadius, c.orbitRadius, 0.00006) << c.moonsizerelative;
        EXPECT_EQ(moon.semiMajorAxis, moon.orbitRadius);
        EXPECT_EQ(moon.distance, 400000.0f) << "the true distance is never changed";
        EXPECT_TRUE(moon.pointsReady.load());
    }
}

TEST_F(MoonLayoutTest, AtNormalSizeACircularMoonGrazesItsPlanet) {
    settings.moonsizerelative = 0;
    GiveMoons(kJupiter, {{1821.6f, 421700, 0, 0.3f, 0.0048f}});
    LayOutMoons(world_.solarSystem, settings);
    const Satellite& moon = Body(kJupiter).satellites[0];
    const double touching = moon.displayRadius + Body(kJupiter).displayRadius;
    for (int k = 0; k < kOrbitPointCount; ++k) {
        // The orbit is tilted by 0.3 radians, so the distance needs all three coordinates; the
        // tilt itself does not change it.
        const double r = std::hypot(moon.pointsX[k], moon.pointsY[k], moon.pointsZ[k]);
        ASSERT_NEAR(r, touching, touching * 1e-5) << "point " << k;
    }
}

TEST_F(MoonLayoutTest, SaturnsMoonsStayClearOfTheRingAtEverySize) {
    // The ring's outer edge, 136200 km, at the scale Saturn is drawn with: about 2.26 drawn Saturn
    // radii.
    const double ringOuter = Body(kSaturn).displayRadius * 136200.0 / 60268.0;
    for (uint32_t size = 0; size <= 100; size += 10) {
        settings.moonsizerelative = size;
        // The moons range from nearly round orbits to an eccentricity of 0.75, where the closest
        // approach is only a quarter of the semi-major axis, and include a retrograde one tilted
        // by 3.09 radians.
        GiveMoons(kSaturn, {{198, 185539, 0.0196f, 0.03f, 0.0026f},
                            {2575, 1221870, 0.0288f, 0.006f, 0.0437f},
                            {135, 1481010, 0.123f, 0.01f, 0.0583f},
                            {106, 12960000, 0.156f, 3.09f, 1.507f},
                            {170, 5513818, 0.75f, 0.12f, 0.986f}});
        LayOutMoons(world_.solarSystem, settings);
        for (int m = 0; m < Body(kSaturn).satelliteCount; ++m) {
            const Satellite& moon = Body(kSaturn).satellites[m];
            double nearest = 1e9;
            for (int k = 0; k < kOrbitPointCount; ++k) {
                nearest = std::fmin(nearest, std::hypot(moon.pointsX[k], moon.pointsY[k], moon.pointsZ[k]));
            }
            // The moon's near edge counts, not its centre, so its drawn radius is taken off. The
            // small factor allows for float rounding.
            EXPECT_GE(nearest - moon.displayRadius, ringOuter * (1 - 1e-5))
                << "size " << size << ", moon " << m << " with eccentricity " << moon.eccentricity;
        }
    }
}

// Layout writes semiMajorAxis, so a second pass that scaled from that field instead of the true
// distance would shrink or grow the orbit each time. LayOutOrbits must handle the moons along with
// the planets.
TEST_F(MoonLayoutTest, LayingOutTwiceGivesTheSameResult) {
    settings.moonsizerelative = 37;
    GiveMoons(kEarth, {{1737.4f, 384399, 0.0549f, 0.0898f, 0.0748f}});
    GiveMoons(kSaturn, {{2574.7f, 1221870, 0.0288f, 0.006f, 0.0437f}, {135, 1481010, 0.123f, 0.01f, 0.0583f}});
    LayOutOrbits(world_.solarSystem, settings);
    // Holds copies of the values, because the second layout overwrites the records. One x and one
    // z sample stand for the whole ring.
    struct Snapshot {
        float displayRadius, orbitRadius, semiMajorAxis, x7, z200;
    };
    auto take = [](const Satellite& m) {
        return Snapshot{m.displayRadius, m.orbitRadius, m.semiMajorAxis, m.pointsX[7], m.pointsZ[200]};
    };
    const Snapshot earthMoon = take(Body(kEarth).satellites[0]);
    const Snapshot hyperion = take(Body(kSaturn).satellites[1]);
    LayOutOrbits(world_.solarSystem, settings);
    for (const auto& [before, moon] : {std::make_pair(earthMoon, &Body(kEarth).satellites[0]),
                                       std::make_pair(hyperion, &Body(kSaturn).satellites[1])}) {
        const Snapshot after = take(*moon);
        // Exact equality is intended: the same inputs must give the same floats, with no drift.
        EXPECT_EQ(after.displayRadius, before.displayRadius);
        EXPECT_EQ(after.orbitRadius, before.orbitRadius);
        EXPECT_EQ(after.semiMajorAxis, before.semiMajorAxis);
        EXPECT_EQ(after.x7, before.x7);
        EXPECT_EQ(after.z200, before.z200);
    }
}

TEST_F(MoonLayoutTest, InitialisationReadsEveryBodysMoonsAndListsTheirTextures) {
    // The file goes beside the bmp folder named in the settings, not inside it. SetUp has already
    // initialised without it, so InitSolarSystem has to run again to pick up the moons.
    scratch.Write("solarsys.xml", R"(<SolarSystem>
        <Planet><Name>Earth</Name><Satellites>
          <Satellite><Name>Moon</Name><Texture>moon.bmp</Texture><Radius>1737.4</Radius>
            <Orbit><Period>0.0748</Period><SemiMajorAxis>384399</SemiMajorAxis></Orbit></Satellite>
        </Satellites></Planet>
        <Planet><Name>Mars</Name><Satellites>
          <Satellite><Name>Phobos</Name><Radius>11</Radius>
            <Orbit><Period>0.00087</Period><SemiMajorAxis>9376</SemiMajorAxis></Orbit></Satellite>
          <Satellite><Name>Deimos</Name><Texture>deimos.bmp</Texture><Radius>6.2</Radius>
            <Orbit><Period>0.0035</Period><SemiMajorAxis>23458</SemiMajorAxis></Orbit></Satellite>
        </Satellites></Planet></SolarSystem>)");
    InitSolarSystem(world_, settings);
    EXPECT_EQ(Body(kSun).satelliteCount, 0);
    ASSERT_EQ(Body(kEarth).satelliteCount, 1);
    ASSERT_EQ(Body(4).satelliteCount, 2);
    EXPECT_EQ(Body(4).satellites[1].name, "Deimos");
    EXPECT_GT(Body(4).satellites[1].orbitRadius, 0) << "laid out";
    EXPECT_TRUE(Body(4).satellites[1].pointsX);

    const TextureTable& table = world_.textures.table;
    // Fourteen entries come before the moons, and the three moons follow in body order. Phobos
    // names no texture but still takes entry 15, which puts Deimos at 16.
    ASSERT_EQ(table.fileNames.size(), 17u);
    // The table points into the satellite arrays themselves, so its entries are good only as long
    // as those arrays are.
    EXPECT_EQ(table.records[14], &Body(kEarth).satellites[0]);
    EXPECT_EQ(table.fileNames[14], "moon.bmp");
    EXPECT_EQ(table.fileNames[15], "");
    EXPECT_EQ(table.records[16], &Body(4).satellites[1]);

    // A new initialisation replaces the moons with fresh records.
    Body(kEarth).satellites[0].orbitRadius = -1;
    InitSolarSystem(world_, settings);
    // Still one moon, not two: reading the file again replaces the list instead of appending to
    // it.
    ASSERT_EQ(Body(kEarth).satelliteCount, 1);
    EXPECT_GT(Body(kEarth).satellites[0].orbitRadius, 0);
}

}  // namespace
