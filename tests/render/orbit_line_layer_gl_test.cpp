// The orbit lines drawn through the processor's layer look as the same lines
// drawn by GL one by one: at full scale with every asteroid and comet orbit,
// at the same instant, the mean difference over the frame stays within 2/255
// per channel and no 32 x 32 block's mean moves by more than 8/255. Three
// places of the tour: inside the belt, near the Sun and far out, where the
// belt's lines are few and long, cross the Sun's disc, or crowd into a ring;
// in a small frame, where the lines crowd, and in one the size of a screen,
// where the layer holds its pixels in several bands of rows and lines cross
// from one band into the next. No row of pixels may differ by more than a
// block: a seam where two bands meet would show as a line across the frame.
// The frame drawn one by one is the drawing through GL as it stands, each
// catalogue's lines and then its bodies; through the layer both catalogues'
// lines are laid over the frame at once before the bodies, so it also
// bounds what that changes (asteroids over the comets' lines that cross them).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bodies/catalogues.h"
#include "camera/camera.h"
#include "host/frame_loop.h"
#include "host/render_state.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "render/scene.h"
#include "render/scene_views.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"
#include "support/scene_in_window.h"
#include "support/source_file.h"

namespace {

constexpr int kBlock = 32;
using Pixel = OffscreenGl::Pixel;

struct FrameSize {
    int width, height;
};
const FrameSize kSizes[] = {{256, 192}, {1024, 768}};

struct Place {
    const char* name;
    int body;          // the camera's distance is this body's orbit radius ...
    double share;      // ... times this
    float pitch, yaw;  // degrees
};

const Place kPlaces[] = {
    {"inside the belt, looking along it", 4, 1.35, 4, 40},
    {"near the Sun, the belt behind it", 1, 2.5, 10, 200},
    {"far out, the whole belt in view", 9, 2.5, 35, 120},
};

struct Difference {
    double meanPerChannel = 0;  // over the frame, 0 to 255
    double worstBlock = 0;      // largest difference of a block's channel means
    int worstBlockX = 0, worstBlockY = 0;
    double worstRow = 0;  // largest difference of a row's channel means
    int worstRowY = 0;
};

Difference Compare(const std::vector<Pixel>& a, const std::vector<Pixel>& b, FrameSize size) {
    const int width = size.width, height = size.height;
    Difference d;
    double total = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        total += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    }
    d.meanPerChannel = total / (3.0 * a.size());
    for (int y = 0; y < height; ++y) {
        double sum[3] = {};
        for (int x = 0; x < width; ++x) {
            const Pixel &p = a[y * width + x], &q = b[y * width + x];
            sum[0] += p.r - q.r;
            sum[1] += p.g - q.g;
            sum[2] += p.b - q.b;
        }
        for (double s : sum) {
            if (std::fabs(s) / width > d.worstRow) {
                d.worstRow = std::fabs(s) / width;
                d.worstRowY = y;
            }
        }
    }
    for (int by = 0; by < height / kBlock; ++by) {
        for (int bx = 0; bx < width / kBlock; ++bx) {
            double sum[3] = {};
            for (int y = by * kBlock; y < (by + 1) * kBlock; ++y) {
                for (int x = bx * kBlock; x < (bx + 1) * kBlock; ++x) {
                    const Pixel &p = a[y * width + x], &q = b[y * width + x];
                    sum[0] += p.r - q.r;
                    sum[1] += p.g - q.g;
                    sum[2] += p.b - q.b;
                }
            }
            for (double s : sum) {
                const double mean = std::fabs(s) / (kBlock * kBlock);
                if (mean > d.worstBlock) {
                    d.worstBlock = mean;
                    d.worstBlockX = bx;
                    d.worstBlockY = by;
                }
            }
        }
    }
    return d;
}

// Lines of the belt's far side lie over and behind the bodies: enough lit
// pixels that a missing or misplaced layer would show.
double MeanLevel(const std::vector<Pixel>& pixels) {
    double total = 0;
    for (const Pixel& p : pixels) total += p.r + p.g + p.b;
    return total / (3.0 * pixels.size());
}

