// Where the shadows fall for a table of Sun directions: a moon's on its
// planet, the planet's on Saturn's ring plane and on its moons, the ring's on
// Saturn. Planet radius 1 at the origin, the ring in the xz plane.
#include <gtest/gtest.h>

#include <cmath>

#include "render/shadow_geometry.h"

namespace {

constexpr double kPi = 3.14159265358979;

void Unit(double v[3]) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int i = 0; i < 3; ++i) v[i] /= l;
}

TEST(SunInPoleFrame, TurnsTheDirectionToTheSunIntoTheFrame) {
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double position[3] = {3, 0, 4};
    double sun[3];
    SunInPoleFrame(position, identity, sun);
    EXPECT_NEAR(sun[0], -0.6, 1e-12);
    EXPECT_NEAR(sun[2], -0.8, 1e-12);
    // A frame whose x axis is the scene's y: a Sun straight up the scene's y
    // lies along the frame's x.
    const double turned[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double below[3] = {0, -2, 0};
    SunInPoleFrame(below, turned, sun);
    EXPECT_NEAR(sun[0], 1, 1e-12);
    EXPECT_NEAR(sun[1], 0, 1e-12);
    EXPECT_NEAR(sun[2], 0, 1e-12);
}

TEST(MoonShadowCentre, WhereTheLineFromTheSunThroughTheMoonMeetsThePlanet) {
    const double h = std::sqrt(0.5);
    struct Case {
        const char* name;
        double sun[3], moon[3];
        bool falls;
        double centre[3];
    };
    const Case cases[] = {
        {"the Sun overhead the moon", {0, 0, 1}, {0, 0, 3}, true, {0, 0, 1}},
        {"off centre", {0, 0, 1}, {0.5, 0, 3}, true, {0.5, 0, std::sqrt(0.75)}},
        {"the moon above the north pole, Sun above it", {0, 1, 0}, {0, 4, 0}, true, {0, 1, 0}},
        {"along a diagonal", {h, h, 0}, {3 * h, 3 * h, 0}, true, {h, h, 0}},
        {"near the terminator", {1, 0, 0}, {2, 0.9, 0}, true, {std::sqrt(1 - 0.81), 0.9, 0}},
        {"beside the planet, missing it", {1, 0, 0}, {0, 0, 3}, false, {}},
        {"behind the planet", {0, 0, -1}, {0, 0, 3}, false, {}},
    };
    for (const Case& c : cases) {
        double centre[3] = {9, 9, 9};
        ASSERT_EQ(MoonShadowCentre(c.moon, 1, c.sun, centre), c.falls) << c.name;
        if (!c.falls) continue;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(centre[i], c.centre[i], 1e-9) << c.name << ", axis " << i;
        // On the surface and on the line through the moon.
        EXPECT_NEAR(std::sqrt(centre[0] * centre[0] + centre[1] * centre[1] + centre[2] * centre[2]), 1, 1e-9);
        const double moonRadius = 0.1;
        EXPECT_EQ(ShadowDepth(centre, c.moon, moonRadius, c.sun), 1) << c.name;
    }
}

// The planet's shadow on the ring plane at 1.8 radii: across the azimuth of
// the anti-Sun direction while the Sun stands low over the ring, none once
// it is high enough (r sin(elevation) above 1 and the soft edge).
TEST(ShadowDepth, ThePlanetsShadowOnTheRingLiesOppositeTheSun) {
    struct Case {
        double elevationDeg, azimuthDeg;
        bool shadowed;
    };
    const Case cases[] = {{0, 0, true}, {20, 0, true}, {20, 135, true}, {30, 250, true},
                          {31, 90, true}, {37, 90, false}, {60, 0, false}, {90, 0, false}};
    const double origin[3] = {0, 0, 0}, r = 1.8;
    for (const Case& c : cases) {
        const double e = c.elevationDeg * kPi / 180, a = c.azimuthDeg * kPi / 180;
        const double sun[3] = {std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
        double weighted = 0, total = 0, deepest = 0;
        for (int i = 0; i < 3600; ++i) {
            const double phi = 2 * kPi * i / 3600;
            const double p[3] = {r * std::cos(phi), 0, r * std::sin(phi)};
            const double depth = ShadowDepth(p, origin, 1, sun);
            // Azimuth measured from the anti-Sun direction, -pi..pi.
            const double from = std::remainder(phi - (a + kPi), 2 * kPi);
            weighted += depth * from;
            total += depth;
            deepest = std::max(deepest, depth);
        }
        EXPECT_EQ(deepest == 1, c.shadowed) << c.elevationDeg << "° up, " << c.azimuthDeg << "°";
        if (c.shadowed) {
            EXPECT_NEAR(weighted / total, 0, 1e-6) << "centred opposite the Sun";
        } else {
            EXPECT_EQ(total, 0);
        }
    }
}

TEST(MoonSunlight, EclipsedInThePlanetsShadow) {
    const double sun[3] = {1, 0, 0};
    struct Case {
        double moon[3];
        double sunlight;
    };
    const Case cases[] = {
        {{-5, 0, 0}, 0},    // on the shadow's axis
        {{-5, 0, 1.5}, 1},  // clear of it
        {{-5, 0, 1.0}, 0.5},  // half in, the moon's centre on the shadow's edge
        {{-5, 0.9, 0}, 0.25},
        {{5, 0, 0}, 1},     // between the planet and the Sun
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MoonSunlight(c.moon, 0.2, 1, sun), c.sunlight, 1e-9) << c.moon[0] << " " << c.moon[1] << " " << c.moon[2];
    }
}

// The ring's shadow on Saturn: from a point of the sunlit southern
// hemisphere the ray to a Sun 30° above the ring plane crosses the B ring;
// from the northern hemisphere it never comes down to the plane.
TEST(RingCrossingRadius, TheRayToTheSunThroughTheRingPlane) {
    double sun[3] = {0, 0.5, std::sqrt(0.75)};
    const double south[3] = {0, -0.5, std::sqrt(0.75)};
    const double north[3] = {0, 0.5, std::sqrt(0.75)};
    const double equator[3] = {0, 0, 1};
    EXPECT_NEAR(RingCrossingRadius(south, sun), std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(SaturnRingOpacity(std::sqrt(3.0)), 0.85, 1e-12) << "the B ring";
    EXPECT_EQ(RingCrossingRadius(north, sun), -1);
    EXPECT_EQ(RingCrossingRadius(equator, sun), -1);
    double inPlane[3] = {1, 0, 0};
    Unit(inPlane);
    EXPECT_EQ(RingCrossingRadius(south, inPlane), -1) << "a Sun in the ring plane";
}

// The planes that project the ring onto Saturn give, at each sunlit point of
// the shadowed hemisphere, map coordinates whose distance from the map's
// centre is the crossing radius: a table of Sun directions and points.
TEST(RingCrossingPlanes, GiveTheCrossingAsMapCoordinates) {
    struct Case {
        double sun[3];
        double point[3];
    };
    const Case cases[] = {
        {{0, 0.5, 0.866}, {0, -0.5, 0.866}},   // the Sun 30 degrees up, the point below it
        {{0.3, -0.2, 0.9}, {0.2, 0.6, 0.77}},  // the Sun south of the ring, low
        {{-0.7, 0.1, 0.7}, {-0.6, -0.3, 0.74}},  // side lit, nearly edge on
        {{0, 1, 0}, {0.3, -0.95, 0.1}},        // overhead: the ring straight below
    };
    const double half = 2.3;
    for (const Case& c : cases) {
        double sun[3] = {c.sun[0], c.sun[1], c.sun[2]}, point[3] = {c.point[0], c.point[1], c.point[2]};
        Unit(sun);
        Unit(point);
        double s[4], t[4];
        ASSERT_TRUE(RingCrossingPlanes(sun, half, s, t));
        const double u = s[0] * point[0] + s[1] * point[1] + s[2] * point[2] + s[3];
        const double v = t[0] * point[0] + t[1] * point[1] + t[2] * point[2] + t[3];
        const double radius = 2 * half * std::hypot(u - 0.5, v - 0.5);
        EXPECT_NEAR(radius, RingCrossingRadius(point, sun), 1e-9) << sun[0] << " " << sun[1] << " " << sun[2];
    }
    double s[4], t[4];
    const double inPlane[3] = {1, 0, 0};
    EXPECT_FALSE(RingCrossingPlanes(inPlane, half, s, t));
}

// A moon's shadow mapped across its axis: a table of Sun directions, moons
// and points on the planet, where the map's profile at the point's
// coordinates must give ShadowDepth there (inside, on the soft edge, outside).
TEST(ShadowAxisPlanes, TheMapAcrossTheAxisGivesTheShadowsDepth) {
    struct Case {
        double sun[3];
        double moon[3];
        double point[3];
    };
    const double moonRadius = 0.2, half = 1.2 * moonRadius;
    const Case cases[] = {
        {{1, 0, 0}, {3, 0, 0}, {1, 0, 0}},          // the shadow's centre
        {{1, 0, 0}, {3, 0.1, 0}, {0.99, 0, 0.14}},  // inside, off centre
        {{0.6, 0.2, 0.77}, {2, 1, 2.5}, {0.5, 0.4, 0.77}},
        {{0, 1, 0}, {0.1, 4, 0}, {0.3, 0.95, 0.1}},  // the Sun straight above the frame's plane
        {{1, 0, 0}, {3, 0.2, 0}, {0.98, 0, 0}},     // on the soft edge
        {{1, 0, 0}, {3, 0.5, 0}, {0.87, 0, 0}},     // outside
    };
    for (const Case& c : cases) {
        double sun[3] = {c.sun[0], c.sun[1], c.sun[2]};
        Unit(sun);
        double s[4], t[4];
        ShadowAxisPlanes(c.moon, sun, half, s, t);
        const double* p = c.point;
        const double u = s[0] * p[0] + s[1] * p[1] + s[2] * p[2] + s[3];
        const double v = t[0] * p[0] + t[1] * p[1] + t[2] * p[2] + t[3];
        const double fromAxis = 2 * half * std::hypot(u - 0.5, v - 0.5);
        EXPECT_NEAR(ShadowDepthAcross(fromAxis / moonRadius), ShadowDepth(p, c.moon, moonRadius, sun), 1e-9)
            << p[0] << " " << p[1] << " " << p[2];
    }
}

TEST(SaturnRingOpacity, BRingCassiniDivisionARing) {
    const double kmPerRadius = 60268;
    EXPECT_EQ(SaturnRingOpacity(80000 / kmPerRadius), 0) << "inside the drawn ring";
    EXPECT_GT(SaturnRingOpacity(100000 / kmPerRadius), SaturnRingOpacity(128000 / kmPerRadius));
    EXPECT_LT(SaturnRingOpacity(120000 / kmPerRadius), 0.2) << "the Cassini division";
    EXPECT_EQ(SaturnRingOpacity(140000 / kmPerRadius), 0) << "outside";
}

}  // namespace
