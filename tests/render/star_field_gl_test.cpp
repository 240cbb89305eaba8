#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bodies/stars.h"
#include "gl.h"
#include "orbit/body_table.h"
#include "render/catalogue_draw.h"
#include "render/star_sphere_batch.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"

namespace {

using Pixel = OffscreenGl::Pixel;

constexpr double kRadiansPerDegree = 0.017453292519943295;

void LookFromTheCentre(int width, int height, double x, double y, double z) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, static_cast<double>(width) / height, 1, 2000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 0, x, y, z, 0, 1, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

int Differing(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        n += std::abs(a[i].r - b[i].r) > 2 || std::abs(a[i].g - b[i].g) > 2 || std::abs(a[i].b - b[i].b) > 2;
    }
    return n;
}

int Lit(const std::vector<Pixel>& pixels) {
    int n = 0;
    for (const Pixel& p : pixels) n += p.r + p.g + p.b > 0;
    return n;
}

// The batched sphere stars against the drawing they replace: one quadric
// sphere per star under its own matrix.
TEST(StarSphereBatch, DrawsWhatOneQuadricSpherePerStarDraws) {
    constexpr int kSize = 384;
    OffscreenGl gl{kSize, kSize};
    ASSERT_TRUE(gl.ok()) << gl.error();
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluQuadricTexture(quadric, GL_TRUE);

    // Stars of many colours scattered around the view's centre (+z).
    std::vector<Star> stars(300);
    uint32_t seed = 7;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8 & 0xffff; };
    for (Star& star : stars) {
        star.rightAscension = static_cast<float>(next() % 4000 / 100.0 - 20);
        star.declination = static_cast<float>(next() % 4000 / 100.0 - 20);
        for (int c = 0; c < 3; ++c) star.color[c] = static_cast<uint8_t>(next() % 256);
    }
    struct Case {
        const char* name;
        StarSizes sizes;
    };
    // The 1024 x 768 sizes, and sizes that make each sphere's facets show.
    const Case cases[] = {
        {"1024 x 768", StarSizesFor(100, 1024, 768)},
        {"far camera, large", {600, 6, 6 * 0.3f / 765}},
        {"large", {148.42767f, 2.5f, 2.5f * 0.3f / 765}},
    };
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);  // as in a solid frame
    for (const Case& c : cases) {
        LookFromTheCentre(kSize, kSize, 0, 0, 1);
        for (const Star& star : stars) {
            glPushMatrix();
            glRotatef(star.rightAscension, 0, 1, 0);
            glRotatef(-star.declination, 1, 0, 0);
            glTranslatef(0, 0, c.sizes.sphereRadius);
            glColor3ub(star.color[0], star.color[1], star.color[2]);
            gluSphere(quadric, (star.color[0] + star.color[1] + star.color[2]) * c.sizes.sizeSlope + c.sizes.baseSize,
                      4, 4);
            glPopMatrix();
        }
        const std::vector<Pixel> expected = gl.ReadPixels();

        LookFromTheCentre(kSize, kSize, 0, 0, 1);
        StarSphereBatch batch;
        batch.Build(stars.data(), static_cast<int32_t>(stars.size()), c.sizes);
        batch.Draw();
        const std::vector<Pixel> drawn = gl.ReadPixels();

        EXPECT_EQ(batch.Stars(), 300) << c.name;
        EXPECT_GT(Lit(expected), 300) << c.name;
        // Rounding of the two ways of placing a vertex may move an edge pixel.
        EXPECT_LE(Differing(expected, drawn), Lit(expected) / 500 + 2) << c.name;
    }
    gluDeleteQuadric(quadric);
}

