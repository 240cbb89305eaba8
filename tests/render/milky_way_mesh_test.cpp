// Which parts of the Milky Way's map count as black, and what the sphere
// keeps of itself around them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/milky_way_mesh.h"

namespace {

constexpr int kSubColumns = kBandColumns * kBandCuts, kSubRows = kBandRows * kBandCuts;

// A map of one texel a subcell, black but for the texel at (x, y), lit in
// `channel` only.
std::vector<uint8_t> OneLitTexel(int x, int y, int channel) {
    std::vector<uint8_t> pixels(static_cast<size_t>(kSubColumns) * kSubRows * 3, 0);
    pixels[(static_cast<size_t>(y) * kSubColumns + x) * 3 + channel] = 1;
    return pixels;
}

bool Black(const std::vector<uint8_t>& black, int x, int y) {
    return black[static_cast<size_t>((y + kSubRows) % kSubRows) * kSubColumns + (x + kSubColumns) % kSubColumns] != 0;
}

TEST(BlackSubcells, ALitTexelKeepsEverySubcellWhoseFilterReadsIt) {
    // The subcells a linear filter may read the texel from: its own and the
    // eight around it, across the map's edges too (it repeats both ways).
    struct Case {
        int x, y, channel;
        const char* where;
    };
    const Case cases[] = {
        {100, 50, 0, "inside, red"},
        {100, 50, 2, "inside, blue only"},
        {0, 50, 1, "at the left edge: wraps to the right"},
        {kSubColumns - 1, 0, 0, "in the bottom right corner: wraps to the top and the left"},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> pixels = OneLitTexel(c.x, c.y, c.channel);
        const std::vector<uint8_t> black = BlackSubcells(pixels.data(), kSubColumns, kSubRows, 3);
        ASSERT_EQ(black.size(), static_cast<size_t>(kSubColumns) * kSubRows);
        int kept = 0;
        for (uint8_t b : black) kept += b == 0 ? 1 : 0;
        EXPECT_EQ(kept, 9) << c.where;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) EXPECT_FALSE(Black(black, c.x + dx, c.y + dy)) << c.where;
        }
        EXPECT_TRUE(Black(black, c.x + 2, c.y)) << c.where;
        EXPECT_TRUE(Black(black, c.x, c.y - 2)) << c.where;
    }
}

TEST(BlackSubcells, ACoarseMapDarkensOnlyWhereNoFilteredTexelIsLit) {
    // Four texels across the whole sky, the first lit: a subcell of the
    // last quarter still reads it (the texel beside it, across the edge),
    // one in the middle of the third does not.
    const uint8_t pixels[4] = {255, 0, 0, 0};
    const std::vector<uint8_t> black = BlackSubcells(pixels, 4, 1, 1);
    EXPECT_FALSE(Black(black, kSubColumns - 1, 0));
    EXPECT_FALSE(Black(black, kSubColumns / 4, 10)) << "the second texel's first subcell reads the first texel";
    EXPECT_TRUE(Black(black, kSubColumns * 5 / 8, 10)) << "the middle of the third texel";
}

int VertexCount(const BandMesh& mesh) {
    int count = 0;
    for (const BandMesh::Run& run : mesh.runs) count += run.count;
    return count;
}

TEST(BandMesh, TheWholeSphereIsTheSpheresOwnStrips) {
    const BandMesh whole = BuildBandMesh({});
    ASSERT_EQ(whole.runs.size(), static_cast<size_t>(kBandRows));
    for (const BandMesh::Run& run : whole.runs) {
        EXPECT_EQ(run.primitive, BandPrimitive::QuadStrip);
        EXPECT_EQ(run.count, 2 * (kBandColumns + 1));
    }
    const std::vector<uint8_t> noneBlack(static_cast<size_t>(kSubColumns) * kSubRows, 0);
    EXPECT_EQ(VertexCount(BuildBandMesh(noneBlack)), VertexCount(whole)) << "a map without black";
    const std::vector<uint8_t> allBlack(noneBlack.size(), 1);
    EXPECT_TRUE(BuildBandMesh(allBlack).runs.empty());
}

TEST(BandMesh, AroundOneLitSubcellOnlyItsNeighboursAreDrawn) {
    std::vector<uint8_t> black(static_cast<size_t>(kSubColumns) * kSubRows, 1);
    const int x = 5 * kBandCuts + 1, y = 10 * kBandCuts + 2;  // inside cell (row 10, column 5)
    black[static_cast<size_t>(y) * kSubColumns + x] = 0;
    const BandMesh mesh = BuildBandMesh(black);
    ASSERT_EQ(mesh.runs.size(), 1u);
    EXPECT_EQ(mesh.runs[0].primitive, BandPrimitive::TriangleStrip);
    ASSERT_EQ(mesh.runs[0].count, 4);
    // The subcell's corners, at its place on the map.
    for (int i = 0; i < 4; ++i) {
        const BandVertex& v = mesh.vertices[static_cast<size_t>(i)];
        EXPECT_NEAR(v.s * kSubColumns, x + (i / 2), 1e-9);
        EXPECT_NEAR(v.t * kSubRows, y + (i % 2), 1e-9);
        EXPECT_NEAR(v.x * v.x + v.y * v.y + v.z * v.z, 1, 0.02) << "on the sphere's cell";
    }
}

}  // namespace
