#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bodies/stars.h"
#include "gl.h"
#include "orbit/body_table.h"
#include "render/catalogue_draw.h"
#include "render/star_sphere_batch.h"
#include "render/star_point_lists.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"
#include "support/source_file.h"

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

    // Stars of many colours scattered around the view's centre (+z), some
    // beyond its edges.
    std::vector<Star> stars(300);
    uint32_t seed = 7;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8 & 0xffff; };
    for (Star& star : stars) {
        star.rightAscension = static_cast<float>(next() % 6000 / 100.0 - 30);
        star.declination = static_cast<float>(next() % 6000 / 100.0 - 30);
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
    // One batch for all the cases: each new size must place the spheres anew.
    StarSphereBatch batch;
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
        batch.Place(stars.data(), static_cast<int32_t>(stars.size()), c.sizes);
        DrawingQueue queue;
        const int32_t sent = batch.Draw(queue);
        const std::vector<Pixel> drawn = gl.ReadPixels();

        EXPECT_EQ(batch.Stars(), 300) << c.name;
        // The stars in the view's corners beyond its 45 degrees are not sent.
        EXPECT_GT(sent, 150) << c.name;
        EXPECT_LT(sent, 300) << c.name;
        EXPECT_GT(Lit(expected), 300) << c.name;
        // Rounding of the two ways of placing a vertex may move an edge pixel.
        EXPECT_LE(Differing(expected, drawn), Lit(expected) / 500 + 2) << c.name;
    }
    gluDeleteQuadric(quadric);
}

// The shipped star catalogue at full scale, seen from the centre of the sky.
class StarFieldSky : public testing::Test {
protected:
    Settings settings = DefaultSettings();  // the test's own record
    static constexpr int kWidth = 512, kHeight = 384;
    OffscreenGl gl{kWidth, kHeight};
    SceneState scene_;  // the star drawing and the queue of this test's context
    World world_;  // Earth's tilt and the star catalogue

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        settings = Settings{};
        ReadSettings(settings);
        settings.starscale = 100;
        settings.celestialgrid = 0;
        DeriveBodyCounts(settings);
        FillBodyTable(world_.solarSystem, settings);
        LoadStarCatalogue(world_.catalogues.starField, SourceFile("data/bmp"));
        ASSERT_NE(world_.catalogues.starField.catalogue.load(), nullptr);
    }

    void TearDown() override {
        FreeStarDrawing(scene_.catalogues.stars);
        ShutdownStars(world_.catalogues.starField);
    }

    // The star field towards right ascension and declination (degrees).
    std::vector<Pixel> Looking(double ra, double dec) {
        // The catalogue's frame has y towards the celestial pole and its first
        // sky angle is the right ascension plus 90 degrees; the field leans by
        // Earth's tilt about x.
        const double a = (ra + 90) * kRadiansPerDegree, d = dec * kRadiansPerDegree;
        const double x = std::cos(d) * std::sin(a), y = std::sin(d), z = std::cos(d) * std::cos(a);
        const double t = world_.solarSystem.bodies[kEarth].tilt * kRadiansPerDegree;
        LookFromTheCentre(kWidth, kHeight, x, y * std::cos(t) + z * std::sin(t), -y * std::sin(t) + z * std::cos(t));
        CameraState camera;
        camera.cameraDistance = 10;
        SceneView view;
        view.rect = {0, 0, kWidth, kHeight};
        view.camera = &camera;
        DrawStars(settings, view, world_, scene_);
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
    StarCatalogue* catalogue = world_.catalogues.starField.catalogue.load();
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
    StarCatalogue* catalogue = world_.catalogues.starField.catalogue.load();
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

// The point stars as plain vertex arrays, every one of them, each size class
// as the lists draw it: the picture the culled lists must give.
void DrawEveryPoint(const StarCatalogue& catalogue, int32_t first, int32_t last, int viewportSide) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (int sizeClass = 0; sizeClass < kStarPointSizes; ++sizeClass) {
        std::vector<float> positions;
        std::vector<uint8_t> colors;
        for (int32_t i = first; i < last; ++i) {
            const Star& star = catalogue.stars[i];
            if (star.pointSize != sizeClass) continue;
            positions.insert(positions.end(), star.direction, star.direction + 3);
            colors.insert(colors.end(), star.pointColor, star.pointColor + 4);
        }
        const float diameter = StarPointDiameter(sizeClass, viewportSide);
        glPointSize(diameter);
        if (diameter > 1) glEnable(GL_POINT_SMOOTH);
        glVertexPointer(3, GL_FLOAT, 0, positions.data());
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.data());
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(colors.size() / 4));
        glDisable(GL_POINT_SMOOTH);
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_BLEND);
}

