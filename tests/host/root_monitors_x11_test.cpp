// The Linux program on the root window of two monitors of different sizes, side
// by side, under each monitors choice. The heads: 800 x 600 at 0,0 and
// 640 x 480 at 800,0; every tour flies to Jupiter, close up, so a lit centre
// is a view's target.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "support/two_monitor_display_posix.h"

namespace {

const ImageRegion kLargeMonitor = {0, 0, 800, 600};
const ImageRegion kSmallMonitor = {800, 0, 640, 480};

// The root window after 30 frames with `-monitors choice`.
Image RootAfterThirtyFrames(int choice, const std::string& shotName) {
    ScratchDir scratch;
    TwoMonitorDisplay nested(scratch.Path());
    EXPECT_FALSE(nested.display().empty()) << "Xvfb or Xephyr did not start";
    if (nested.display().empty()) return {};
    const std::string shot = scratch.Path("root.png");
    // Every view's tour on Jupiter, close up, and nothing else: no trails,
    // rings, grid, stars, comets or asteroids.
    const std::vector<std::string> args = {ORVANE_LINUX_PROGRAM, "-root", "-frames", "30", "-screenshot", shot,
                                           "-monitors", std::to_string(choice), "-planetzoom", "-planetspecific",
                                           "-targetplanet", "5", "-cameraapproachnum", "0", "-cameraretreatnum", "0",
                                           "-orbitbrightness", "0", "-no-drawminorrings", "-no-celestialgrid",
                                           "-starscale", "0", "-cometscale", "0", "-asteroidscale", "0"};
    // Tours from a fixed seed: the same flights at every run.
    const std::vector<std::string> env = {"DISPLAY=" + nested.display(), "XDG_CONFIG_HOME=" + scratch.Path(),
                                          "ORVANE_TOUR_SEED=1"};
    EXPECT_EQ(WaitForProgram(StartProgram(args, env), 100), 0);
    Image image;
    EXPECT_TRUE(ReadPng(shot, image));
    // Kept beside the test program for a look.
    WritePng(shotName, image);
    return image;
}

class RootWindowMonitors : public testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("Xephyr")) GTEST_SKIP() << "Xvfb or Xephyr missing";
    }
};

TEST_F(RootWindowMonitors, EachMonitorCentresItsTarget) {
    const Image image = RootAfterThirtyFrames(0, "root-monitors-each.png");
    ASSERT_EQ(image.width, 1440);
    ASSERT_EQ(image.height, 600);
    EXPECT_TRUE(image.Lit(400, 300, 2)) << "the 800 x 600 monitor's centre";
    EXPECT_TRUE(image.Lit(800 + 320, 240, 2)) << "the 640 x 480 monitor's centre";
    // One view over the whole root would have put the target on the seam.
    EXPECT_FALSE(image.Lit(720, 300, 2)) << "the middle of the root window";
    EXPECT_FALSE(image.Lit(1120, 560, 10)) << "below the smaller monitor";
    // Tours of their own look at Jupiter from different sides.
    const double different = image.MeanDifference(kLargeMonitor, kSmallMonitor);
    std::printf("own tours: the monitors differ by %.2f a channel\n", different);
    EXPECT_GT(different, 1.5) << "each monitor shows a picture of its own";
}

// Both monitors follow the primary's tour: the smaller shows the larger's
// picture at 0.8 times its size (both are 4:3).
TEST_F(RootWindowMonitors, SameViewOnEveryMonitor) {
    const Image image = RootAfterThirtyFrames(1, "root-monitors-same.png");
    ASSERT_EQ(image.width, 1440);
    EXPECT_TRUE(image.Lit(400, 300, 2)) << "the 800 x 600 monitor's centre";
    EXPECT_TRUE(image.Lit(800 + 320, 240, 2)) << "the 640 x 480 monitor's centre";
    const double same = image.MeanDifference(kLargeMonitor, kSmallMonitor);
    std::printf("same view: the monitors differ by %.2f a channel\n", same);
    EXPECT_LT(same, 1.5) << "the two monitors show one picture";
}

TEST_F(RootWindowMonitors, PrimaryOnlyLeavesTheOtherBlack) {
    const Image image = RootAfterThirtyFrames(2, "root-monitors-primary.png");
    ASSERT_EQ(image.width, 1440);
    EXPECT_TRUE(image.Lit(400, 300, 2)) << "the primary monitor's centre";
    EXPECT_FALSE(image.AnyLit(kSmallMonitor)) << "the other monitor is black";
}

// One view across the root window: its target sits on the seam, and neither
// monitor's own centre is lit.
TEST_F(RootWindowMonitors, OneViewSpansBothMonitors) {
    const Image image = RootAfterThirtyFrames(3, "root-monitors-span.png");
    ASSERT_EQ(image.width, 1440);
    EXPECT_TRUE(image.Lit(720, 300, 2)) << "the middle of the root window";
    EXPECT_FALSE(image.Lit(400, 300, 2)) << "the 800 x 600 monitor's centre";
    EXPECT_FALSE(image.Lit(800 + 320, 240, 2)) << "the 640 x 480 monitor's centre";
}

}  // namespace
