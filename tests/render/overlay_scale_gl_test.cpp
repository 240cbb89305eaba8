// The overlay on a high-DPI display: legendsize is the size at 96 DPI, and the
// legend's and the title's letters grow with the view's DPI / 96.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "gl.h"
#include "render/overlay.h"
#include "render/world.h"
#include "render/scene_views.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"
#include "support/overlay_view.h"

namespace {

constexpr int kWidth = 640, kHeight = 880;  // 24 lines of 36 pixels fit

struct LitRows {
    int top = -1, bottom = -1;  // from the window's top, inclusive
    int Height() const { return top < 0 ? 0 : bottom - top + 1; }
};

class OverlayScaleGL : public testing::Test {
protected:
    Settings settings = DefaultSettings();  // the test's own record
    OffscreenGl gl{kWidth, kHeight};
    OverlayState overlay;
    World world_;  // the bodies the legend names

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        settings = DefaultSettings();
        settings.legendsize = 18;  // the default
        settings.showlegend = 0;
        settings.paused = 1;
        InitOverlay(overlay, settings);
        ResizeOverlay(overlay, settings, kWidth, kHeight, kHeight);
    }
    void TearDown() override { ShutdownOverlay(overlay); }

    // The rows with lit pixels between top and bottom (from the window's top).
    LitRows RowsLit(int top, int bottom) const {
        const std::vector<OffscreenGl::Pixel> pixels = gl.ReadPixels();
        LitRows rows;
        for (int y = std::max(top, 0); y < std::min(bottom, kHeight); ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (gl.At(pixels, x, kHeight - 1 - y).r < 128) continue;
                if (rows.top < 0) rows.top = y;
                rows.bottom = y;
                break;
            }
        }
        return rows;
    }

    // Status line "EH" and title "HE" (capitals only: no ascender or
    // descender) drawn at `scale`; their letters' heights in pixels.
    void LetterHeights(float scale, int& legendLetters, int& titleLetters) {
        CameraState camera{};
        const SceneView view = WholeWindowView(kWidth, kHeight, camera, scale);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        std::strcpy(overlay.statusText, "EH");
        DrawOverlay(overlay, world_.solarSystem, settings, view);  // bakes the fonts for the scale
        legendLetters = RowsLit(kHeight / 2, kHeight).Height();

        glClear(GL_COLOR_BUFFER_BIT);
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kWidth, kHeight, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        Planet body;
        body.name = "HE";
        DrawLegendFor(overlay, body, 0, 1, 1);
        // The title fills the first two lines; the facts start on the third.
        titleLetters = RowsLit(0, 2 * overlay.legendHeight).Height();
    }
};

TEST_F(OverlayScaleGL, LettersGrowWithTheDpiWhileLegendsizeStaysTheSizeAt96) {
    int legend96 = 0, title96 = 0;
    LetterHeights(1, legend96, title96);
    EXPECT_EQ(overlay.legendHeight, 18);
    ASSERT_GT(legend96, 5);
    ASSERT_GT(title96, legend96);
    for (float scale : {1.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        int legend = 0, title = 0;
        LetterHeights(scale, legend, title);
        EXPECT_EQ(overlay.legendHeight, static_cast<int>(18 * scale));
        EXPECT_EQ(settings.legendsize, 18u) << "the stored size is the size at 96 DPI";
        EXPECT_NEAR(legend, legend96 * scale, 1.0);
        EXPECT_NEAR(title, title96 * scale, 1.0);
        std::printf("scale %.1f: legend letters %d px (%d at 96), title %d px (%d at 96)\n", scale, legend, legend96,
                    title, title96);
    }
    // Back on a 96-DPI monitor: the sizes at 96 again.
    int legend = 0, title = 0;
    LetterHeights(1, legend, title);
    EXPECT_EQ(legend, legend96);
    EXPECT_EQ(title, title96);
}

// The limit that keeps 24 lines in the window holds at any scale.
TEST_F(OverlayScaleGL, ScaledLegendStillFitsTwentyFourLines) {
    int legend = 0, title = 0;
    settings.legendsize = 30;
    LetterHeights(2, legend, title);
    EXPECT_EQ(overlay.legendHeight, kHeight / 24);
}

std::chrono::steady_clock::time_point AfterThreeAndAHalfMinutes() {
    return std::chrono::steady_clock::time_point{} + std::chrono::seconds(210);
}

// In a saver mode the status line has moved up by the drift of the moment
// (3 pixels at 3.5 minutes); in the programs' windows it stays put.
TEST_F(OverlayScaleGL, SaverStatusLineDriftsUpFromItsCorner) {
    const auto statusBottom = [&] {
        int legend = 0, title = 0;
        LetterHeights(1, legend, title);  // draws the status line first
        glClear(GL_COLOR_BUFFER_BIT);
        CameraState camera{};
        const SceneView view = WholeWindowView(kWidth, kHeight, camera, 1);
        DrawOverlay(overlay, world_.solarSystem, settings, view);
        return RowsLit(kHeight / 2, kHeight).bottom;
    };
    const int resting = statusBottom();
    ASSERT_GT(resting, 0);
    overlay.driftStart = std::chrono::steady_clock::time_point{};
    overlay.now = AfterThreeAndAHalfMinutes;
    overlay.drifts = true;
    const int drifted = statusBottom();
    overlay.drifts = false;
    overlay.now = std::chrono::steady_clock::now;
    EXPECT_EQ(OverlayDrift(210, 1).y, 3);
    EXPECT_EQ(drifted, resting - 3);
}

}  // namespace
