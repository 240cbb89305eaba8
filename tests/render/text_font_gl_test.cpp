// Baked fonts and the overlay drawn off-screen and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gl.h"
#include "render/overlay.h"
#include "render/scene.h"
#include "render/text_label.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"

namespace {

// The projection set up in SetUp maps one unit to one pixel, so these bounds serve both as drawing
// coordinates and as pixel indices.
constexpr int kWidth = 320, kHeight = 240;

class TextGL : public testing::Test {
protected:
    Settings settings = DefaultSettings();  // the test's own record
    OverlayState overlay;

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Bottom and top are passed swapped so that y grows downwards. Read-back rows still count
        // from the bottom, which is why Brightest flips y.
        glOrtho(0, kWidth, kHeight, 0, -1, 1);  // pixels, y down
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // White over a black clear with alpha blending makes a pixel's red value follow the text's
        // opacity, which is what the brightness limits in the tests measure.
        glColor3f(1, 1, 1);
    }
    // Runs before any member is destroyed, so the overlay is shut down while the context in gl
    // still exists.
    void TearDown() override { ShutdownOverlay(overlay); }

    static FontDescription Font(int32_t height) {
        FontDescription font;
        font.height = height;
        font.weight = 400;
        std::strcpy(font.faceName, "Arial Narrow");
        return font;
    }
    void Clear() { glClear(GL_COLOR_BUFFER_BIT); }
    // Brightest red value inside the rectangle, y from the top.
    int Brightest(int left, int top, int right, int bottom) const {
        const std::vector<OffscreenGl::Pixel> pixels = gl.ReadPixels();
        int brightest = 0;
        // The rectangle is cut to the window, right and bottom exclusive; an empty one gives 0.
        for (int y = std::max(top, 0); y < std::min(bottom, kHeight); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, kWidth); ++x) {
                // Row 0 from the top is row 239 of the read-back.
                brightest = std::max<int>(brightest, gl.At(pixels, x, kHeight - 1 - y).r);
            }
        }
        return brightest;
    }
    // The whole frame as raw bytes, so two frames compare exactly, with no tolerance.
    std::vector<uint8_t> Frame() const {
        const std::vector<OffscreenGl::Pixel> pixels = gl.ReadPixels();
        const auto* bytes = reinterpret_cast<const uint8_t*>(pixels.data());
        return std::vector<uint8_t>(bytes, bytes + pixels.size() * sizeof(OffscreenGl::Pixel));
    }

    OffscreenGl gl{kWidth, kHeight};
};

TEST_F(TextGL, BuildClampsTheCodeRange) {
    const FontDescription font = Font(18);
    GLTextFont textFont;
    textFont.Build(&font, -5, 300, 32, GL_NEAREST);
    EXPECT_EQ(textFont.firstChar, 0);
    EXPECT_EQ(textFont.lastChar, 255);
    EXPECT_TRUE(textFont.built);
    // Sorting brings a zero name to the front and equal names together, so std::unique returns the
    // end only if all 256 differ.
    std::vector<GLuint> names(textFont.glyphTextures, textFont.glyphTextures + 256);
    std::sort(names.begin(), names.end());
    EXPECT_NE(names.front(), 0u);
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "256 distinct names";
    // A generated name counts as a texture only once it has been bound, so this shows that the
    // last glyph's texture was really made.
    EXPECT_TRUE(glIsTexture(textFont.glyphTextures[255]));
}

TEST_F(TextGL, UploadedTextureIsTheLuminanceAlphaImage) {
    const FontDescription font = Font(18);
    GLTextLabel label;
    ASSERT_TRUE(label.Create(32, 32, &font));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    label.RenderText("Q");
    std::vector<uint8_t> uploaded(32 * 32 * 2);
    // Rows are read without padding. At 32 texels a row is 64 bytes and would fit the default
    // alignment of 4 anyway, but 33 texels would give 66 bytes padded to 68.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, uploaded.data());
    EXPECT_TRUE(std::equal(uploaded.begin(), uploaded.end(), label.luminanceAlpha.get()));
    glDeleteTextures(1, &texture);
}

TEST_F(TextGL, CharactersOutsideTheRangeDrawNothingAndKeepThePen) {
    const FontDescription font = Font(18);
    GLTextFont textFont;
    textFont.Build(&font, 32, 128, 32, GL_NEAREST);

    textFont.DrawString(10, 10, 1, "AB");
    const std::vector<uint8_t> plain = Frame();
    EXPECT_GT(Brightest(10, 10, 60, 40), 200) << "text is drawn";
    EXPECT_EQ(Brightest(0, 0, 10, kHeight), 0) << "nothing left of the pen's start";

    Clear();
    // Codes 10, 200 and 31 lie outside 32 to 128. The literal is split because B is a hex digit
    // and would otherwise join the \xc8 escape. Had a skipped character moved the pen, B would
    // land elsewhere and the frames would differ.
    textFont.DrawString(10, 10, 1, "A\n\xc8" "B\x1f");
    EXPECT_EQ(Frame(), plain);

    Clear();
    textFont.DrawString(10, 10, 1, "\n\t\xc8\xff");
    EXPECT_EQ(Brightest(0, 0, kWidth, kHeight), 0);
}

