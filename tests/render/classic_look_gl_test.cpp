// The Classic look is the drawing as it stood before the Enhanced look was
// added beside it, pixel for pixel. Each instant is drawn from a fixed tour
// with the shipped maps and catalogues, and its frame's checksum is compared
// with the checksum that drawing gave. After a deliberate change of the
// Classic drawing (or another Mesa), run the test natively and under Wine and
// paste the checksums each prints; look at the frames first
// (ORVANE_LOOK_FRAMES=dir writes them as PPM).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bodies/catalogues.h"
#include "host/frame_loop.h"
#include "host/render_state.h"
#include "orbit/clocks.h"
#include "render/overlay.h"
#include "render/scene.h"
#include "render/scene_views.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/environment.h"
#include "support/offscreen_gl.h"
#include "support/scene_in_window.h"
#include "support/scratch_dir.h"
#include "support/source_file.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
using Pixel = OffscreenGl::Pixel;

struct Instant {
    const char* name;
    bool fullScale;  // every catalogue record and the moons
    int target;      // the body the camera stays with, -1 for the whole tour
    int frames;      // drawn from the start; the last one is compared
    uint64_t checksum;
    // The Windows build's frame differs in two ways, both the system's and
    // not the drawing's: its comet tails flicker from the Windows C library's
    // generator (another sequence, RAND_MAX 32767), and its spheres and ring
    // come from the system's GLU (under Wine, Wine's own, whose sine and
    // cosine differ from glibc's in the last bit: a few vertices move by a
    // fraction of a pixel, a handful of pixels by one level). Where neither
    // shows, as the Sun up close, both checksums are the same.
    uint64_t windowsChecksum;
};

const Instant kInstants[] = {
    {"defaults, the tour's first approach", false, -1, 40, 0x6ab1770585d96fe5ull, 0x8a0ad312a2d76265ull},
    {"defaults, the Sun up close", false, 0, 400, 0x62179b846cf5e858ull, 0x62179b846cf5e858ull},
    {"defaults, Saturn and its ring", false, 6, 250, 0xc83c8c40bb903420ull, 0x451acdcadb2507ceull},
    {"full scale, the tour's first approach", true, -1, 40, 0x069d73e6079ab360ull, 0x4b32c91f5c38db76ull},
    {"full scale, Jupiter and its moons", true, 5, 250, 0x6ed0d2019110ca79ull, 0x1e71f0fd62549f70ull},
    {"full scale, the Earth", true, 3, 180, 0x703e11aaf4bc03e1ull, 0xd26389f8649aae10ull},
};

uint64_t Checksum(const std::vector<Pixel>& pixels) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (const Pixel& p : pixels) {
        for (uint8_t byte : {p.r, p.g, p.b}) hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

int Lit(const std::vector<Pixel>& pixels) {
    int lit = 0;
    for (const Pixel& p : pixels) lit += p.r + p.g + p.b > 96;
    return lit;
}

void WriteFrame(const std::string& path, const std::vector<Pixel>& pixels) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    std::fprintf(out, "P6 %d %d 255\n", kWidth, kHeight);
    for (int y = kHeight - 1; y >= 0; --y) std::fwrite(&pixels[y * kWidth], sizeof(Pixel), kWidth, out);
    std::fclose(out);
}

// dir/look-Instance.ppm, after the running test's parameter name.
std::string FramePath(const char* dir, const char* look) {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    name = name.substr(name.find('/') + 1);
    return std::string(dir) + "/" + look + "-" + name + ".ppm";
}

bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

