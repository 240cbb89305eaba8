// Which bodies have a limb glow, and how the Sun lights it around the limb.
#include <gtest/gtest.h>

#include "orbit/body_table.h"
#include "render/atmosphere.h"

namespace {

// Thickness above zero is what counts as having a glow, so a body without one must report exactly
// zero or less.
TEST(AtmosphereOf, OnlyTheBodiesWithAnAtmosphereGlow) {
    // Indexed by body number, so it needs an entry for each index below kBodyCount; 0, 1 and 9 are
    // the ones without a glow.
    const bool glows[] = {false, false, true, true, true, true, true, true, true, false};
    for (int body = 0; body < kBodyCount; ++body) {
        EXPECT_EQ(AtmosphereOf(body).thickness > 0, glows[body]) << "body " << body;
    }
    const AtmosphereLook earth = AtmosphereOf(kEarth);
    EXPECT_GT(earth.blue, earth.red) << "the Earth's sky is blue";
}

TEST(MoonAtmosphereOf, OnlyTitanGlowsInOrange) {
    // "Titania" begins with "Titan" and "titan" differs only in case, so a prefix match or a
    // case-blind one would fail here.
    for (const char* name : {"Moon", "Io", "Titania", "Triton", "titan", ""}) {
        EXPECT_EQ(MoonAtmosphereOf(name).thickness, 0) << name;
    }
    const AtmosphereLook titan = MoonAtmosphereOf("Titan");
    EXPECT_GT(titan.thickness, 0);
    EXPECT_GT(titan.red, titan.blue) << "Titan's haze is orange";
}

TEST(LimbBrightness, BrightTowardsTheSunFaintOnTheNightSide) {
    const double sunRight[3] = {1, 0, 0};
    const double sunBehind[3] = {0, 0, -1};
    const double sunBehindEye[3] = {0, 0, 1};
    struct Case {
        double x, y;
        const double* sun;
        float low, high;
    };
    // The limb points have unit length (0.36 + 0.64 = 1). Their dot products with sunRight are 1,
    // -1 and 0; a Sun straight along z also gives 0, hence the same 0.3 to 0.35 range.
    const Case cases[] = {
        {1, 0, sunRight, 0.99f, 1.0f},     // the lit limb
        {-1, 0, sunRight, 0.07f, 0.09f},   // the night limb
        {0, 1, sunRight, 0.3f, 0.35f},     // the terminator's ends
        {0.6, 0.8, sunBehind, 0.3f, 0.35f},  // backlit: even all round
        {-0.6, -0.8, sunBehind, 0.3f, 0.35f},
        {0.6, -0.8, sunBehindEye, 0.3f, 0.35f},
        {0, 0, sunRight, 0, 0},            // no direction, no glow
    };
    for (const Case& c : cases) {
        const float b = LimbBrightness(c.x, c.y, c.sun);
        // Both bounds are inclusive, so the last case, 0 to 0, demands exactly zero.
        EXPECT_GE(b, c.low) << c.x << ", " << c.y;
        EXPECT_LE(b, c.high) << c.x << ", " << c.y;
    }
}

}  // namespace