class OrbitLineLayerFrame : public testing::TestWithParam<FrameSize> {
protected:
    const FrameSize size = GetParam();
    OffscreenGl gl{size.width, size.height};

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        settings = DefaultSettings();
        const std::string maps = SourceFile("data/bmp");
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", maps.c_str());
        settings.starscale = settings.asteroidscale = settings.cometscale = 100;
        settings.drawmoons = 1;
        settings.drawasteroidorbits = settings.drawcometorbits = 1;
        DeriveBodyCounts(settings);
        StartSceneInWindow(window_, size.width, size.height);
        started_ = true;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!CatalogueOrbitsReady(window_.world.catalogues) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(CatalogueOrbitsReady(window_.world.catalogues)) << "the catalogues were not ready within 120 s";
        // Every map is loaded, one per frame, before any frame is compared.
        for (int frame = 0; frame < 60; ++frame) {
            StepFrame(window_.world, window_.scene, window_.views, settings, KeyboardState{});
        }
    }

    void TearDown() override {
        if (started_) StopScene(window_);
    }

    // The stepped world from the place, its orbit lines drawn one way or the other.
    std::vector<Pixel> Draw(const Place& place, bool inLayer) {
        CameraState& camera = PrimaryCamera(window_.views);
        camera.targetBody = 0;  // the Sun: the scene is not shifted
        camera.approachFactor = 0;
        camera.cameraDistance =
            static_cast<float>(window_.world.solarSystem.bodies[place.body].orbitRadius * place.share);
        camera.cameraPitch = place.pitch;
        camera.cameraYaw = place.yaw;
        camera.dblCameraXDiff = camera.dblCameraYDiff = camera.dblCameraZDiff = 0;
        window_.scene.orbitLinesInLayer = inLayer;
        std::srand(7);  // the comet tails flicker alike
        ClearFrame(window_.scene, settings);
        for (const SceneView& view : window_.views.views) {
            RenderView(window_.world, window_.scene, view, settings);
        }
        return gl.ReadPixels();
    }

    RenderWindowState window_;
    Settings& settings = window_.settings;  // the window's live record, which its frames read

private:
    bool started_ = false;
};

TEST_P(OrbitLineLayerFrame, LooksAsTheLinesDrawnOneByOne) {
    const int width = size.width, height = size.height;
    StepFrame(window_.world, window_.scene, window_.views, settings, KeyboardState{});
    for (const Place& place : kPlaces) {
        const std::vector<Pixel> exact = Draw(place, false);
        const std::vector<Pixel> layer = Draw(place, true);
        if (const char* folder = std::getenv("ORBIT_LAYER_FRAMES")) {
            // For a look: both frames side by side as a PPM, exact on the left.
            const std::string path = std::string(folder) + "/" + std::to_string(width) + "-" +
                                     std::to_string(&place - kPlaces) + ".ppm";
            if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
                std::fprintf(f, "P6 %d %d 255\n", 2 * width, height);
                for (int y = height - 1; y >= 0; --y) {
                    for (const std::vector<Pixel>* frame : {&exact, &layer}) {
                        std::fwrite(&(*frame)[static_cast<size_t>(y) * width], sizeof(Pixel), width, f);
                    }
                }
                std::fclose(f);
            }
        }
        const Difference d = Compare(exact, layer, size);
        EXPECT_GT(MeanLevel(exact), 2.0) << place.name << ": the lines light the frame";
        EXPECT_LE(d.meanPerChannel, 2.0) << place.name;
        EXPECT_LE(d.worstBlock, 8.0) << place.name << ": block " << d.worstBlockX << ", " << d.worstBlockY;
        EXPECT_LE(d.worstRow, 8.0) << place.name << ": row " << d.worstRowY;
        std::printf("%dx%d, %s: mean level %.2f, mean difference %.3f, worst block %.2f, worst row %.2f\n", width,
                    height, place.name, MeanLevel(exact), d.meanPerChannel, d.worstBlock, d.worstRow);
    }
}

INSTANTIATE_TEST_SUITE_P(SmallAndScreenSized, OrbitLineLayerFrame, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<FrameSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
