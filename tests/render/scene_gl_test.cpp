#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <functional>

#include "bodies/loader_flags.h"
#include "camera/camera.h"
#include "gl.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "render/rings.h"
#include "render/scene.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"

namespace {

constexpr int kSize = 256;

using Pixel = OffscreenGl::Pixel;

// A little slack per channel, so that a nearly black pixel still counts as background.
bool IsBlack(Pixel p) { return p.r < 8 && p.g < 8 && p.b < 8; }

class SceneDrawTest : public testing::Test {
protected:
    Settings settings = DefaultSettings();  // the test's own record
    OffscreenGl gl{kSize, kSize};
    SceneViews views_;
    SceneState scene_;  // the drawing kept between the test's frames
    World world_;  // the bodies, clocks and catalogues the test draws

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        settings = Settings{};
        ReadSettings(settings);  // first-run values from the empty test store
        // No texture maps and no moons: bodies draw in their plain colours.
        const std::string noData = testing::TempDir() + "orvane-no-data/bmp";
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", noData.c_str());
        settings.paused = 1;     // the clocks stand still between frames
        settings.orbitbrightness = 100;
        settings.celestialgrid = 0;  // grid lines would cross the bodies' places
        world_.catalogues.loaderFlags.loaderDone.store(true);
        world_.clocks = SimulationClocks{};
    }

    void TearDown() override {
        if (!started_) return;
        Shutdown3D(world_, scene_);
        for (const Planet& body : world_.solarSystem.bodies) EXPECT_FALSE(body.pointsX);
    }

    // Sets up the scene and a camera that holds still: outside the tour's
    // windows, with no distance range, it keeps the given view every frame.
    void Start(float distance, float pitch, int target) {
        InitScene(world_, scene_, views_, settings);
        started_ = true;
        SetViewport(world_, scene_, views_, settings, kSize, kSize);
        world_.clocks.orbitClock = 0.3;
        PrimaryCamera(views_).retargetInit = false;
        PrimaryCamera(views_).distancesDirty = false;
        PrimaryCamera(views_).tourPhase = 0;
        PrimaryCamera(views_).nearDistance = PrimaryCamera(views_).farDistance = PrimaryCamera(views_).midDistance = distance;
        PrimaryCamera(views_).halfRange = 0;
        PrimaryCamera(views_).cameraDistance = distance;
        PrimaryCamera(views_).cameraPitch = pitch;
        PrimaryCamera(views_).cameraYaw = 0;
        PrimaryCamera(views_).targetBody = target;
    }

    std::vector<Pixel> Frame() {
        DrawScene(world_, scene_, views_, settings, KeyboardState{});
        return gl.ReadPixels();
    }

    // Window position of a point given in the frame of `local` (applied after
    // the camera transform of the last frame).
    void Project(double x, double y, double z, double& wx, double& wy,
                 const std::function<void()>& local = [] {}) {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glTranslatef(0, 0, -PrimaryCamera(views_).cameraDistance);
        glRotatef(PrimaryCamera(views_).cameraPitch, 1, 0, 0);
        glRotatef(PrimaryCamera(views_).cameraYaw, 0, 1, 0);
        if (settings.planetzoom) {
            glTranslated(-PrimaryCamera(views_).dblCameraXDiff, -PrimaryCamera(views_).dblCameraYDiff, -PrimaryCamera(views_).dblCameraZDiff);
        }
        local();
        GLdouble model[16], projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glPopMatrix();
        double wz;
        gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
    }

    // True when any pixel within `radius` of (x, y) satisfies `test`.
    bool AnyNear(const std::vector<Pixel>& pixels, double x, double y, int radius,
                 const std::function<bool(Pixel)>& test) {
        // The patch is a square: radius 1 covers 3 x 3 pixels. Places outside the window are
        // skipped, and a patch wholly outside gives false.
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const int px = static_cast<int>(std::lround(x)) + dx;
                const int py = static_cast<int>(std::lround(y)) + dy;
                if (px < 0 || py < 0 || px >= kSize || py >= kSize) continue;
                if (test(gl.At(pixels, px, py))) return true;
            }
        }
        return false;
    }

private:
    bool started_ = false;
};

