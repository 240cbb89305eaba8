// Asteroids and comet heads wholly outside the view are not sent to GL, yet
// still count as shown; a body whose bounding sphere reaches into the view,
// however little, is always drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "camera/camera.h"
#include "gl.h"
#include "orbit/clocks.h"
#include "render/catalogue_draw.h"
#include "render/frame_counts.h"
#include "render/scene.h"
#include "render/small_body_batch.h"
#include "render/textures.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"

namespace {

constexpr int kWidth = 160, kHeight = 120;
constexpr double kNear = 0.1, kFar = 100;
constexpr double kPi = 3.14159265358979323846;
using Pixel = OffscreenGl::Pixel;

// The perspective's sideways and upward scale factors for a 45 degree
// vertical field of view in this window.
const double kScaleY = 1 / std::tan(22.5 * kPi / 180);
const double kScaleX = kScaleY * kHeight / kWidth;

// The eye coordinate (x or y) at which a point at `depth` lies `outside`
// scene units beyond the view's side plane of that scale factor (inside for a
// negative distance).
double BeyondTheSide(double scale, double depth, double outside) {
    return (outside * std::sqrt(scale * scale + 1) + depth) / scale;
}

int Lit(const std::vector<Pixel>& pixels) {
    int lit = 0;
    for (const Pixel& p : pixels) lit += (p.r | p.g | p.b) != 0;
    return lit;
}

// Fills a record's path with one place, so it stands there at any time.
void StandStill(OrbitBlock& record, const double at[3]) {
    record.pointsX.reset(new float[kOrbitArraySize]);
    record.pointsY.reset(new float[kOrbitArraySize]);
    record.pointsZ.reset(new float[kOrbitArraySize]);
    for (int i = 0; i < kOrbitArraySize; ++i) {
        record.pointsX[i] = static_cast<float>(at[0]);
        record.pointsY[i] = static_cast<float>(at[1]);
        record.pointsZ[i] = static_cast<float>(at[2]);
    }
    record.period = 1;
    record.pointsReady.store(1);
}

// The viewer at the origin looking down -z, lit as the scene lights bodies.
class SmallBodyCullingTest : public testing::Test {
protected:
    OffscreenGl gl{kWidth, kHeight};
    SceneState scene_;  // the batches, the queue and the counts of this test's drawing
    World world_;  // no maps: no tails, plain heads
    Settings settings = DefaultSettings();

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45, static_cast<double>(kWidth) / kHeight, kNear, kFar);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glEnable(GL_LIGHT0);
        const GLfloat light[4] = {0, 0, 1, 0};
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
        settings.solids = 1;
        settings.textures = 0;
        settings.drawasteroidorbits = 0;
        settings.drawcometorbits = 0;
        settings.asteroidcount = settings.asteroidmax = 1;  // one record shown
        settings.cometcount = settings.cometmax = 1;
    }

    void TearDown() override {
        world_.catalogues.asteroids.list.store(nullptr);
        world_.catalogues.asteroids.header = CatalogueHeader{};
        world_.catalogues.comets.list.store(nullptr);
        world_.catalogues.comets.header = CatalogueHeader{};
    }

    std::vector<Pixel> DrawAsteroid(const double at[3], float radius) {
        Asteroid record;
        StandStill(record, at);
        record.displayRadius = radius;
        record.shapeX = record.shapeY = record.shapeZ = 100;
        record.red = 200, record.green = 180, record.blue = 150;
        world_.catalogues.asteroids.header.count = 1;
        world_.catalogues.asteroids.list.store(&record);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene_.frameCounts = FrameCounts{};
        DrawAsteroids(settings, world_, kPointBodyDiameter, CatalogueParts::kBoth, scene_);
        world_.catalogues.asteroids.list.store(nullptr);
        return gl.ReadPixels();
    }

    // The same body sent to GL whatever its place, as the drawing above sets
    // it up: lit, untextured, not spun at clock 0.
    std::vector<Pixel> DrawUnculled(const double at[3], double radius) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_LIGHTING);
        const SmallBodyPlacement placement{{at[0], at[1], at[2]}, 0, {1, 1, 1}, {radius, radius, radius}};
        SmallBodyBatch batch;
        batch.Begin(scene_.queue);
        batch.Add(placement, 200, 180, 150);
        batch.End();
        glDisable(GL_LIGHTING);
        return gl.ReadPixels();
    }

    std::vector<Pixel> DrawComet(const double at[3], float radius) {
        Comet record;
        StandStill(record, at);
        record.displayRadius = radius;
        world_.catalogues.comets.header.count = 1;
        world_.catalogues.comets.list.store(&record);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene_.frameCounts = FrameCounts{};
        DrawComets(settings, world_, CameraState{}, kPointBodyDiameter, CatalogueParts::kBoth, scene_);
        world_.catalogues.comets.list.store(nullptr);
        return gl.ReadPixels();
    }
};

