#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bodies/sky_glow.h"
#include "bodies/stars.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180;

struct Direction {
    double x, y, z;
};

// Stored colours of a star bright enough to count (magnitude about 2.4) and
// of one too faint for the glow (about 11.9).
constexpr uint8_t kCounted = 150;
constexpr uint8_t kTooFaint = 40;

Star StarAt(const Direction& d, uint8_t grey) {
    Star star;
    star.direction[0] = static_cast<float>(d.x);
    star.direction[1] = static_cast<float>(d.y);
    star.direction[2] = static_cast<float>(d.z);
    star.color[0] = star.color[1] = star.color[2] = grey;
    return star;
}

// A repeatable generator of directions.
class Sky {
public:
    double Share() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    Direction Anywhere() {
        const double z = 2 * Share() - 1, phi = 2 * kPi * Share(), r = std::sqrt(1 - z * z);
        return {r * std::cos(phi), r * std::sin(phi), z};
    }
    // Within `halfWidth` degrees of the great circle around the z axis.
    Direction InBand(double halfWidth) {
        const double z = std::sin((2 * Share() - 1) * halfWidth * kRadiansPerDegree), phi = 2 * kPi * Share();
        const double r = std::sqrt(1 - z * z);
        return {r * std::cos(phi), r * std::sin(phi), z};
    }

private:
    uint64_t state_ = 12345;
};

// The glow's colour (brightest channel) at the mesh vertex nearest to d.
double GlowAt(const SkyGlow& glow, const Direction& d) {
    size_t best = 0;
    double bestDot = -2;
    for (size_t i = 0; i < glow.vertices.size() / 3; ++i) {
        const double dot = glow.vertices[3 * i] * d.x + glow.vertices[3 * i + 1] * d.y + glow.vertices[3 * i + 2] * d.z;
        if (dot > bestDot) {
            bestDot = dot;
            best = i;
        }
    }
    return std::max({glow.colors[3 * best], glow.colors[3 * best + 1], glow.colors[3 * best + 2]});
}

// The first records stand for the sphere-drawn stars, which the glow leaves out.
std::vector<Star> SphereStars() { return std::vector<Star>(kSphereStarCount, StarAt({0, 0, 1}, 255)); }

TEST(SkyGlow, BandOfDenserSkyGlowsAndItsPoleStaysDark) {
    Sky sky;
    std::vector<Star> stars = SphereStars();
    for (int i = 0; i < 40000; ++i) stars.push_back(StarAt(sky.Anywhere(), kCounted));
    for (int i = 0; i < 20000; ++i) stars.push_back(StarAt(sky.InBand(6), kCounted));
    // A dense clump of stars too faint to count, at the band's pole.
    for (int i = 0; i < 20000; ++i) stars.push_back(StarAt({0.02 * sky.Share(), 0.02 * sky.Share(), 1}, kTooFaint));

    const SkyGlow glow = BuildSkyGlow(stars.data(), static_cast<int32_t>(stars.size()));
    EXPECT_EQ(glow.firstStar, kSphereStarCount);
    EXPECT_EQ(glow.endStar, kSphereStarCount + 60000);
    for (double along = 0; along < 360; along += 45) {
        const Direction onBand{std::cos(along * kRadiansPerDegree), std::sin(along * kRadiansPerDegree), 0};
        EXPECT_GT(GlowAt(glow, onBand), 0.7 * kSkyGlowPeak) << along;
    }
    EXPECT_LT(GlowAt(glow, {0, 0, 1}), 0.05 * kSkyGlowPeak);
    EXPECT_LT(GlowAt(glow, {0, 0, -1}), 0.05 * kSkyGlowPeak);
    for (float c : glow.colors) {
        EXPECT_GE(c, 0.0f);
        EXPECT_LE(c, kSkyGlowPeak);
    }
    // Only triangles that glow are kept, and each names real vertices.
    EXPECT_FALSE(glow.triangles.empty());
    EXPECT_LT(glow.triangles.size() / 3, 20u * 256u);
    EXPECT_EQ(glow.triangles.size() % 3, 0u);
    for (uint32_t v : glow.triangles) EXPECT_LT(v, glow.vertices.size() / 3);
}

TEST(SkyGlow, EvenSkyShowsNoBlotches) {
    // Chance clumps of an even sky must not be stretched into the glow of a band.
    Sky sky;
    std::vector<Star> stars = SphereStars();
    for (int i = 0; i < 60000; ++i) stars.push_back(StarAt(sky.Anywhere(), kCounted));
    const SkyGlow glow = BuildSkyGlow(stars.data(), static_cast<int32_t>(stars.size()));
    EXPECT_LT(*std::max_element(glow.colors.begin(), glow.colors.end()), 0.5 * kSkyGlowPeak);
}