TEST_F(SceneDrawTest, ClassicSunInItsLitColourAtItsCentre) {
    settings.enhancedlook = 0;
    settings.planetzoom = 0;
    settings.specularreflectance = 0;  // no white highlight over the centre
    Start(3, 90, kEarth);
    ApplyLightSettings(scene_, settings);
    const auto pixels = Frame();

    double x, y;
    Project(0, 0, 0, x, y);
    const Pixel centre = gl.At(pixels, static_cast<int>(x), static_cast<int>(y));
    // Lit head-on from the viewer: global ambient 0.2, light ambient 0.1, diffuse 0.6.
    const Planet& sun = world_.solarSystem.bodies[kSun];
    EXPECT_NEAR(centre.r, 0.9 * sun.red * 255, 8);
    EXPECT_NEAR(centre.g, 0.9 * sun.green * 255, 8);
    EXPECT_NEAR(centre.b, 0.9 * sun.blue * 255, 8);
    EXPECT_TRUE(IsBlack(gl.At(pixels, 2, 2)));

    // Earth's sphere stands where its interpolated position projects.
    const Planet& earth = world_.solarSystem.bodies[kEarth];
    Project(earth.posX, earth.posY, earth.posZ, x, y);
    EXPECT_TRUE(AnyNear(pixels, x, y, 1, [](Pixel p) { return !IsBlack(p) && p.b >= p.r; }));
}

// The Enhanced Sun shines by its own light whatever the light settings:
// full brightness at the centre, darker and redder at the limb, and a glow
// outside its disc that fades out before the square it is drawn on ends.
TEST_F(SceneDrawTest, EnhancedSunShinesByItsOwnLightWithAGlow) {
    settings.planetzoom = 0;
    settings.ambientlight = settings.diffuselight = 0;  // a scene light that would leave it black
    settings.specularreflectance = 0;
    Start(3, 90, kEarth);
    ApplyLightSettings(scene_, settings);
    const auto pixels = Frame();

    const Planet& sun = world_.solarSystem.bodies[kSun];
    double cx, cy, ex, ey;
    Project(0, 0, 0, cx, cy);
    Project(sun.displayRadius, 0, 0, ex, ey);
    const double radius = std::hypot(ex - cx, ey - cy);
    ASSERT_GT(radius, 8) << "the test needs a Sun of some size";
    const Pixel centre = gl.At(pixels, static_cast<int>(cx), static_cast<int>(cy));
    EXPECT_NEAR(centre.r, sun.red * 255, 10);
    EXPECT_NEAR(centre.g, sun.green * 255, 10);
    const Pixel limb = gl.At(pixels, static_cast<int>(cx + 0.95 * (ex - cx)), static_cast<int>(cy + 0.95 * (ey - cy)));
    EXPECT_LT(limb.r + limb.g + limb.b, centre.r + centre.g + centre.b - 60) << "darker at the limb";
    EXPECT_GT(limb.r * centre.g, centre.r * limb.g) << "redder at the limb";
    // Just outside the disc the glow; at six radii and beyond, black sky.
    const Pixel glow = gl.At(pixels, static_cast<int>(cx + 1.3 * (ex - cx)), static_cast<int>(cy + 1.3 * (ey - cy)));
    EXPECT_GT(glow.r, 60);
    EXPECT_GT(glow.r, glow.b);
    const double sky = 6.2 * radius;
    ASSERT_LT(cy + sky, kSize) << "the test needs room above the Sun";
    EXPECT_TRUE(IsBlack(gl.At(pixels, static_cast<int>(cx), static_cast<int>(cy + sky))));
}

TEST_F(SceneDrawTest, WithoutSolidsOrWiresOnlyTrailsAppear) {
    settings.planetzoom = 0;
    settings.solids = 0;
    settings.wireframe = 0;
    Start(3, 90, kEarth);
    const auto pixels = Frame();

    double x, y;
    Project(0, 0, 0, x, y);
    EXPECT_FALSE(AnyNear(pixels, x, y, 6, [](Pixel p) { return !IsBlack(p); })) << "a sphere at the Sun";
    for (int body : {1, 2, kEarth, 4}) {
        const Planet& planet = world_.solarSystem.bodies[body];
        Project(planet.posX, planet.posY, planet.posZ, x, y);
        EXPECT_TRUE(AnyNear(pixels, x, y, 2, [](Pixel p) { return !IsBlack(p); })) << "no trail of " << body;
    }
}

