#include "host/palette.h"

#include <gtest/gtest.h>

namespace {

TEST(Palette, ThreeThreeTwoFormatSpreadsEachFieldOverTheFullRange) {
    const std::vector<PaletteColor> colors = PaletteColors({8, 3, 0, 3, 3, 2, 6});
    ASSERT_EQ(colors.size(), 256u);
    EXPECT_EQ(colors[0].red, 0);
    EXPECT_EQ(colors[0].green, 0);
    EXPECT_EQ(colors[0].blue, 0);
    EXPECT_EQ(colors[255].red, 255);
    EXPECT_EQ(colors[255].green, 255);
    EXPECT_EQ(colors[255].blue, 255);
    // 1 * 255 / 7 truncated; green and blue are empty in index 1.
    EXPECT_EQ(colors[1].red, 36);
    EXPECT_EQ(colors[1].green, 0);
    EXPECT_EQ(colors[1].blue, 0);
    // Index 8 is the first green step, 64 the first of blue's four levels (255 / 3).
    EXPECT_EQ(colors[8].green, 36);
    EXPECT_EQ(colors[8].red, 0);
    EXPECT_EQ(colors[64].blue, 85);
    EXPECT_EQ(colors[64].red, 0);
}

TEST(Palette, DeepOrEmptyLayoutsGiveNoEntries) {
    EXPECT_TRUE(PaletteColors({32, 8, 16, 8, 8, 8, 0}).empty());
    EXPECT_TRUE(PaletteColors({16, 5, 11, 6, 5, 5, 0}).empty());
    EXPECT_TRUE(PaletteColors({0, 0, 0, 0, 0, 0, 0}).empty());
}

TEST(Palette, FieldsWithoutBitsStayDark) {
    // A 4-bit grey-less layout where blue has no bits: blue is 0 everywhere.
    const std::vector<PaletteColor> colors = PaletteColors({4, 2, 0, 2, 2, 0, 4});
    ASSERT_EQ(colors.size(), 16u);
    for (const PaletteColor& c : colors) EXPECT_EQ(c.blue, 0);
    EXPECT_EQ(colors[15].red, 255);
    EXPECT_EQ(colors[15].green, 255);
}

}  // namespace
