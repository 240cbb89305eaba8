#include <gtest/gtest.h>

#include <cmath>

#include "bodies/star_brightness.h"

namespace {

// The colour the catalogue builder stores for a star of magnitude m and a
// (relative) hue whose brightest channel is 1.
void StoredColour(double m, const double hue[3], uint8_t out[3]) {
    const double k = std::min(1.0, std::pow(10.0, -0.06 * (m + 1.44)));
    for (int i = 0; i < 3; ++i) out[i] = static_cast<uint8_t>(std::max(1.0, std::round(255 * hue[i] * k)));
}

TEST(StarBrightness, MagnitudeComesBackFromTheStoredColour) {
    const double white[3] = {1, 1, 1};
    const double red[3] = {1, 0.6, 0.3};
    for (double m : {-1.44, 0.03, 4.5, 6.0, 9.0, 12.0}) {
        uint8_t c[3];
        StoredColour(m, white, c);
        EXPECT_NEAR(StarMagnitude(c), m, 0.2) << m;
        StoredColour(m, red, c);
        EXPECT_NEAR(StarMagnitude(c), m, 0.2) << m;
    }
    const uint8_t black[3] = {0, 0, 0};
    EXPECT_TRUE(std::isfinite(StarMagnitude(black)));
}

// The light a point puts on a 768-pixel viewport: its brightest channel over
// the pixels it covers (a round point its disc, a single pixel one).
double PointLight(const StarPointLook& look) {
    const double diameter = StarPointDiameter(look.sizeClass, 768);
    const double area = diameter > 1 ? 3.14159265 * diameter * diameter / 4 : 1;
    return std::max({look.color[0], look.color[1], look.color[2]}) * area;
}

TEST(StarBrightness, FainterStarsGiveLessLightAndAreNoLargerWithTheirHueKept) {
    const double hue[3] = {1, 0.8, 0.6};
    double lastLight = 1e9;
    int lastSize = kStarPointSizes - 1;
    for (double m = 4.5; m <= 14; m += 0.25) {
        uint8_t c[3];
        StoredColour(m, hue, c);
        const StarPointLook look = PointLookFor(c);
        EXPECT_LE(PointLight(look), lastLight) << m;
        EXPECT_LE(look.sizeClass, lastSize) << m;
        EXPECT_GE(std::max({look.color[0], look.color[1], look.color[2]}), 15) << m;  // a pixel still shows
        EXPECT_EQ(look.color[3], 255);
        // The hue survives: channels keep their order.
        EXPECT_GE(look.color[0], look.color[1]);
        EXPECT_GE(look.color[1], look.color[2]);
        lastLight = PointLight(look);
        lastSize = look.sizeClass;
    }
    // Where the sphere stars end the points keep the stored brightness; a
    // 6th-magnitude star is visibly brighter than the faintest ones.
    uint8_t boundary[3], sixth[3], faint[3];
    StoredColour(4.5, hue, boundary);
    StoredColour(6.0, hue, sixth);
    StoredColour(11.0, hue, faint);
    EXPECT_NEAR(PointLookFor(boundary).color[0], boundary[0], 1);
    EXPECT_GT(PointLookFor(sixth).color[0], 2 * PointLookFor(faint).color[0]);
    EXPECT_GT(PointLookFor(sixth).sizeClass, PointLookFor(faint).sizeClass);
}

// Only the brightest class is drawn round, 2 pixels wide and wider in
// proportion on viewports beyond 768 pixels; the others are single pixels,
// which software GL draws about ten times as fast. On a high-DPI display the
// single pixels grow to whole-pixel squares of the scale and the round points
// to at least twice the scale, whichever of that and the viewport's is larger.
TEST(StarBrightness, OnlyTheBrightestPointsAreRoundAndGrowWithTheViewportAndTheDpi) {
    struct Case {
        int sizeClass, viewportSide;
        float displayScale, diameter;
    };
    const Case cases[] = {
        {0, 768, 1, 1},  {1, 768, 1, 1},  {2, 768, 1, 2},
        {0, 400, 1, 1},  {2, 400, 1, 2},  // never smaller on small viewports
        {0, 1536, 1, 1}, {1, 1536, 1, 1}, {2, 1536, 1, 4},
        {9, 768, 1, 2},  {-1, 768, 1, 1},  // classes out of range are clamped
        {0, 768, 2, 2},  {2, 768, 2, 4},  {2, 768, 1.5f, 3},
        {0, 768, 1.5f, 2},  // 1.5 pixels would blur: whole pixels
        {2, 2160, 2, 5.625f},  // a 4K panel: the viewport's size is the larger
        {0, 768, 0.5f, 1}, {2, 768, 0.5f, 2},  // never smaller than at 96 DPI
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(StarPointDiameter(c.sizeClass, c.viewportSide, c.displayScale), c.diameter)
            << "class " << c.sizeClass << " side " << c.viewportSide << " scale " << c.displayScale;
    }
}

}  // namespace
