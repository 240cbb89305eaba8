// The orbit-line layer hides its lines behind the depth it reads as a batch
// begins, and tests a batch against an earlier reading only when the caller
// hands that reading's number and the viewport is the one it was read from:
// a wrongly kept copy would hide lines behind bodies no longer there (or show
// them through bodies drawn since).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gl.h"
#include "render/orbit_line_layer.h"
#include "support/offscreen_gl.h"

namespace {

constexpr int kSize = 32;
constexpr float kLineY = 0.03f;  // normalised device y of the line

// The frame cleared; with `square`, depth only (the colour stays black) of a
// square nearer than the line over the left half of the view.
void DrawDepth(bool square) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!square) return;
    glEnable(GL_DEPTH_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glBegin(GL_QUADS);
    glVertex3f(-1, -1, -0.5f);
    glVertex3f(0, -1, -0.5f);
    glVertex3f(0, 1, -0.5f);
    glVertex3f(-1, 1, -0.5f);
    glEnd();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// An opaque white line across the view at depth 0.5, through the layer;
// returns the depth reading it was tested against.
uint64_t DrawLine(OrbitLineLayer& layer, uint64_t depthCopy) {
    layer.Begin(255, depthCopy);
    const float points[2][3] = {{-1, kLineY, 0}, {1, kLineY, 0}};
    const uint8_t white[3] = {255, 255, 255};
    layer.AddStrip(points, 2, white);
    layer.End();
    return layer.DepthCopy();
}

enum class Reading { none, last, earlier };

struct Case {
    const char* name;
    Reading handed;        // the number handed to the second batch
    int secondHeight;      // the second batch's viewport height
    bool squareStillHides; // the second batch tests against the first reading
};

const Case kCases[] = {
    {"no number: the depth is read anew", Reading::none, kSize, false},
    {"the last reading's number: that copy is used", Reading::last, kSize, true},
    {"an earlier reading's number: the depth is read anew", Reading::earlier, kSize, false},
    {"the last number in another viewport: the depth is read anew", Reading::last, kSize - 8, false},
};

class OrbitLineLayerDepth : public testing::Test {
protected:
    OffscreenGl gl{kSize, kSize};
    OrbitLineLayer layer;

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
    }
    void TearDown() override { layer.Free(); }

    // Lit pixels of the line's row in the left and the right half of a view `height` high.
    void CountLit(int height, int& left, int& right) {
        const std::vector<OffscreenGl::Pixel> pixels = gl.ReadPixels();
        const int row = static_cast<int>((kLineY + 1) / 2 * height);
        left = right = 0;
        for (int x = 0; x < kSize; ++x) {
            if (gl.At(pixels, x, row).r > 128) ++(x < kSize / 2 ? left : right);
        }
    }
};

TEST_F(OrbitLineLayerDepth, KeepsAReadingOnlyWhereTheCallerHandsItsNumberInItsViewport) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        glViewport(0, 0, kSize, kSize);
        DrawDepth(true);
        const uint64_t earlier = DrawLine(layer, 0);
        const uint64_t last = DrawLine(layer, 0);
        int left, right;
        CountLit(kSize, left, right);
        EXPECT_EQ(left, 0) << "the square hides the line's left half";
        EXPECT_EQ(right, kSize / 2);
        ASSERT_NE(earlier, last) << "every reading has a number of its own";

        // The square goes; the second batch is told of a reading, or not.
        glViewport(0, 0, kSize, c.secondHeight);
        DrawDepth(false);
        const uint64_t handed = c.handed == Reading::none ? 0 : c.handed == Reading::last ? last : earlier;
        const uint64_t tested = DrawLine(layer, handed);
        CountLit(c.secondHeight, left, right);
        EXPECT_EQ(left, c.squareStillHides ? 0 : kSize / 2);
        EXPECT_EQ(right, kSize / 2);
        EXPECT_EQ(tested == last, c.squareStillHides) << "DepthCopy names the reading tested against";
    }
}

}  // namespace
