// Real-time mode against a published ephemeris (tests/orbit/sky_reference.txt,
// written by tools/build-sky-reference): planets where they are drawn, the Moon,
// Saturn's ring opening, and the poles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "orbit/body_table.h"
#include "orbit/ephemeris.h"
#include "orbit/orbit_fixture.h"
#include "orbit/orbit_layout.h"
#include "orbit/poles.h"
#include "orbit/real_sky.h"
#include "orbit/sky_reference.h"
#include "orbit/units.h"

namespace {

constexpr double kDegrees = 57.29577951308232;

// Difference of two longitudes, -180 to 180.
double LongitudeError(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

EclipticPlace SceneToEcliptic(const double scene[3]) {
    const double ecliptic[3] = {scene[0], -scene[2], scene[1]};
    return ToEclipticPlace(ecliptic);
}

EclipticPlace DrawnPlace(const Planet& body) {
    const double scene[3] = {body.posX, body.posY, body.posZ};
    return SceneToEcliptic(scene);
}

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Unit scene vector of equatorial J2000 right ascension and declination
// (degrees), by the published formula for the ecliptic place.
void EquatorialToScene(double alpha, double delta, double scene[3]) {
    const double e = 23.4392911 / kDegrees, a = alpha / kDegrees, d = delta / kDegrees;
    const double beta = std::asin(std::sin(d) * std::cos(e) - std::cos(d) * std::sin(e) * std::sin(a));
    const double lambda = std::atan2(std::sin(a) * std::cos(e) + std::tan(d) * std::sin(e), std::cos(a));
    scene[0] = std::cos(beta) * std::cos(lambda);
    scene[1] = std::sin(beta);
    scene[2] = -std::cos(beta) * std::sin(lambda);
}

double AngleDegrees(const double a[3], const double b[3]) {
    const double c = Dot(a, b) / std::sqrt(Dot(a, a) * Dot(b, b));
    return std::acos(c > 1 ? 1 : c) * kDegrees;
}

class RealSkyTest : public LoadedSolarSystemTest {
protected:
    void SetUp() override {
        SolarSystemTest::SetUp();
        UseTextureFolder(SourceFile("data/bmp"));
        settings.realtime = 1;
        settings.eccentricity = 0;
        settings.distortorbits = 0;
        InitSolarSystem(world_, settings);
    }
    void Relayout(uint32_t eccentricity, uint32_t distortorbits) {
        settings.eccentricity = eccentricity;
        settings.distortorbits = distortorbits;
        InitSolarSystem(world_, settings);
    }
    Planet* EarthsMoon() {
        Planet& earth = Body(kEarth);
        for (int m = 0; m < earth.satelliteCount; ++m) {
            if (earth.satellites[m].name == "Moon") return &earth.satellites[m];
        }
        return nullptr;
    }

    const SkyReference reference = LoadSkyReference();
};

TEST_F(RealSkyTest, ReferenceTableIsThere) {
    EXPECT_GT(reference.planets.size(), 800u);
    EXPECT_GT(reference.moons.size(), 30u);
    EXPECT_GT(reference.rings.size(), 40u);
}

// Longitude and latitude of the drawn place, eccentricity 0 and distortorbits 0.
TEST_F(RealSkyTest, PlanetsAreDrawnInTheirPublishedDirections) {
    // Mercury to Pluto. The library's own published error over 1800-2050 is up to
    // 78, 87 and 86 arcseconds for Jupiter, Saturn and Uranus: those get 0.025 degrees.
    struct Span {
        const char* set;
        double tolerance[kBodyCount];
    };
    const Span spans[] = {
        {"recent", {0, 0.02, 0.02, 0.02, 0.02, 0.025, 0.025, 0.025, 0.02, 0.05}},
        {"long", {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
    };
    for (const Span& span : spans) {
        std::map<int, double> worstLongitude, worstLatitude;
        for (const ReferencePlanet& row : reference.planets) {
            if (row.set != span.set) continue;
            UpdatePlanetPositions(world_.solarSystem, true, OrbitClockAt(row.julianDate));
            const EclipticPlace drawn = DrawnPlace(Body(row.body));
            const double dLon = std::fabs(LongitudeError(drawn.longitude, row.longitude));
            const double dLat = std::fabs(drawn.latitude - row.latitude);
            const double tolerance = span.tolerance[row.body];
            EXPECT_LE(dLon, tolerance) << span.set << " " << Body(row.body).name << " JD " << row.julianDate;
            EXPECT_LE(dLat, tolerance) << span.set << " " << Body(row.body).name << " JD " << row.julianDate;
            worstLongitude[row.body] = std::max(worstLongitude[row.body], dLon);
            worstLatitude[row.body] = std::max(worstLatitude[row.body], dLat);
        }
        for (const auto& [body, error] : worstLongitude) {
            std::printf("%s %-8s max error: longitude %.4f deg, latitude %.4f deg\n", span.set,
                        Body(body).name.c_str(), error, worstLatitude[body]);
        }
    }
}

// Each setting of eccentricity and distortorbits: the true direction, and the
// place on the drawn ring (the chord between the two ring points the trail starts from).
TEST_F(RealSkyTest, EverySettingKeepsTheTrueDirectionOnTheDrawnOrbit) {
    for (uint32_t eccentricity : {0u, 20u, 100u}) {
        for (uint32_t distortorbits : {0u, 50u, 100u}) {
            Relayout(eccentricity, distortorbits);
            double worstDirection = 0, worstOffRing = 0;
            for (size_t r = 0; r < reference.planets.size(); r += 5) {
                const ReferencePlanet& row = reference.planets[r];
                if (row.set != "recent") continue;
                UpdatePlanetPositions(world_.solarSystem, true, OrbitClockAt(row.julianDate));
                const Planet& body = Body(row.body);
                const EclipticPlace drawn = DrawnPlace(body);
                const double tolerance = (row.body == kPluto ? 0.05 : 0.025) + 0.03;
                const std::string where = body.name + " eccentricity " + std::to_string(eccentricity) +
                                          " distortorbits " + std::to_string(distortorbits);
                EXPECT_LE(std::fabs(LongitudeError(drawn.longitude, row.longitude)), tolerance) << where;
                EXPECT_LE(std::fabs(drawn.latitude - row.latitude), tolerance) << where;

                // Distance from the chord, as an angle seen from the Sun.
                const int i = body.pointIndex, j = body.nextPointIndex;
                const double a[3] = {body.pointsX[i], body.pointsY[i], body.pointsZ[i]};
                const double ab[3] = {body.pointsX[j] - a[0], body.pointsY[j] - a[1], body.pointsZ[j] - a[2]};
                const double ap[3] = {body.posX - a[0], body.posY - a[1], body.posZ - a[2]};
                double s = Dot(ap, ab) / Dot(ab, ab);
                s = s < 0 ? 0 : (s > 1 ? 1 : s);
                const double off[3] = {ap[0] - s * ab[0], ap[1] - s * ab[1], ap[2] - s * ab[2]};
                const double position[3] = {body.posX, body.posY, body.posZ};
                const double offRing = std::sqrt(Dot(off, off) / Dot(position, position)) * kDegrees;
                EXPECT_LE(offRing, 0.1) << where;
                worstOffRing = std::max(worstOffRing, offRing);
                worstDirection = std::max({worstDirection, std::fabs(LongitudeError(drawn.longitude, row.longitude)),
                                           std::fabs(drawn.latitude - row.latitude)});
            }
            std::printf("eccentricity %3u distortorbits %3u: direction within %.4f deg, off the ring %.4f deg\n",
                        eccentricity, distortorbits, worstDirection, worstOffRing);
        }
    }
}

TEST_F(RealSkyTest, MoonIsDrawnInItsPublishedDirection) {
    Planet* moon = EarthsMoon();
    ASSERT_NE(moon, nullptr);
    double worst = 0;
    for (const ReferenceMoon& row : reference.moons) {
        const double clock = OrbitClockAt(row.julianDate);
        ASSERT_TRUE(PlaceTrueMoon(kEarth, *moon, clock));
        // Out of Earth's tilted frame into the scene.
        double frame[16];
        PoleFrame(kEarth, CenturiesFromJ2000(clock), frame);
        const double local[3] = {moon->posX, moon->posY, moon->posZ};
        double scene[3];
        for (int k = 0; k < 3; ++k) scene[k] = frame[k] * local[0] + frame[4 + k] * local[1] + frame[8 + k] * local[2];
        const EclipticPlace drawn = SceneToEcliptic(scene);
        const double dLon = std::fabs(LongitudeError(drawn.longitude, row.longitude));
        const double dLat = std::fabs(drawn.latitude - row.latitude);
        EXPECT_LE(dLon, 0.1) << "JD " << row.julianDate;
        EXPECT_LE(dLat, 0.1) << "JD " << row.julianDate;
        worst = std::max(worst, std::max(dLon, dLat));
        // Its drawn distance stays the schematic orbit radius, and its trail starts at it.
        EXPECT_NEAR(std::sqrt(Dot(local, local)), moon->orbitRadius, 1e-5);
        EXPECT_EQ(moon->pointIndex, 0);
    }
    std::printf("Moon max error: %.4f deg\n", worst);
}

TEST_F(RealSkyTest, OtherMoonsKeepTheirSampledOrbits) {
    Planet& jupiter = Body(kJupiter);
    ASSERT_GT(jupiter.satelliteCount, 0);
    EXPECT_FALSE(PlaceTrueMoon(kJupiter, jupiter.satellites[0], 30.0));
}

// The drawn ring plane seen from Earth's true place, against the published
// tilt. (From the drawn Earth the opening is off by up to 1.1 degrees more:
// the layout moves Earth out to 1.4 units against Saturn's 9.5, which
// exaggerates the parallax; that is the layout's, not the ring's.)
TEST_F(RealSkyTest, SaturnsRingOpensAsPublished) {
    const auto vector = [](int body, TerrestrialTime tt, double out[3]) {
        EclipticPlace place;
        ASSERT_TRUE(HeliocentricPlace(body, tt, place));
        const double lon = place.longitude / kDegrees, lat = place.latitude / kDegrees;
        out[0] = place.distance * std::cos(lat) * std::cos(lon);  // scene coordinates
        out[1] = place.distance * std::sin(lat);
        out[2] = -place.distance * std::cos(lat) * std::sin(lon);
    };
    double worst = 0;
    for (const ReferenceRing& row : reference.rings) {
        const TerrestrialTime tt = TerrestrialTimeFromUtc(row.julianDate);
        double earth[3] = {}, saturn[3] = {};
        vector(kEarth, tt, earth);
        vector(kSaturn, tt, saturn);
        const double towardsEarth[3] = {earth[0] - saturn[0], earth[1] - saturn[1], earth[2] - saturn[2]};
        // The ring's normal is the pole frame's y axis, as the renderer draws it.
        double m[16];
        PoleFrame(kSaturn, CenturiesFromJ2000(OrbitClockAt(row.julianDate)), m);
        const double normal[3] = {m[4], m[5], m[6]};
        const double opening =
            std::asin(Dot(normal, towardsEarth) / std::sqrt(Dot(towardsEarth, towardsEarth))) * kDegrees;
        EXPECT_NEAR(opening, row.opening, 1.0) << "JD " << row.julianDate;
        worst = std::max(worst, std::fabs(opening - row.opening));
    }
    std::printf("Saturn ring opening max error: %.3f deg\n", worst);
}

// The published pole directions at J2000, through the published ecliptic formula.
TEST(PolesTest, PolesPointToThePublishedDirections) {
    struct Pole {
        int body;
        double alpha, delta;
    };
    const Pole poles[] = {{kSun, 286.13, 63.87},       {kMercury, 281.01, 61.45},    {2, 272.76, 67.16},
                          {kEarth, 0.0, 90.0},         {4, 317.68143, 52.88650},     {kJupiter, 268.05, 64.49},
                          {kSaturn, 40.589, 83.537},   {kUranus, 257.311, -15.175},  {kPluto, 132.993, -6.163},
                          {kNeptune, 299.36 + 0.70 * std::sin(357.85 / kDegrees),
                           43.46 - 0.51 * std::cos(357.85 / kDegrees)}};
    for (const Pole& p : poles) {
        double expected[3], got[3];
        EquatorialToScene(p.alpha, p.delta, expected);
        ScenePole(p.body, 0, got);
        EXPECT_LT(AngleDegrees(expected, got), 0.001) << "body " << p.body;
        // The drawing frame turns the body's y axis onto that pole and stays a rotation.
        double m[16];
        PoleFrame(p.body, 0, m);
        const double yImage[3] = {m[4], m[5], m[6]};
        EXPECT_LT(AngleDegrees(yImage, got), 0.001) << "body " << p.body;
        const double xImage[3] = {m[0], m[1], m[2]}, zImage[3] = {m[8], m[9], m[10]};
        EXPECT_NEAR(Dot(xImage, xImage), 1, 1e-12);
        EXPECT_NEAR(Dot(xImage, yImage), 0, 1e-12);
        EXPECT_NEAR(Dot(xImage, zImage), 0, 1e-12);
        const double cross[3] = {xImage[1] * yImage[2] - xImage[2] * yImage[1],
                                 xImage[2] * yImage[0] - xImage[0] * yImage[2],
                                 xImage[0] * yImage[1] - xImage[1] * yImage[0]};
        EXPECT_LT(AngleDegrees(cross, zImage), 1e-6) << "right-handed, body " << p.body;
    }
}

// Earth's drawn axis against the star field, whose equator leans by Earth's
// display tilt about the equinox direction x; Polaris through the same turn.
TEST(PolesTest, EarthsAxisMeetsTheStarFieldsCelestialPole) {
    World world_;
    Settings settings = DefaultSettings();
    InitSolarSystem(world_, settings);
    const double tilt = world_.solarSystem.bodies[kEarth].tilt / kDegrees;
    const double skyPole[3] = {0, std::cos(tilt), -std::sin(tilt)};
    const double polarisDeclination = 89.2641 / kDegrees, polarisRightAscension = 37.9546 / kDegrees;
    // In the star field's own frame (x the equinox, y its pole, z = -equatorial Y), then leant.
    const double starFrame[3] = {std::cos(polarisDeclination) * std::cos(polarisRightAscension),
                                 std::sin(polarisDeclination),
                                 -std::cos(polarisDeclination) * std::sin(polarisRightAscension)};
    const double polaris[3] = {starFrame[0], std::cos(tilt) * starFrame[1] + std::sin(tilt) * starFrame[2],
                               -std::sin(tilt) * starFrame[1] + std::cos(tilt) * starFrame[2]};
    for (double orbitClock : {0.0, 29.3, 60.0}) {  // 1997 to 2057
        double axis[3];
        ScenePole(kEarth, CenturiesFromJ2000(orbitClock), axis);
        EXPECT_LT(AngleDegrees(axis, skyPole), 0.5) << orbitClock;
        EXPECT_LT(AngleDegrees(axis, polaris), 1.0) << orbitClock;
    }
}

}  // namespace