class ClassicLook : public testing::TestWithParam<Instant> {
protected:
    OffscreenGl gl{kWidth, kHeight};

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        SetEnvironment("ORVANE_TOUR_SEED", "1");
        const Instant& instant = GetParam();
        settings = DefaultSettings();
        const std::string maps = SourceFile("data/bmp");
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", maps.c_str());
        if (instant.fullScale) {
            settings.starscale = settings.asteroidscale = settings.cometscale = 100;
            settings.drawmoons = 1;
        }
        if (instant.target >= 0) {
            settings.planetspecific = 1;
            settings.sequential = settings.randomorder = 0;
            settings.targetplanet = instant.target;
        }
        settings.enhancedlook = 0;
        DeriveBodyCounts(settings);
        Start();
    }

    void Start() {
        window_ = std::make_unique<RenderWindowState>();
        window_->settings = settings;
        StartSceneInWindow(*window_, kWidth, kHeight);
        started_ = true;
        ASSERT_TRUE(WaitFor([this] { return CatalogueOrbitsReady(window_->world.catalogues); }))
            << "the catalogues were not ready within 120 s";
    }

    void TearDown() override {
        if (started_) StopScene(*window_);
        window_.reset();
        UnsetEnvironment("ORVANE_TOUR_SEED");
    }

    // The same instant drawn again from the start, in the other look.
    void RestartWithLook(bool enhanced) {
        StopScene(*window_);
        window_.reset();
        started_ = false;
        settings.enhancedlook = enhanced ? 1 : 0;
        Start();
    }

    // The frames up to the instant, each stepped and drawn as DrawFrame does;
    // the comets' flicker drawn from the same chance in every frame.
    std::vector<Pixel> DrawUpTo(int frames) {
        std::vector<Pixel> pixels;
        for (int frame = 0; frame < frames; ++frame) {
            std::srand(7);
            DrawScene(window_->world, window_->scene, window_->views, window_->settings, window_->keys);
            if (frame + 1 == frames) pixels = gl.ReadPixels();
        }
        return pixels;
    }

    // The test's settings, which each start hands to its window.
    Settings settings{};

private:
    std::unique_ptr<RenderWindowState> window_;
    bool started_ = false;
};

TEST_P(ClassicLook, DrawsAsBefore) {
    const Instant& instant = GetParam();
    const std::vector<Pixel> pixels = DrawUpTo(instant.frames);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth * kHeight));
    EXPECT_GT(Lit(pixels), 100) << "a frame with something in it";
    if (const char* dir = std::getenv("ORVANE_LOOK_FRAMES")) {
        WriteFrame(FramePath(dir, "classic"), pixels);
    }
    char printed[32];
    std::snprintf(printed, sizeof printed, "0x%016llxull", static_cast<unsigned long long>(Checksum(pixels)));
#ifdef _WIN32
    const uint64_t recorded = instant.windowsChecksum;
#else
    const uint64_t recorded = instant.checksum;
#endif
    EXPECT_EQ(Checksum(pixels), recorded) << instant.name << ": " << printed;
}

// The Enhanced look adds light (glows, clouds) and shadows, but hides nothing
// the Classic one shows: a body turned black or a ring gone transparent loses
// far more lit pixels than the shadows darken (about a tenth of Saturn's).
// The sky's glow is drawn differently by design (a photograph of the Milky
// Way in place of the catalogue's glow, which lifts faint stars elsewhere),
// so here both looks draw the catalogue's: from the maps without the
// photograph.
TEST_P(ClassicLook, EnhancedShowsAllTheClassicLookShows) {
    const Instant& instant = GetParam();
    const std::vector<Pixel> classic = DrawUpTo(instant.frames);
    // The data folder as shipped, its catalogues beside the maps' folder.
    ScratchDir data;
    const std::filesystem::path shipped = std::filesystem::path(settings.texturedir).parent_path();
    const std::filesystem::path maps = std::filesystem::path(data.Path()) / "bmp";
    std::filesystem::create_directories(maps);
    for (const auto& file : std::filesystem::directory_iterator(shipped)) {
        if (file.is_regular_file()) std::filesystem::copy_file(file.path(), data.Path(file.path().filename().string()));
    }
    for (const auto& map : std::filesystem::directory_iterator(settings.texturedir)) {
        if (map.path().filename() != "milkyway.bmp") std::filesystem::copy_file(map.path(), maps / map.path().filename());
    }
    std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", maps.string().c_str());
    RestartWithLook(true);
    const std::vector<Pixel> enhanced = DrawUpTo(instant.frames);
    if (const char* dir = std::getenv("ORVANE_LOOK_FRAMES")) {
        WriteFrame(FramePath(dir, "enhanced"), enhanced);
    }
    EXPECT_GT(Lit(enhanced), Lit(classic) * 88 / 100) << instant.name;
    EXPECT_NE(Checksum(enhanced), Checksum(classic)) << instant.name << ": the Enhanced look changes the frame";
}

INSTANTIATE_TEST_SUITE_P(ThreeInstants, ClassicLook, testing::ValuesIn(kInstants),
                         [](const testing::TestParamInfo<Instant>& info) {
                             return std::string(info.param.fullScale ? "FullScale" : "Defaults") + "_" +
                                    std::to_string(info.index);
                         });

}  // namespace
