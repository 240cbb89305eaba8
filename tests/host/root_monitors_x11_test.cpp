// The Linux program on the root window of two monitors of different sizes, side
// by side: each monitor gets a view of its own with the target at its centre.
// The heads: 800 x 600 at 0,0 and 640 x 480 at 800,0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "support/two_monitor_display_posix.h"

namespace {

TEST(RootWindowMonitors, EachMonitorCentresItsTarget) {
    if (!OnPath("Xvfb") || !OnPath("Xephyr")) GTEST_SKIP() << "Xvfb or Xephyr missing";
    ScratchDir scratch;
    TwoMonitorDisplay nested(scratch.Path());
    ASSERT_FALSE(nested.display().empty()) << "Xvfb or Xephyr did not start";

    const std::string shot = scratch.Path("root.png");
    // Every view's tour on Jupiter, close up, and nothing else: no trails,
    // rings, grid, stars, comets or asteroids.
    const std::vector<std::string> args = {ORVANE_LINUX_PROGRAM,
                                           "-root",
                                           "-frames",
                                           "30",
                                           "-screenshot",
                                           shot,
                                           "-planetzoom",
                                           "-planetspecific",
                                           "-targetplanet",
                                           "5",
                                           "-cameraapproachnum",
                                           "0",
                                           "-cameraretreatnum",
                                           "0",
                                           "-orbitbrightness",
                                           "0",
                                           "-no-drawminorrings",
                                           "-no-celestialgrid",
                                           "-starscale",
                                           "0",
                                           "-cometscale",
                                           "0",
                                           "-asteroidscale",
                                           "0"};
    const std::vector<std::string> env = {"DISPLAY=" + nested.display(), "XDG_CONFIG_HOME=" + scratch.Path()};
    ASSERT_EQ(WaitForProgram(StartProgram(args, env), 100), 0);
    Image image;
    ASSERT_TRUE(ReadPng(shot, image));
    ASSERT_EQ(image.width, 1440);
    ASSERT_EQ(image.height, 600);
    EXPECT_TRUE(image.Lit(400, 300, 2)) << "the 800 x 600 monitor's centre";
    EXPECT_TRUE(image.Lit(800 + 320, 240, 2)) << "the 640 x 480 monitor's centre";
    // One view over the whole root would have put the target on the seam.
    EXPECT_FALSE(image.Lit(720, 300, 2)) << "the middle of the root window";
    EXPECT_FALSE(image.Lit(1120, 560, 10)) << "below the smaller monitor";
}

}  // namespace
