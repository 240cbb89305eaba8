// The Milky Way map lands on the sky where the catalogue's stars are: a map
// bright only around the galactic centre (right ascension 266 degrees,
// declination -29) lights the star frame's direction of that place, whose
// first angle is the right ascension plus 90 degrees, and neither its mirror
// image nor the place a quarter turn off. Leaving out the map's black parts
// draws the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
    OffscreenGl gl{64, 64};
    ScratchDir maps;
    MilkyWayState milkyWay;

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", maps.Path().c_str());
    }
    void TearDown() override { FreeMilkyWayDrawing(milkyWay); }

    // The band on a cleared view from the sphere's centre towards the star
    // frame's direction of (first angle, declination), 20 degrees wide.
    std::vector<OffscreenGl::Pixel> DrawnTowards(MilkyWayState& band, double angle, double dec, bool leaveOutBlack,
                                                 float strength = 1) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(20, 1, 0.1, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const double a = angle * kRadiansPerDegree, d = dec * kRadiansPerDegree;
        // (The up direction leans a little, for a view straight at a pole.)
        gluLookAt(0, 0, 0, std::cos(d) * std::sin(a), std::sin(d), std::cos(d) * std::cos(a), 0, 1, 0.01);
        EXPECT_TRUE(DrawMilkyWay(band, strength, settings.texturedir, leaveOutBlack));
        return gl.ReadPixels();
    }
    // The centre pixel's red.
    int SeenTowards(double angle, double dec, float strength = 1) {
        return gl.At(DrawnTowards(milkyWay, angle, dec, true, strength), 32, 32).r;
    }
};

TEST_F(MilkyWayDrawTest, TheMapLiesOnTheSkyAsTheStarsDo) {
    maps.Write("milkyway.bmp", GalacticCentreMap());
    EXPECT_GT(SeenTowards(266 + 90, -29), 60) << "the galactic centre";
    EXPECT_EQ(SeenTowards(-266 + 90, -29), 0) << "right ascension mirrored";
    EXPECT_EQ(SeenTowards(266, -29), 0) << "right ascension taken for the first angle";
    EXPECT_EQ(SeenTowards(266 + 90, 29), 0) << "declination mirrored";
}

// The band's white core is drawn at the band's brightness times the
// strength asked for, each time it changes; with the file gone since, the
// band keeps the brightness it has.
TEST_F(MilkyWayDrawTest, TheBandIsAsBrightAsItsStrength) {
    maps.Write("milkyway.bmp", GalacticCentreMap());
    const int full = SeenTowards(266 + 90, -29, 1);
    EXPECT_NEAR(full, 140, 1) << "white at the band's brightness, 0.55";
    EXPECT_NEAR(SeenTowards(266 + 90, -29, 0.5f), 70, 1);
    EXPECT_EQ(SeenTowards(266 + 90, -29, 1), full) << "made again at full strength";
    std::remove(maps.Path("milkyway.bmp").c_str());
    EXPECT_EQ(SeenTowards(266 + 90, -29, 0.25f), full) << "no file to make it again from";
}

// Lit blobs of smoothly varying brightness with hard black between them,
// so that many of the sphere's cells are partly black, and a blob across
// the map's left and right edges and one round the pole.
std::string PatchyMap() {
    BmpBuilder bmp;
    bmp.width = 128;
    bmp.height = 64;
    for (int row = 0; row < bmp.height; ++row) {
        for (int column = 0; column < bmp.width; ++column) {
            const double wave = std::sin(column * 0.31) * std::sin(row * 0.43) + (row > 58 ? 1 : 0);
            const int level = wave > 0.2 ? static_cast<int>(40 + 200 * (wave - 0.2) / 1.8) : 0;
            const bool seam = (column < 3 || column > 124) && row > 20 && row < 40;
            bmp.pixels.push_back(static_cast<uint8_t>(seam ? 200 : level));
            bmp.pixels.push_back(static_cast<uint8_t>(level / 2));
            bmp.pixels.push_back(static_cast<uint8_t>(seam ? 90 : level));
        }
    }
    return bmp.Bytes();
}

TEST_F(MilkyWayDrawTest, LeavingOutTheBlackPartsKeepsThePicture) {
    // Magnified as on a screen (a texel some ten pixels across), towards
    // partly black places, the map's seam and the pole.
    maps.Write("milkyway.bmp", PatchyMap());
    struct View {
        double angle, dec;
    };
    const View views[] = {{30, 10}, {123, -40}, {90, 0}, {92, 30}, {200, 86}, {300, -65}};
    for (const View& v : views) {
        std::vector<OffscreenGl::Pixel> pictures[2];
        for (int leaveOut = 0; leaveOut < 2; ++leaveOut) {
            MilkyWayState band;  // each loads the map and builds its sphere
            pictures[leaveOut] = DrawnTowards(band, v.angle, v.dec, leaveOut != 0);
            FreeMilkyWayDrawing(band);
        }
        int lit = 0, worst = 0;
        for (size_t i = 0; i < pictures[0].size(); ++i) {
            const OffscreenGl::Pixel p = pictures[0][i], q = pictures[1][i];
            lit += p.r + p.g + p.b > 0 ? 1 : 0;
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
        EXPECT_GT(lit, 0) << "towards " << v.angle << ", " << v.dec;
        EXPECT_LE(worst, 1) << "towards " << v.angle << ", " << v.dec;
    }
}

TEST_F(MilkyWayDrawTest, WithoutTheMapNothingIsDrawn) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_FALSE(DrawMilkyWay(milkyWay, 1, settings.texturedir, true)) << "the caller draws the catalogue's glow instead";
    for (const OffscreenGl::Pixel& p : gl.ReadPixels()) ASSERT_EQ(p.r + p.g + p.b, 0);
}

}  // namespace