// The lists send only the sky cells in view, and the picture is the one of
// sending every star: towards a cube face's middle, corners and edges of the
// cells, the poles, and in a window wider than 768 pixels, where the bright
// points grow.
TEST(StarPointLists, PointsOutOfViewAreNotSentAndThePictureStaysTheSame) {
    CatalogueHeader header;
    const std::unique_ptr<StarCatalogue> shipped{LoadStars(SourceFile("data/bmp"), header)};
    ASSERT_NE(shipped, nullptr);
    const StarCatalogue& catalogue = *shipped;
    constexpr int kWidth = 512, kHeight = 384;
    const int32_t last = static_cast<int32_t>(catalogue.stars.size());
    struct Case {
        const char* name;
        double x, y, z;
        int width, height;
    };
    const Case cases[] = {
        {"a face's middle", 0, 0, 1, kWidth, kHeight},
        {"a cube corner", 1, 1, 1, kWidth, kHeight},
        {"another corner", -1, -1, 1, kWidth, kHeight},
        {"a line between cells", 1, 0.25, 0.01, kWidth, kHeight},
        {"near the pole", 0.01, 1, 0, kWidth, kHeight},
        {"large window, a corner", 1, -1, -1, 1600, 900},
    };
    StarPointLists lists;
    for (const Case& c : cases) {
        OffscreenGl window{c.width, c.height};
        ASSERT_TRUE(window.ok()) << window.error();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        const int side = std::min(c.width, c.height);
        // Out on a sphere beyond the near plane, as the star field is.
        LookFromTheCentre(c.width, c.height, c.x, c.y, c.z);
        glScalef(100, 100, 100);
        DrawEveryPoint(catalogue, kSphereStarCount, last, side);
        const std::vector<Pixel> every = window.ReadPixels();

        LookFromTheCentre(c.width, c.height, c.x, c.y, c.z);
        glScalef(100, 100, 100);
        DrawingQueue queue;
        const int32_t sent = lists.Draw(queue, catalogue, kSphereStarCount, last, c.width, c.height);
        const std::vector<Pixel> culled = window.ReadPixels();
        lists.Free();  // the lists belong to this window's context

        EXPECT_GT(Lit(every), 1000) << c.name;
        EXPECT_EQ(Differing(every, culled), 0) << c.name;
        EXPECT_LT(sent, (last - kSphereStarCount) / 4) << c.name;
        EXPECT_GT(sent, 0) << c.name;
    }
}

// Lone round points half a pixel inside and outside each edge of the
// window, each the only star of its cell, so the cell's bounds are as tight
// as they get: what the lists draw is what drawing every point draws. (GL
// drops a point whose centre is outside; drivers that draw the part of a wide
// point inside the window anyway get its cell sent, as the lists widen the
// view by the largest point's radius.)
TEST(StarPointLists, LonePointsAtTheWindowsEdgesAreDrawnAsEverywhere) {
    constexpr int kWidth = 256, kHeight = 192;
    OffscreenGl gl{kWidth, kHeight};
    ASSERT_TRUE(gl.ok()) << gl.error();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    // Looking along +z with y up, x / z runs from aspect x tan(22.5 degrees)
    // at the window's left edge to minus that at its right; y / z from
    // minus tan(22.5 degrees) at the bottom to plus that at the top.
    const double halfHeight = std::tan(22.5 * kRadiansPerDegree);
    const double halfWidth = static_cast<double>(kWidth) / kHeight * halfHeight;
    struct Case {
        const char* name;
        double x, y;  // the window's place in half-extents, 1 at an edge
        bool inside;
    };
    const double inX = 1 - 1.0 / kWidth, outX = 1 + 1.0 / kWidth;  // half a pixel in or out
    const double inY = 1 - 1.0 / kHeight, outY = 1 + 1.0 / kHeight;
    const Case cases[] = {
        {"right, inside", inX, 0.3, true},   {"right, outside", outX, 0.3, false},
        {"left, inside", -inX, -0.5, true},  {"left, outside", -outX, -0.5, false},
        {"top, inside", 0.2, inY, true},     {"top, outside", 0.2, outY, false},
        {"bottom, inside", -0.7, -inY, true}, {"bottom, outside", -0.7, -outY, false},
    };
    for (const Case& c : cases) {
        StarCatalogue catalogue;
        catalogue.stars.resize(1);
        Star& star = catalogue.stars[0];
        // A unit vector, as the catalogue's directions are.
        const double x = -c.x * halfWidth, y = c.y * halfHeight, length = std::sqrt(x * x + y * y + 1);
        star.direction[0] = static_cast<float>(x / length);
        star.direction[1] = static_cast<float>(y / length);
        star.direction[2] = static_cast<float>(1 / length);
        star.pointSize = kStarPointSizes - 1;
        for (int i = 0; i < 3; ++i) star.pointColor[i] = 255;
        catalogue.cells = BinStars(catalogue.stars.data(), 1);

        LookFromTheCentre(kWidth, kHeight, 0, 0, 1);
        glScalef(100, 100, 100);
        DrawEveryPoint(catalogue, 0, 1, kHeight);
        const std::vector<Pixel> every = gl.ReadPixels();
        LookFromTheCentre(kWidth, kHeight, 0, 0, 1);
        glScalef(100, 100, 100);
        StarPointLists lists;
        DrawingQueue queue;
        lists.Draw(queue, catalogue, 0, 1, kWidth, kHeight);
        const std::vector<Pixel> culled = gl.ReadPixels();
        lists.Free();
        if (c.inside) {
            EXPECT_GT(Lit(every), 0) << c.name;
        }
        EXPECT_EQ(Differing(every, culled), 0) << c.name;
    }
}

}  // namespace