// The shipped star catalogue at full scale, seen from the centre of the sky.
class StarFieldSky : public testing::Test {
protected:
    static constexpr int kWidth = 512, kHeight = 384;
    OffscreenGl gl{kWidth, kHeight};

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        settings = Settings{};
        ReadSettings(settings);
        settings.starscale = 100;
        settings.celestialgrid = 0;
        DeriveBodyCounts(settings);
        FillBodyTable();
        LoadStarCatalogue(std::string(ORVANE_SOURCE_DIR) + "/data/bmp");
        ASSERT_NE(starField.catalogue.load(), nullptr);
    }

    void TearDown() override {
        FreeStarDrawing();
        ShutdownStars();
    }

    // The star field towards right ascension and declination (degrees).
    std::vector<Pixel> Looking(double ra, double dec) {
        // The catalogue's frame has y towards the celestial pole and its first
        // sky angle is the right ascension plus 90 degrees; the field leans by
        // Earth's tilt about x.
        const double a = (ra + 90) * kRadiansPerDegree, d = dec * kRadiansPerDegree;
        const double x = std::cos(d) * std::sin(a), y = std::sin(d), z = std::cos(d) * std::cos(a);
        const double t = solarSystem.bodies[kEarth].tilt * kRadiansPerDegree;
        LookFromTheCentre(kWidth, kHeight, x, y * std::cos(t) + z * std::sin(t), -y * std::sin(t) + z * std::cos(t));
        CameraState camera;
        camera.cameraDistance = 10;
        SceneView view;
        view.rect = {0, 0, kWidth, kHeight};
        view.camera = &camera;
        DrawStars(view);
        return gl.ReadPixels();
    }

    static double Mean(const std::vector<Pixel>& pixels) {
        double sum = 0;
        for (const Pixel& p : pixels) sum += p.r + p.g + p.b;
        return sum / pixels.size();
    }
};

TEST_F(StarFieldSky, MilkyWayGlowsAlongTheBandAndNotAtTheGalacticPoles) {
    struct Place {
        const char* name;
        double ra, dec;
        bool inBand;
    };
    const Place places[] = {
        {"Cygnus", 305, 40, true},         {"Carina", 160, -60, true},
        {"Sagittarius", 272, -27, true},   {"north galactic pole", 192.86, 27.13, false},
        {"south galactic pole", 12.86, -27.13, false},
    };
    StarCatalogue* catalogue = starField.catalogue.load();
    const SkyGlow glow = catalogue->glow;
    for (const Place& p : places) {
        const double withGlow = Mean(Looking(p.ra, p.dec));
        catalogue->glow = SkyGlow{};
        const double starsOnly = Mean(Looking(p.ra, p.dec));
        catalogue->glow = glow;
        if (p.inBand) {
            // The glow outshines the points there.
            EXPECT_GT(withGlow - starsOnly, 2 * starsOnly) << p.name;
        } else {
            EXPECT_LT(withGlow - starsOnly, 0.1) << p.name;
        }
    }
}

TEST_F(StarFieldSky, FewerStarsShowLessOfTheGlowAndTheBrightOnesNone) {
    const double full = Mean(Looking(305, 40));
    settings.starscale = 90;  // about half the stars the glow counts
    DeriveBodyCounts(settings);
    const double part = Mean(Looking(305, 40));
    settings.starscale = 58;  // the default: bright stars only, no glow
    DeriveBodyCounts(settings);
    const std::vector<Pixel> brightOnly = Looking(305, 40);
    StarCatalogue* catalogue = starField.catalogue.load();
    const SkyGlow glow = catalogue->glow;
    catalogue->glow = SkyGlow{};
    EXPECT_EQ(Differing(brightOnly, Looking(305, 40)), 0);
    catalogue->glow = glow;
    EXPECT_LT(part, full);
    EXPECT_LT(Mean(brightOnly), part);
    // Back at full scale the picture is the first one again: the compiled
    // points and glow follow the number of stars shown.
    settings.starscale = 100;
    DeriveBodyCounts(settings);
    EXPECT_DOUBLE_EQ(Mean(Looking(305, 40)), full);
}

}  // namespace
