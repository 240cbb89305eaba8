// With one monitor, the frame drawn through the per-monitor views is the frame
// the whole window draws, pixel for pixel: scene, legend and status line, with
// the shipped maps and all three catalogues loaded.
//
// Each frame steps the world once and then draws it through each monitor
// layout in turn (the same instant for all of them, as every view of a frame
// sees it), so only the view path can differ. The whole-window frame itself
// is pinned to the window-wide 45° projection the frame used before it was
// split into views.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bodies/catalogues.h"
#include "camera/camera.h"
#include "gl.h"
#include "host/frame_loop.h"
#include "host/render_state.h"
#include "orbit/clocks.h"
#include "render/overlay.h"
#include "render/scene.h"
#include "render/scene_views.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"
#include "support/scene_in_window.h"
#include "support/source_file.h"

namespace {

constexpr int kWidth = 320, kHeight = 200;
using Pixel = OffscreenGl::Pixel;

// A monitor layout the window can be given, in virtual-screen pixels.
struct Layout {
    const char* name;
    std::vector<MonitorRect> monitors;
    int windowLeft, windowTop;
};

const Layout kWholeWindow = {"no monitor reported: the whole window", {}, 0, 0};
const Layout kOneMonitorLayouts[] = {
    {"the primary monitor at the origin", {{0, 0, kWidth, kHeight, true}}, 0, 0},
    {"left of and above the origin", {{-1280, -200, kWidth, kHeight, true}}, -1280, -200},
    {"none marked primary", {{640, 0, kWidth, kHeight, false}}, 640, 0},
};

std::chrono::steady_clock::time_point FixedNow() { return std::chrono::steady_clock::time_point{}; }

int CountLit(const std::vector<Pixel>& pixels, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Pixel& p = pixels[y * kWidth + x];
            if (p.r + p.g + p.b > 96) ++lit;
        }
    }
    return lit;
}

