// The display scale: DPI / 96 from what the systems report, and the sizes it gives.
#include <gtest/gtest.h>

#include "render/display_scale.h"
#include "render/overlay.h"

namespace {

TEST(DisplayScale, FollowsTheDpiAndIgnoresWhatNoDisplayHas) {
    struct Case {
        int dpi;
        float scale;
    };
    const Case cases[] = {
        {96, 1}, {120, 1.25f}, {144, 1.5f}, {192, 2}, {288, 3},  // Windows' 100% to 300%
        {0, 1},                                                  // unknown
        {48, 0.5f}, {960, 10},                                   // the ends of what is taken
        {47, 1}, {961, 1}, {-96, 1}, {100000, 1},
    };
    // A DPI outside 48 to 960 gives scale 1 and is not clamped to the nearer end: 47 gives 1, not
    // 0.5.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DisplayScaleForDpi(c.dpi), c.scale) << c.dpi;
}

TEST(DisplayScale, ReadsXftDpiValues) {
    struct Case {
        const char* text;
        int dpi;
    };
    // The number may have blanks around it but no other text, and a fraction is rounded to the
    // nearest whole DPI. Text that gives no usable DPI yields 0, which DisplayScaleForDpi turns
    // into scale 1.
    const Case cases[] = {
        {"192", 192}, {"144.0", 144}, {"120.6", 121}, {" 96 ", 96}, {"96\t", 96},
        {"", 0}, {"big", 0}, {"192dpi", 0}, {"-96", 0}, {"0", 0}, {"1e300", 0}, {nullptr, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DpiFromResourceText(c.text), c.dpi) << (c.text ? c.text : "null");
}

// Pixel sizes round to the nearest whole number and never fall below 1, even for a size of 0. Line
// widths come out whole as well: 1.25 stays at 1, while 1.5 becomes 2.
TEST(DisplayScale, SizesRoundAndStayVisible) {
    EXPECT_EQ(ScaledPixels(18, 1), 18);
    EXPECT_EQ(ScaledPixels(18, 1.5f), 27);
    EXPECT_EQ(ScaledPixels(18, 2), 36);
    EXPECT_EQ(ScaledPixels(15, 1.25f), 19);  // 18.75
    EXPECT_EQ(ScaledPixels(1, 0.5f), 1);
    EXPECT_EQ(ScaledPixels(0, 2), 1);
    EXPECT_FLOAT_EQ(ScaledLineWidth(1), 1);
    EXPECT_FLOAT_EQ(ScaledLineWidth(1.25f), 1);
    EXPECT_FLOAT_EQ(ScaledLineWidth(1.5f), 2);
    EXPECT_FLOAT_EQ(ScaledLineWidth(2), 2);
    EXPECT_FLOAT_EQ(ScaledLineWidth(0.5f), 1);
}

}  // namespace
