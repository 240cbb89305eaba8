// The DPI X desktops publish in the Xft.dpi resource (what `xrdb` loads into
// the root window's RESOURCE_MANAGER property), read by the program and turned
// into larger overlay text.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host/display_dpi_x11.h"
#include "support/scratch_dir.h"
#include "support/two_monitor_display_posix.h"

namespace {

// A private Xvfb (the resources are the display's, so no other test sees them)
// and a connection held for the test's length: Xvfb resets, and forgets the
// resources, when its last client leaves.
class XftDpiDisplay : public testing::Test {
protected:
    ScratchDir scratch;
    XServer server{{"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, "",
                   scratch.Path("xvfb-number")};
    Display* display = nullptr;

    void SetUp() override {
        if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb missing";
        ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
        display = XOpenDisplay(server.display().c_str());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        if (display != nullptr) XCloseDisplay(display);
    }

    // As `xrdb -load` does; a fresh connection reads them (Xlib keeps the
    // string it found when the display was opened).
    void LoadResources(const char* resources) {
        XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources), static_cast<int>(std::strlen(resources)));
        XSync(display, False);
    }
    int DpiSeenByANewClient() {
        Display* client = XOpenDisplay(server.display().c_str());
        if (client == nullptr) return -1;
        const int dpi = XftDpi(client);
        XCloseDisplay(client);
        return dpi;
    }

    // The status line's bounding box ("..." until the first frame rate) in a
    // screenshot of the program, with nothing else drawn. Its window fills the
    // 768-pixel screen, so 24 lines of 16 pixels at 96 DPI, and of 32 at 192, fit.
    struct Box {
        int width = 0, height = 0;
    };
    Box StatusLineBox() {
        const std::string shot = scratch.Path("status.png");
        const std::vector<std::string> args = {ORVANE_LINUX_PROGRAM, "-frames", "5", "-screenshot", shot,
                                               "-no-showlegend", "-legendsize", "16",
                                               "-orbitbrightness", "0", "-no-celestialgrid",
                                               "-starscale", "0", "-cometscale", "0", "-asteroidscale", "0",
                                               "-no-solids", "-no-wireframe"};
        const std::vector<std::string> env = {"DISPLAY=" + server.display(), "XDG_CONFIG_HOME=" + scratch.Path()};
        Box box;
        if (WaitForProgram(StartProgram(args, env), 100) != 0) return box;
        Image image;
        if (!ReadPng(shot, image)) return box;
        int left = image.width, right = -1, top = image.height, bottom = -1;
        // The bottom-left quarter holds the status line and nothing else.
        for (int y = image.height / 2; y < image.height; ++y) {
            for (int x = 0; x < image.width / 2; ++x) {
                const unsigned char* p = &image.rgb[3 * (static_cast<size_t>(y) * image.width + x)];
                if (p[0] < 48) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right >= 0) box = {right - left + 1, bottom - top + 1};
        return box;
    }
};

TEST_F(XftDpiDisplay, ReadsTheDpiDesktopsPublish) {
    EXPECT_EQ(DpiSeenByANewClient(), 0) << "no resources";
    LoadResources("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n");
    EXPECT_EQ(DpiSeenByANewClient(), 192);
    LoadResources("*customization:\t-color\nXft.dpi: 144\n");
    EXPECT_EQ(DpiSeenByANewClient(), 144);
    LoadResources("Xft.dpi:\tlarge\n");
    EXPECT_EQ(DpiSeenByANewClient(), 0) << "not a number: drawn at 96";
    LoadResources("Xcursor.size:\t48\n");
    EXPECT_EQ(DpiSeenByANewClient(), 0) << "no Xft.dpi";
}

TEST_F(XftDpiDisplay, StatusLineIsTwiceAsLargeAt192) {
    if (!OnPath("Xvfb")) GTEST_SKIP();
    const Box at96 = StatusLineBox();
    ASSERT_GT(at96.width, 0) << "no status line at 96 DPI";
    LoadResources("Xft.dpi:\t192\n");
    const Box at192 = StatusLineBox();
    ASSERT_GT(at192.width, 0) << "no status line at 192 DPI";
    std::printf("status line: %dx%d px at 96 DPI, %dx%d px at 192\n", at96.width, at96.height, at192.width,
                at192.height);
    EXPECT_NEAR(at192.height, 2 * at96.height, 1);
    EXPECT_NEAR(at192.width, 2 * at96.width, 2);
}

}  // namespace
