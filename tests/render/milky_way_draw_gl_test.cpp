// The Milky Way map lands on the sky where the catalogue's stars are: a map
// bright only around the galactic centre (right ascension 266 degrees,
// declination -29) lights the star frame's direction of that place, whose
// first angle is the right ascension plus 90 degrees, and neither its mirror
// image nor the place a quarter turn off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/bmp_builder.h"
#include "gl.h"
#include "render/milky_way_draw.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"
#include "support/scratch_dir.h"

namespace {

constexpr int kMapWidth = 64, kMapHeight = 32;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// White texels within 8 degrees of (266, -29), black elsewhere; right
// ascension 0 at the left edge, declination -90 at the bottom row (the file's first).
std::string GalacticCentreMap() {
    BmpBuilder bmp;
    bmp.width = kMapWidth;
    bmp.height = kMapHeight;
    for (int row = 0; row < kMapHeight; ++row) {
        for (int column = 0; column < kMapWidth; ++column) {
            const double ra = (column + 0.5) * 360.0 / kMapWidth, dec = (row + 0.5) * 180.0 / kMapHeight - 90;
            const bool lit = std::fabs(ra - 266) < 8 && std::fabs(dec + 29) < 8;
            for (int channel = 0; channel < 3; ++channel) bmp.pixels.push_back(lit ? 255 : 0);
        }
    }
    return bmp.Bytes();
}

class MilkyWayDrawTest : public testing::Test {
protected:
    Settings settings = DefaultSettings();  // the test's own record
    OffscreenGl gl{32, 32};
    ScratchDir maps;
    MilkyWayState milkyWay;

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", maps.Path().c_str());
    }
    void TearDown() override { FreeMilkyWayDrawing(milkyWay); }

    // The centre pixel's red, looking from the sphere's centre towards the
    // star frame's direction of (first angle, declination).
    int SeenTowards(double angle, double dec) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(20, 1, 0.1, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const double a = angle * kRadiansPerDegree, d = dec * kRadiansPerDegree;
        gluLookAt(0, 0, 0, std::cos(d) * std::sin(a), std::sin(d), std::cos(d) * std::cos(a), 0, 1, 0);
        EXPECT_TRUE(DrawMilkyWay(milkyWay, 1, settings.texturedir));
        return gl.At(gl.ReadPixels(), 16, 16).r;
    }
};

TEST_F(MilkyWayDrawTest, TheMapLiesOnTheSkyAsTheStarsDo) {
    maps.Write("milkyway.bmp", GalacticCentreMap());
    EXPECT_GT(SeenTowards(266 + 90, -29), 60) << "the galactic centre";
    EXPECT_EQ(SeenTowards(-266 + 90, -29), 0) << "right ascension mirrored";
    EXPECT_EQ(SeenTowards(266, -29), 0) << "right ascension taken for the first angle";
    EXPECT_EQ(SeenTowards(266 + 90, 29), 0) << "declination mirrored";
}

TEST_F(MilkyWayDrawTest, WithoutTheMapNothingIsDrawn) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_FALSE(DrawMilkyWay(milkyWay, 1, settings.texturedir)) << "the caller draws the catalogue's glow instead";
    for (const OffscreenGl::Pixel& p : gl.ReadPixels()) ASSERT_EQ(p.r + p.g + p.b, 0);
}

}  // namespace