class OneMonitorFrame : public testing::Test {
protected:
    OffscreenGl gl{kWidth, kHeight};

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        settings = DefaultSettings();
        const std::string maps = SourceFile("data/bmp");
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", maps.c_str());
        DeriveBodyCounts(settings);
        settings.showlegend = 1;
        settings.drawmoons = 1;
        settings.clockhands = 1;
        window_.world.clocks.utcClock = [] { return int64_t{1700000000}; };  // 2023-11-14, for real time
        window_.overlay.now = FixedNow;
        StartSceneInWindow(window_, kWidth, kHeight);
        started_ = true;
        ASSERT_TRUE(WaitFor([this] { return CatalogueOrbitsReady(window_.world.catalogues); }))
            << "the catalogues were not ready within 60 s";
        // Every map is loaded, one per frame, before any frame is compared.
        for (int frame = 0; frame < 60; ++frame) Step();
        // The first drawing starts from InitScene's OpenGL state; every later
        // one, like every frame of the program, from the state the last left.
        Draw(kWholeWindow);
    }

    void TearDown() override {
        if (started_) StopScene(window_);
    }

    static bool WaitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }

    void Step() {
        StepFrame(window_.world, window_.scene, window_.views, settings, KeyboardState{});
        ApplyStepToGl(window_.world, window_.scene, settings);
        if (!settings.paused) AdvanceClocks(window_.world.clocks, settings);
    }

    // The stepped world drawn through `layout`, as DrawFrame draws it after its
    // step: the views, then the overlay. Whatever a drawing takes from the
    // frame's chance (the comets' flicker) or the frame-rate count is the same
    // for every layout.
    std::vector<Pixel> Draw(const Layout& layout) {
        OnMonitorsChanged(window_, {layout.monitors, layout.windowLeft, layout.windowTop});
        OnWindowResized(window_, kWidth, kHeight);
        std::srand(7);
        window_.overlay.frameCounter = 0;
        std::snprintf(window_.overlay.statusText, sizeof window_.overlay.statusText, "%s", "30.0 fps");
        ClearFrame(window_.scene, settings);
        for (const SceneView& view : window_.views.views) {
            RenderView(window_.world, window_.scene, view, settings);
        }
        if (layout.monitors.empty()) ExpectTheWindowWideProjection();
        DrawOverlay(window_.overlay, window_.world.solarSystem, settings, PrimaryView(window_.views));
        return gl.ReadPixels();
    }

    // The whole-window view sees the scene as the frame did before it had
    // views: the window's viewport, 45° high, the window's aspect.
    void ExpectTheWindowWideProjection() {
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[0], 0);
        EXPECT_EQ(viewport[1], 0);
        EXPECT_EQ(viewport[2], kWidth);
        EXPECT_EQ(viewport[3], kHeight);
        GLdouble drawn[16], expected[16];
        glGetDoublev(GL_PROJECTION_MATRIX, drawn);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        const SceneState& scene = window_.scene;
        gluPerspective(45.0, static_cast<double>(kWidth) / kHeight, scene.nearPlane, scene.farPlane);
        glGetDoublev(GL_PROJECTION_MATRIX, expected);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(drawn[i], expected[i]) << "projection element " << i;
    }

    // Draws `frames` frames through every layout and expects each one-monitor
    // frame to equal the whole window's; returns the last whole-window frame.
    std::vector<Pixel> CompareFrames(int frames, const std::function<void()>& afterStep = [] {}) {
        std::vector<Pixel> whole;
        for (int frame = 0; frame < frames; ++frame) {
            StepFrame(window_.world, window_.scene, window_.views, settings, KeyboardState{});
            ApplyStepToGl(window_.world, window_.scene, settings);
            afterStep();
            whole = Draw(kWholeWindow);
            for (const Layout& layout : kOneMonitorLayouts) {
                const std::vector<Pixel> monitor = Draw(layout);
                int differing = 0;
                for (size_t i = 0; i < whole.size(); ++i) {
                    if (std::memcmp(&whole[i], &monitor[i], sizeof(Pixel)) != 0) ++differing;
                }
                EXPECT_EQ(differing, 0) << layout.name << ", frame " << frame;
            }
            if (!settings.paused) AdvanceClocks(window_.world.clocks, settings);
        }
        return whole;
    }

    RenderWindowState window_;
    Settings& settings = window_.settings;  // the window's live record, which its frames read

private:
    bool started_ = false;
};

TEST_F(OneMonitorFrame, TheTourIsDrawnAsOverTheWholeWindow) {
    const std::vector<Pixel> whole = CompareFrames(3);
    EXPECT_GT(CountLit(whole, 0, 0, kWidth, kHeight), 200) << "a frame with something in it";
    // The status line, bottom left.
    EXPECT_GT(CountLit(whole, 0, 0, kWidth / 4, window_.overlay.legendHeight), 0);
}

TEST_F(OneMonitorFrame, TheLegendIsDrawnAsOverTheWholeWindow) {
    // Right at the target: the legend shows at full brightness, top left.
    const std::vector<Pixel> whole = CompareFrames(2, [this] { PrimaryCamera(window_.views).approachFactor = 1; });
    EXPECT_GT(CountLit(whole, 0, kHeight - 2 * window_.overlay.legendHeight, kWidth / 2, kHeight), 20) << "the title";
}

TEST_F(OneMonitorFrame, TheGeosynchronousViewIsDrawnAsOverTheWholeWindow) {
    settings.geosynchronous = 1;
    const std::vector<Pixel> whole = CompareFrames(3);
    EXPECT_GT(CountLit(whole, 0, 0, kWidth, kHeight), 200);
}

TEST_F(OneMonitorFrame, RealTimeIsDrawnAsOverTheWholeWindow) {
    settings.realtime = 1;
    const std::vector<Pixel> whole = CompareFrames(3);
    EXPECT_GT(CountLit(whole, 0, 0, kWidth, kHeight), 200);
}

}  // namespace