TEST_F(SceneDrawTest, WireframeAloneDrawsWireSpheres) {
    settings.planetzoom = 0;
    settings.solids = 0;
    settings.wireframe = 1;
    settings.orbitbrightness = 0;
    Start(3, 90, kEarth);
    const auto pixels = Frame();

    double x, y;
    Project(0, 0, 0, x, y);
    const Planet& sun = world_.solarSystem.bodies[kSun];
    const int radius = 18;
    EXPECT_TRUE(AnyNear(pixels, x, y, radius, [&](Pixel p) {
        return std::abs(p.r - sun.red * 255) < 12 && std::abs(p.b - sun.blue * 255) < 12;
    }));
}

TEST_F(SceneDrawTest, SaturnsRingIsADiskInSolidMode) {
    settings.enhancedlook = 0;  // lit all round: no shadow of Saturn across it
    settings.planetzoom = 1;
    settings.planetspecific = 1;  // centred on Saturn whatever the approach
    settings.drawminorrings = 0;
    settings.orbitbrightness = 0;
    Start(0.8f, 90, kSaturn);
    const auto pixels = Frame();

    const Planet& saturn = world_.solarSystem.bodies[kSaturn];
    const double inner = 92300.0 / 60268 * saturn.displayRadius;
    const double outer = 136200.0 / 60268 * saturn.displayRadius;
    const auto ringPlane = [&] {
        glTranslatef(saturn.posX, saturn.posY, saturn.posZ);
        RotateToPole(kSaturn, world_.clocks.orbitClock);
        glRotatef(saturn.spinAngle, 0, 1, 0);
        glRotatef(-90, 1, 0, 0);
    };
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const double a = degrees * 3.14159265358979 / 180;
        double x, y;
        Project(std::cos(a) * (inner + outer) / 2, std::sin(a) * (inner + outer) / 2, 0, x, y, ringPlane);
        EXPECT_TRUE(AnyNear(pixels, x, y, 1, [](Pixel p) { return !IsBlack(p) && p.r >= p.b; }))
            << "no ring at " << degrees << "°";
        Project(std::cos(a) * outer * 1.3, std::sin(a) * outer * 1.3, 0, x, y, ringPlane);
        EXPECT_FALSE(AnyNear(pixels, x, y, 1, [](Pixel p) { return !IsBlack(p); }))
            << "ring beyond its edge at " << degrees << "°";
    }
}

TEST_F(SceneDrawTest, MinorRingsLookTheSameWhateverNormalTheLastBodyLeft) {
    // The rings are lit lines: before they set a normal of their own, their
    // shade followed whatever body GL drew last.
    settings.planetzoom = 1;
    settings.planetspecific = 1;
    settings.drawminorrings = 1;
    settings.orbitbrightness = 0;
    Start(0.8f, 60, kJupiter);
    Frame();  // lays out the scene, places the camera and lights it from the Sun
    const GLfloat leftNormals[][3] = {{0, 0, 1}, {0, -1, 0}, {0.6f, 0, -0.8f}};
    std::vector<std::vector<Pixel>> frames;
    for (const GLfloat* left : leftNormals) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, -PrimaryCamera(views_).cameraDistance);
        glRotatef(PrimaryCamera(views_).cameraPitch, 1, 0, 0);
        glRotatef(PrimaryCamera(views_).cameraYaw, 0, 1, 0);
        glTranslated(-PrimaryCamera(views_).dblCameraXDiff, -PrimaryCamera(views_).dblCameraYDiff, -PrimaryCamera(views_).dblCameraZDiff);
        glEnable(GL_LIGHTING);
        glNormal3fv(left);
        DrawMinorRings(settings, world_);
        frames.push_back(gl.ReadPixels());
    }
    int lit = 0;
    for (const Pixel& p : frames[0]) lit += !IsBlack(p);
    ASSERT_GT(lit, 100) << "Jupiter's rings should be in view";
    for (size_t k = 1; k < frames.size(); ++k) {
        int differing = 0;
        for (size_t i = 0; i < frames[0].size(); ++i) {
            const Pixel a = frames[0][i], b = frames[k][i];
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
        EXPECT_EQ(differing, 0) << "left normal " << k;
    }
}

}  // namespace