TEST(SkyGlow, CataloguesWithoutFaintStarsGetNoGlow) {
    Sky sky;
    std::vector<Star> few = SphereStars();
    few.resize(400);
    std::vector<Star> allTooFaint = SphereStars();
    for (int i = 0; i < 5000; ++i) allTooFaint.push_back(StarAt(sky.Anywhere(), kTooFaint));
    std::vector<Star> broken = SphereStars();
    for (int i = 0; i < 5000; ++i) broken.push_back(StarAt({NAN, 0, INFINITY}, kCounted));
    struct Case {
        const char* name;
        const Star* stars;
        int32_t count;
    };
    const Case cases[] = {
        {"none", nullptr, 0},
        {"negative count", few.data(), -3},
        {"only sphere stars", few.data(), static_cast<int32_t>(few.size())},
        {"only too faint", allTooFaint.data(), static_cast<int32_t>(allTooFaint.size())},
        {"directions not finite", broken.data(), static_cast<int32_t>(broken.size())},
    };
    for (const Case& c : cases) {
        const SkyGlow glow = BuildSkyGlow(c.stars, c.count);
        EXPECT_TRUE(glow.triangles.empty()) << c.name;
        EXPECT_EQ(glow.colors.size(), glow.vertices.size()) << c.name;
        for (float v : glow.colors) EXPECT_EQ(v, 0.0f) << c.name;
        for (int32_t shown : {0, 1000, 100000}) EXPECT_EQ(SkyGlowStrength(glow, shown), 0.0f) << c.name;
    }
}

TEST(SkyGlow, StrengthFollowsTheShareOfItsStarsDrawn) {
    SkyGlow glow;
    glow.firstStar = 1000;
    glow.endStar = 81000;
    struct Case {
        int32_t shown;
        float strength;
    };
    const Case cases[] = {{0, 0}, {900, 0}, {1000, 0}, {41000, 0.5f}, {81000, 1}, {118216, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SkyGlowStrength(glow, c.shown), c.strength) << c.shown;
}

// Galactic longitude and latitude (degrees) as a direction in the star frame,
// where y is the celestial pole and the first sky angle is the right
// ascension plus 90 degrees.
Direction Galactic(double l, double b) {
    const double poleRa = 192.85948 * kRadiansPerDegree, poleDec = 27.12825 * kRadiansPerDegree;
    const double celestialPoleL = 122.93192 * kRadiansPerDegree;
    l *= kRadiansPerDegree;
    b *= kRadiansPerDegree;
    const double dec = std::asin(std::sin(b) * std::sin(poleDec) +
                                 std::cos(b) * std::cos(poleDec) * std::cos(celestialPoleL - l));
    const double ra = poleRa + std::atan2(std::cos(b) * std::sin(celestialPoleL - l),
                                          std::sin(b) * std::cos(poleDec) -
                                              std::cos(b) * std::sin(poleDec) * std::cos(celestialPoleL - l));
    const double angle = ra + kPi / 2;
    return {std::cos(dec) * std::sin(angle), std::sin(dec), std::cos(dec) * std::cos(angle)};
}

TEST(SkyGlow, ShippedCatalogueShowsTheMilkyWay) {
    CatalogueHeader header;
    StarCatalogue* catalogue = LoadStarsFrom(std::string(ORVANE_SOURCE_DIR) + "/data/star.dat", header);
    ASSERT_NE(catalogue, nullptr);
    const SkyGlow glow = BuildSkyGlow(catalogue->stars.data(), static_cast<int32_t>(catalogue->stars.size()));
    delete catalogue;

    // From Cygnus through Sagittarius, Scorpius and Carina to Cassiopeia the
    // sky glows (galactic longitude and latitude).
    struct Place {
        const char* name;
        double l, b;
    };
    const Place band[] = {{"Cygnus", 80, 0},  {"Sagittarius", 5, -5}, {"Scorpius", 350, 0},
                          {"Carina", 287, -1}, {"Cassiopeia", 120, 0}};
    for (const Place& p : band) EXPECT_GT(GlowAt(glow, Galactic(p.l, p.b)), 0.2 * kSkyGlowPeak) << p.name;
    // The galactic poles are dark.
    EXPECT_EQ(GlowAt(glow, Galactic(0, 90)), 0.0);
    EXPECT_EQ(GlowAt(glow, Galactic(0, -90)), 0.0);
    // The band's light covers a ring of sky, not scattered patches: most of
    // the sky within 10 degrees of the plane glows, little beyond 40.
    int nearLit = 0, near = 0, farLit = 0, far = 0;
    for (double l = 0; l < 360; l += 5) {
        for (double b = -85; b <= 85; b += 5) {
            const bool lit = GlowAt(glow, Galactic(l, b)) > 0.1 * kSkyGlowPeak;
            if (std::fabs(b) <= 10) {
                ++near;
                nearLit += lit;
            } else if (std::fabs(b) >= 40) {
                ++far;
                farLit += lit;
            }
        }
    }
    EXPECT_GT(nearLit, near * 7 / 10);
    EXPECT_LT(farLit, far / 10);
}

}  // namespace