TEST_F(TextGL, FailedLabelLoadsATransparentTexture) {
    GLTextLabel label;
    ASSERT_FALSE(label.Create(0, 0, nullptr));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Although it returns 0, the call must still load an image: with an incomplete texture GL
    // draws the quad untextured, here in solid white, and the check for a black frame would fail.
    EXPECT_EQ(label.RenderText("A"), 0);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(0, 0);
    glTexCoord2f(0, 0);
    glVertex2f(0, 50);
    glTexCoord2f(1, 0);
    glVertex2f(50, 50);
    glTexCoord2f(1, 1);
    glVertex2f(50, 0);
    glEnd();
    EXPECT_EQ(Brightest(0, 0, kWidth, kHeight), 0);
    glDeleteTextures(1, &texture);
}

class OverlayGL : public TextGL {
protected:
    SceneViews views_;
    World world_;  // the bodies, clocks and catalogues the test draws

    void SetUp() override {
        // The base sets up the GL state the overlay draws with, so it comes first.
        TextGL::SetUp();
        settings.legendsize = 10;
        settings.paused = 0;
        InitOverlay(overlay, settings);
        ResizeOverlay(overlay, settings, kWidth, kHeight, kHeight);
        std::strcpy(overlay.statusText, "PAUSED");
    }
};

TEST_F(OverlayGL, StatusLineSitsInTheBottomLeftCorner) {
    EXPECT_EQ(overlay.legendHeight, 10);
    // PrimaryView needs a laid-out view to return, so this comes before drawing.
    LayOutViewsIfNone(world_, views_, settings);
    DrawOverlay(overlay, world_.solarSystem, settings, PrimaryView(views_));
    EXPECT_GT(Brightest(0, kHeight - 10, 80, kHeight), 200);
    EXPECT_EQ(Brightest(0, 0, kWidth, kHeight - 10), 0);
}

// The settings sheet applies a new legend size while the window keeps its
// size: the next frame draws with fonts of that size, not the old ones. (The
// window fits 24 lines of 10 pixels, so a smaller size is the one that shows.)
TEST_F(OverlayGL, NewLegendSizeTakesEffectAtTheNextFrame) {
    // Only the setting changes, with no call to ResizeOverlay, so DrawOverlay itself has to notice
    // it.
    settings.legendsize = 6;
    LayOutViewsIfNone(world_, views_, settings);
    DrawOverlay(overlay, world_.solarSystem, settings, PrimaryView(views_));
    EXPECT_EQ(overlay.legendHeight, 6);
    EXPECT_EQ(overlay.legendLogFont.height, 6);
    // The title font is twice the legend's height: 2 x 6.
    EXPECT_EQ(overlay.titleLogFont.height, 12);
    // The status line now sits in the bottom 6 rows.
    EXPECT_GT(Brightest(0, kHeight - 6, 80, kHeight), 0);
    // Text still drawn at 10 pixels could light rows 230 to 233, which must stay black.
    EXPECT_EQ(Brightest(0, 0, kWidth, kHeight - 6), 0);
}

TEST_F(OverlayGL, LegendFadesInNearTheTarget) {
    Planet earth;
    earth.name = "Earth";
    earth.period = 1;
    earth.distance = 1;
    // Eleven lines; descenders may reach a little past the last one.
    const int bottomOfLegend = 12 * overlay.legendHeight;

    // The last argument drives the fade: nothing at 0.75, full at 1 and about half at 0.875,
    // midway between. This draw leaves the frame black, so the next one needs no clear.
    DrawLegendFor(overlay, earth, 3, 0.1f, 0.75f);
    EXPECT_EQ(Brightest(0, 0, kWidth, kHeight), 0);

    DrawLegendFor(overlay, earth, 3, 0.1f, 1.0f);
    EXPECT_GT(Brightest(0, 0, 100, 2 * overlay.legendHeight), 200) << "title";
    // With 10-pixel lines this is rows 100 to 109, below the title's double-height band at rows 0
    // to 19.
    EXPECT_GT(Brightest(0, 10 * overlay.legendHeight, kWidth, 11 * overlay.legendHeight), 200) << "line 10";
    EXPECT_EQ(Brightest(0, bottomOfLegend, kWidth, kHeight), 0);

    // Without this the half-faded text would blend over the bright legend and read too high.
    Clear();
    DrawLegendFor(overlay, earth, 3, 0.1f, 0.875f);
    const int halfBright = Brightest(0, 0, kWidth, kHeight);
    // Half of 255 is about 127; the limits leave room for glyph edges and rounding.
    EXPECT_GT(halfBright, 90);
    EXPECT_LT(halfBright, 140);
}

}  // namespace
