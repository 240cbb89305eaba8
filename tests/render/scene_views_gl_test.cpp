// Frames drawn through the views: one monitor gives the very frame the whole
// window gives, each of two monitors shows its own camera's target, and the
// status line sits in the primary monitor's view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bodies/loader_flags.h"
#include "camera/camera.h"
#include "camera/key_rates.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "render/overlay.h"
#include "render/scene.h"
#include "render/scene_views.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"

namespace {

constexpr int kWidth = 240, kHeight = 120;
using Pixel = OffscreenGl::Pixel;

// A camera that holds still, outside the tour's windows, at `distance` from
// `target` with the scene centred on it.
void HoldCamera(CameraState& c, int target, float distance) {
    c.retargetInit = false;
    c.distancesDirty = false;
    c.tourPhase = 0;
    c.nearDistance = c.farDistance = c.midDistance = distance;
    c.halfRange = 0;
    c.cameraDistance = distance;
    c.cameraPitch = 90;
    c.cameraYaw = 0;
    c.targetBody = target;
}

class SceneViewsTest : public testing::Test {
protected:
    Settings settings = DefaultSettings();  // the test's own record
    OffscreenGl gl{kWidth, kHeight};
    SceneViews views_;
    SceneState scene_;  // the drawing kept between the test's frames
    World world_;  // the bodies, clocks and catalogues the test draws
    OverlayState overlay;

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        settings = Settings{};
        ReadSettings(settings);
        // No texture maps and no moons: bodies in their plain colours.
        const std::string noData = testing::TempDir() + "orvane-no-data/bmp";
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", noData.c_str());
        settings.paused = 1;
        settings.celestialgrid = 0;
        settings.orbitbrightness = 0;
        settings.planetzoom = 1;
        settings.planetspecific = 1;  // centred on the target whatever the approach
        settings.specularreflectance = 0;
        world_.catalogues.loaderFlags.loaderDone.store(true);
        world_.clocks = SimulationClocks{};
        InitScene(world_, scene_, views_, settings);
        ApplyLightSettings(scene_, settings);
        world_.clocks.orbitClock = 0.3;
    }

    void TearDown() override {
        Shutdown3D(world_, scene_);
    }

    std::vector<Pixel> Frame() {
        DrawScene(world_, scene_, views_, settings, KeyboardState{});
        return gl.ReadPixels();
    }
};

TEST_F(SceneViewsTest, OneMonitorDrawsTheWholeWindowsFrame) {
    SetViewport(world_, scene_, views_, settings, kWidth, kHeight);
    HoldCamera(PrimaryCamera(views_), kEarth, 1.5f);
    PrimaryCamera(views_).cameraPitch = 30;
    Frame();  // compared from the second frame on: the first starts from InitScene's GL state
    const std::vector<Pixel> whole = Frame();

    // The same monitor wherever the virtual screen has its origin.
    for (int left : {0, -1280}) {
        SetMonitors(views_, {{left, -200, kWidth, kHeight, true}}, left, -200);
        SetViewport(world_, scene_, views_, settings, kWidth, kHeight);
        ASSERT_EQ(views_.views.size(), 1u);
        const std::vector<Pixel> monitor = Frame();
        int differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (whole[i].r != monitor[i].r || whole[i].g != monitor[i].g || whole[i].b != monitor[i].b) ++differing;
        }
        EXPECT_EQ(differing, 0) << "at " << left;
    }
}

TEST_F(SceneViewsTest, EachMonitorCentresItsOwnTarget) {
    settings.enhancedlook = 0;  // the Sun lit by the scene's light, as the colours below assume
    // A 140 x 120 primary and an 100 x 80 secondary to its right, tops aligned.
    SetMonitors(views_, {{0, 0, 140, 120, true}, {140, 0, 100, 80, false}}, 0, 0);
    SetViewport(world_, scene_, views_, settings, kWidth, kHeight);
    ASSERT_EQ(views_.views.size(), 2u);
    HoldCamera(PrimaryCamera(views_), kSun, 1.5f);
    HoldCamera(views_.cameras[1], kJupiter, 0.6f);
    const std::vector<Pixel> pixels = Frame();

    // The Sun, lit head-on from the viewer: its colour times 0.9 (global
    // ambient 0.2, light ambient 0.1, diffuse 0.6); yellow, red and green alike.
    const Planet& sun = world_.solarSystem.bodies[kSun];
    const Pixel primaryCentre = gl.At(pixels, 70, 60);
    EXPECT_NEAR(primaryCentre.r, 0.9 * sun.red * 255, 12);
    EXPECT_NEAR(primaryCentre.g, 0.9 * sun.green * 255, 12);
    EXPECT_NEAR(primaryCentre.b, 0.9 * sun.blue * 255, 12);
    // Jupiter, lit from the Sun at its side: its brown, red well above green
    // above blue, wherever the terminator falls.
    const Pixel secondaryCentre = gl.At(pixels, 140 + 50, 40 + 40);
    EXPECT_GT(secondaryCentre.r, 40);
    EXPECT_GT(secondaryCentre.r, secondaryCentre.g + 8);
    EXPECT_GT(secondaryCentre.g, secondaryCentre.b);
    // Below the smaller monitor the window is not drawn into.
    const Pixel uncovered = gl.At(pixels, 190, 20);
    EXPECT_LT(uncovered.r + uncovered.g + uncovered.b, 8);
}

TEST_F(SceneViewsTest, TheStatusLineSitsInThePrimaryMonitorsView) {
    // The primary monitor on the right: its bottom-left corner is at x = 100.
    SetMonitors(views_, {{0, 0, 100, kHeight, false}, {100, 0, 140, kHeight, true}}, 0, 0);
    SetViewport(world_, scene_, views_, settings, kWidth, kHeight);
    InitOverlay(overlay, settings);
    const ViewRect& primary = PrimaryView(views_).rect;
    ResizeOverlay(overlay, settings, primary.width, primary.height, kHeight);
    HoldCamera(PrimaryCamera(views_), kSun, 30);  // the Sun small at the centre: the corners stay dark
    HoldCamera(views_.cameras[1], kSun, 30);
    DrawScene(world_, scene_, views_, settings, KeyboardState{});
    std::strcpy(overlay.statusText, "PAUSED");
    DrawOverlay(overlay, world_.solarSystem, settings, PrimaryView(views_));
    const std::vector<Pixel> pixels = gl.ReadPixels();
    ShutdownOverlay(overlay);

    // Brightest pixel of the bottom line band, left of x = 100 and right of it.
    int left = 0, right = 0;
    for (int y = 0; y < overlay.legendHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            int& brightest = x < 100 ? left : right;
            brightest = std::max(brightest, static_cast<int>(gl.At(pixels, x, y).r));
        }
    }
    // At this window height the line is 5 pixels high, and its glyphs faint.
    EXPECT_GT(right, 30) << "the status line in the primary view";
    EXPECT_EQ(left, 0) << "nothing in the other monitor's corner";
}

}  // namespace
