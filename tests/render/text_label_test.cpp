// The label's image through the platform rasteriser: GDI under Wine, FreeType
// natively. No OpenGL context is current, so the texture uploads do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "render/text_label.h"

namespace {

FontDescription LegendFont(int32_t height) {
    FontDescription font;
    font.height = height;
    font.weight = 400;
    std::strcpy(font.faceName, "Arial Narrow");
    return font;
}

// Reads the first of a pixel's three bytes. Rows are stored bottom first and may be padded, so the
// row offset uses the stride and not three times the width. In a label 32 high, yFromTop 0 is row
// 31.
uint8_t Blue(const GLTextLabel& label, int x, int yFromTop) {
    const int row = label.height - 1 - yFromTop;  // bottom row first
    return label.pixels[row * TextRasterStride(label.width) + x * 3];
}

// Returns a copy, because the next RenderText draws into the label's same buffer. Any row padding
// is included in the comparison.
std::vector<uint8_t> Image(const GLTextLabel& label) {
    return std::vector<uint8_t>(label.pixels, label.pixels + TextRasterStride(label.width) * label.height);
}

TEST(TextLabel, RendersWhiteTextFromTheTopLeftAsCoverage) {
    const FontDescription font = LegendFont(18);
    GLTextLabel label;
    ASSERT_TRUE(label.Create(32, 32, &font));
    label.RenderText("Wg");
    EXPECT_GT(label.textWidth, 0);
    EXPECT_GE(label.textHeight, 16);
    // The bounds allow two pixels either way around the requested height of 18, since the
    // rasterisers may round a font's height differently.
    EXPECT_LE(label.textHeight, 20);

    int lit = 0, litBelowLine = 0, litLeft = 0;
    for (int y = 0; y < label.height; ++y) {
        for (int x = 0; x < label.width; ++x) {
            // The luminance-alpha image is also stored bottom row first but has no row padding, so
            // its index is simply row times width plus x, with two bytes for each pixel.
            const int pixel = (label.height - 1 - y) * label.width + x;
            const uint8_t blue = Blue(label, x, y);
            EXPECT_EQ(label.luminanceAlpha[pixel * 2], blue) << x << "," << y;
            EXPECT_EQ(label.luminanceAlpha[pixel * 2 + 1], blue) << x << "," << y;
            if (blue == 0) continue;
            ++lit;
            if (y >= 20) ++litBelowLine;
            if (x < 4) ++litLeft;
        }
    }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(litBelowLine, 0) << "one line of an 18-pixel font stays in the top rows";
    EXPECT_GT(litLeft, 0) << "the text starts at the left edge";
}

TEST(TextLabel, SameTextTwiceGivesTheSameImage) {
    const FontDescription font = LegendFont(18);
    GLTextLabel label;
    ASSERT_TRUE(label.Create(32, 32, &font));
    label.RenderText("W");
    const std::vector<uint8_t> first = Image(label);
    // Another character is drawn in between, so the last comparison holds only if each rendering
    // wipes out what the one before it left.
    label.RenderText("@");
    EXPECT_NE(Image(label), first);
    label.RenderText("W");
    EXPECT_EQ(Image(label), first);
}

TEST(TextLabel, TooWideTextEndsInAnEllipsisAndReportsItsFullWidth) {
    const FontDescription font = LegendFont(18);
    GLTextLabel label;
    ASSERT_TRUE(label.Create(64, 32, &font));
    const int32_t oneWidth = label.RenderText("M");
    label.RenderText("MMMMMMMMMMMM");
    // The reported width is that of the whole string, twelve times one M, even though the drawing
    // is cut to the label's 64 pixels.
    EXPECT_EQ(label.textWidth, 12 * oneWidth);
    EXPECT_GT(label.textWidth, label.width);

    int rightmost = -1;
    for (int x = 0; x < label.width; ++x) {
        for (int y = 0; y < label.height; ++y) {
            // Columns are visited left to right, so the last assignment keeps the rightmost one.
            // The threshold of 64 passes over faint smoothed edges.
            if (Blue(label, x, y) > 64) rightmost = x;
        }
    }
    // Must stop the test on failure: if nothing was lit, rightmost would still be -1 and Blue
    // would read outside the row.
    ASSERT_GE(rightmost, label.width / 2);
    // The last thing drawn is a dot on the baseline, not the tall stroke of an M.
    int top = label.height, bottom = -1;
    for (int y = 0; y < label.height; ++y) {
        if (Blue(label, rightmost, y) > 64) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A dot spans at most five rows and, on an 18-pixel line, starts in the lower half; the stroke
    // of an M would be taller and start higher.
    EXPECT_LE(bottom - top, 4);
    EXPECT_GE(top, 9);
}

TEST(TextLabel, FailedCreationLeavesNothingToRelease) {
    const FontDescription font = LegendFont(18);
    GLTextLabel label;
    // A size of zero makes Create fail. The pointers must then be null and the width 0, so that a
    // later cleanup finds nothing to free.
    EXPECT_FALSE(label.Create(0, 0, &font));
    EXPECT_EQ(label.raster, nullptr);
    EXPECT_EQ(label.pixels, nullptr);
    EXPECT_EQ(label.luminanceAlpha, nullptr);
    EXPECT_EQ(label.width, 0);
}

TEST(TextLabel, UnknownFaceStillDrawsText) {
    FontDescription font = LegendFont(18);
    // The rasteriser is expected to fall back to another face, so only the presence of some lit
    // pixel is checked, not its shape.
    std::strcpy(font.faceName, "No Such Face At All");
    GLTextLabel label;
    ASSERT_TRUE(label.Create(32, 32, &font));
    label.RenderText("W");
    const std::vector<uint8_t> image = Image(label);
    EXPECT_TRUE(std::any_of(image.begin(), image.end(), [](uint8_t b) { return b != 0; }));
}

TEST(TextLabel, LuminanceAlphaSkipsRowPadding) {
    // Two 5-pixel rows: 15 bytes of pixels plus one byte of padding each.
    const uint8_t pixels[32] = {1, 9, 9, 2, 9, 9, 3, 9, 9, 4, 9, 9, 5, 9, 9, 77,
                                6, 9, 9, 7, 9, 9, 8, 9, 9, 9, 9, 9, 10, 9, 9, 77};
    uint8_t result[20];
    // The second row begins at byte 16, not 15. Code that ignored the padding would pick up the 77
    // as its sixth value, where 6 is expected; the 9s fill the two colour bytes that must not be
    // read.
    BlueToLuminanceAlpha(pixels, 5, 2, result);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(result[2 * i], i + 1);
        EXPECT_EQ(result[2 * i + 1], i + 1);
    }
}

}  // namespace