// Where a body is, how large, whether it counts as geometry (a pixel or more
// across), goes to GL, and lights pixels there (a sphere that only grazes the
// view is sent, though its facets may stop short of the edge).
struct Placed {
    const char* what;
    double at[3];
    float radius;
    bool geometry;
    bool sent;
    bool lit;
};

std::vector<Placed> Places() {
    const double depth = 10;  // a radius of 0.3 is about 4 pixels here
    return {
        {"ahead", {0, 0, -depth}, 0.3f, true, true, true},
        {"centre past the right side, the sphere reaching in",
         {BeyondTheSide(kScaleX, depth, 0.1), 0, -depth}, 0.3f, true, true, true},
        {"centre past the left side, the sphere only grazing the view",
         {-BeyondTheSide(kScaleX, depth, 0.29), 0, -depth}, 0.3f, true, true, false},
        {"centre above the top, the sphere reaching in",
         {0, BeyondTheSide(kScaleY, depth, 0.1), -depth}, 0.3f, true, true, true},
        {"beside the right side by more than its radius",
         {BeyondTheSide(kScaleX, depth, 0.31), 0, -depth}, 0.3f, true, false, false},
        {"below the bottom by more than its radius",
         {0, -BeyondTheSide(kScaleY, depth, 0.5), -depth}, 0.3f, true, false, false},
        {"behind the viewer", {0, 0, depth}, 0.3f, true, false, false},
        {"behind the viewer and off to the side", {3 * depth, 0, depth}, 0.3f, true, false, false},
        {"straddling the near plane", {0, 0, -1.2 * kNear}, 0.03f, true, true, true},
        {"between the viewer and the near plane", {0, 0, -0.5 * kNear}, 0.01f, true, false, false},
        {"straddling the far plane", {0, 0, -kFar - 0.5}, 1.0f, true, true, true},
        {"beyond the far plane", {0, 0, -kFar - 2}, 1.0f, true, false, false},
        {"a third of a pixel across, ahead", {0.5, 0.5, -depth}, 0.01f, false, true, true},
        {"a third of a pixel across, beside the view",
         {BeyondTheSide(kScaleX, depth, 0.02), 0, -depth}, 0.01f, false, false, false},
    };
}

TEST_F(SmallBodyCullingTest, AsteroidsOutsideTheViewAreCountedButNotSent) {
    for (const Placed& c : Places()) {
        SCOPED_TRACE(c.what);
        const std::vector<Pixel> drawn = DrawAsteroid(c.at, c.radius);
        EXPECT_EQ(scene_.frameCounts.asteroidBodies, c.geometry ? 1 : 0);
        EXPECT_EQ(scene_.frameCounts.asteroidPoints, c.geometry ? 0 : 1);
        EXPECT_EQ(scene_.frameCounts.asteroidBodiesSent, c.geometry && c.sent ? 1 : 0);
        EXPECT_EQ(scene_.frameCounts.asteroidPointsSent, !c.geometry && c.sent ? 1 : 0);
        if (c.geometry) {
            // Drawn or not, the frame is the one the body sent to GL gives:
            // a body left out could not have lit a pixel.
            const std::vector<Pixel> unculled = DrawUnculled(c.at, c.radius);
            EXPECT_EQ(Lit(unculled) > 0, c.lit) << Lit(unculled) << " pixels lit by the body sent to GL";
            int differing = 0;
            for (size_t i = 0; i < drawn.size(); ++i) {
                differing += drawn[i].r != unculled[i].r || drawn[i].g != unculled[i].g || drawn[i].b != unculled[i].b;
            }
            EXPECT_EQ(differing, 0);
        } else {
            EXPECT_EQ(Lit(drawn) > 0, c.lit);
        }
    }
}

TEST_F(SmallBodyCullingTest, CometHeadsOutsideTheViewAreCountedButNotSent) {
    for (const Placed& c : Places()) {
        SCOPED_TRACE(c.what);
        const std::vector<Pixel> drawn = DrawComet(c.at, c.radius);
        EXPECT_EQ(scene_.frameCounts.cometBodies, c.geometry ? 1 : 0);
        EXPECT_EQ(scene_.frameCounts.cometPoints, c.geometry ? 0 : 1);
        EXPECT_EQ(scene_.frameCounts.cometBodiesSent, c.geometry && c.sent ? 1 : 0);
        EXPECT_EQ(scene_.frameCounts.cometPointsSent, !c.geometry && c.sent ? 1 : 0);
        EXPECT_EQ(Lit(drawn) > 0, c.lit) << Lit(drawn) << " pixels lit";
    }
}

}  // namespace
