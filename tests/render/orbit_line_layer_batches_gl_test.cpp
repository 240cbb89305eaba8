// The orbit-line layer's batches: lines hide behind the depth read as the
// first batch begins, a later batch in the same viewport joins the lines held
// (with its own alpha, drawn after them) and both are laid over at one End,
// and a batch in another viewport first has the lines held laid over where
// they belong.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gl.h"
#include "render/orbit_line_layer.h"
#include "support/offscreen_gl.h"

namespace {

constexpr int kSize = 32;
constexpr float kLineY = 0.03f;  // normalised device y of the lines
using Pixel = OffscreenGl::Pixel;

struct Line {
    uint8_t rgb[3];
    uint8_t alpha;
};

// The frame cleared; with `square`, depth only (the colour stays black) of a
// square nearer than the lines over the left half of the view.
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

// A batch of `times` lines, one over the other, across the view at depth
// 0, through the layer, left in it.
void Batch(OrbitLineLayer& layer, const Line& line, int times = 1) {
    layer.Begin(line.alpha);
    const float points[2][3] = {{-1, kLineY, 0}, {1, kLineY, 0}};
    for (int i = 0; i < times; ++i) layer.AddStrip(points, 2, line.rgb);
}

// The same lines blended straight into the frame by GL.
void DrawByGl(const Line& line, int times = 1) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(line.rgb[0], line.rgb[1], line.rgb[2], line.alpha);
    glBegin(GL_LINES);
    for (int i = 0; i < times; ++i) {
        glVertex3f(-1, kLineY, 0);
        glVertex3f(1, kLineY, 0);
    }
    glEnd();
    glDisable(GL_BLEND);
}

int Row(int height) { return static_cast<int>((kLineY + 1) / 2 * height); }

class OrbitLineLayerBatches : public testing::Test {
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
};

TEST_F(OrbitLineLayerBatches, HideBehindTheDepthReadAsTheFirstBegins) {
    DrawDepth(true);
    Batch(layer, Line{{255, 255, 255}, 255});
    // Depth drawn after the first batch began is the caller's to avoid: the
    // reading already taken stands for every batch joined to it.
    Batch(layer, Line{{255, 255, 255}, 255});
    layer.End();
    const std::vector<Pixel> pixels = gl.ReadPixels();
    for (int x = 0; x < kSize; ++x) {
        EXPECT_EQ(gl.At(pixels, x, Row(kSize)).r, x < kSize / 2 ? 0 : 255) << "column " << x;
    }
}

TEST_F(OrbitLineLayerBatches, JoinedBatchesKeepTheirAlphaAndOrder) {
    const struct {
        const char* name;
        Line first, second;
    } cases[] = {
        {"the second batch fainter", {{250, 40, 10}, 90}, {{20, 200, 240}, 30}},
        {"the second batch stronger", {{20, 200, 240}, 30}, {{250, 40, 10}, 160}},
        {"the same alpha", {{250, 40, 10}, 60}, {{20, 200, 240}, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawDepth(false);
        // The first batch's second line blends over its first with that
        // batch's alpha.
        DrawByGl(c.first, 2);
        DrawByGl(c.second);
        const std::vector<Pixel> byGl = gl.ReadPixels();
        DrawDepth(false);
        Batch(layer, c.first, 2);
        Batch(layer, c.second);
        layer.End();
        const std::vector<Pixel> joined = gl.ReadPixels();
        for (int x = 0; x < kSize; ++x) {
            const Pixel &p = gl.At(byGl, x, Row(kSize)), &q = gl.At(joined, x, Row(kSize));
            ASSERT_GT(p.r + p.g + p.b, 0) << "the lines light column " << x;
            EXPECT_LE(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b), 3) << "column " << x;
        }
    }
}

TEST_F(OrbitLineLayerBatches, AnotherViewportLaysTheHeldLinesOverFirst) {
    DrawDepth(false);
    Batch(layer, Line{{255, 0, 0}, 255});
    const int lowHeight = kSize / 2;
    glViewport(0, 0, kSize, lowHeight);
    Batch(layer, Line{{0, 255, 0}, 255});
    layer.End();
    glViewport(0, 0, kSize, kSize);
    const std::vector<Pixel> pixels = gl.ReadPixels();
    for (int x = 0; x < kSize; ++x) {
        SCOPED_TRACE(x);
        const Pixel &high = gl.At(pixels, x, Row(kSize)), &low = gl.At(pixels, x, Row(lowHeight));
        EXPECT_EQ(high.r, 255);
        EXPECT_EQ(high.g, 0);
        EXPECT_EQ(low.r, 0);
        EXPECT_EQ(low.g, 255);
    }
}

}  // namespace
