// Texture paths, the table of files and the pixels made from a bitmap.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/texture_bodies.h"
#include "data/texture_image.h"
#include "data/texture_table.h"

namespace {

TEST(TexturePathTest, JoinsFolderAndFileWithTheSeparator) {
    char buffer[kTexturePathSize];
    // The separator comes from the caller, so both path styles can be checked on one platform.
    BuildTexturePath(buffer, "C:\\Orvane\\data\\bmp", '\\', "earth.bmp");
    EXPECT_STREQ(buffer, "C:\\Orvane\\data\\bmp\\earth.bmp");
    BuildTexturePath(buffer, "/usr/share/orvane/data/bmp", '/', "earth.bmp");
    EXPECT_STREQ(buffer, "/usr/share/orvane/data/bmp/earth.bmp");
}

// Each part is cut separately, so an overlong folder cannot push out the file name. The longest
// result is 255 + 1 + 255 = 511 characters, plus the terminating null.
TEST(TexturePathTest, TakesAtMost255CharactersOfEachPart) {
    const std::string dir(300, 'd'), file(300, 'f');
    char buffer[kTexturePathSize];
    BuildTexturePath(buffer, dir.c_str(), '/', file.c_str());
    EXPECT_EQ(std::string(buffer), std::string(255, 'd') + "/" + std::string(255, 'f'));
}

class TextureTableTest : public testing::Test, protected TextureBodies {};

TEST_F(TextureTableTest, ListsBodiesSharedTexturesThenMoonsInBodyOrder) {
    // Jupiter's moons are given before Earth's on purpose: the table must follow body order, not
    // the order of these calls.
    GiveMoons(5, {"io.bmp", ""});
    GiveMoons(3, {"moon.bmp"});
    const TextureTable t = BuildTextureTable(bodies, kBodyCount);
    // Ten bodies, four shared textures and three moons make 17 entries.
    ASSERT_EQ(t.fileNames.size(), 17u);
    ASSERT_EQ(t.records.size(), 17u);
    for (int b = 0; b < kBodyCount; ++b) {
        EXPECT_EQ(t.records[b], &bodies[b]);
        EXPECT_EQ(t.fileNames[b], bodies[b].textureFile);
    }
    const char* shared[] = {"satring.bmp", "asteroid.bmp", "comet.bmp", "comttail.bmp"};
    for (int i = 0; i < 4; ++i) {
        // Shared textures belong to no single body, so their record is null and the loop below has
        // to skip them.
        EXPECT_EQ(t.records[10 + i], nullptr);
        EXPECT_EQ(t.fileNames[10 + i], shared[i]);
    }
    EXPECT_EQ(t.records[14], &bodies[3].satellites[0]);
    EXPECT_EQ(t.fileNames[14], "moon.bmp");
    EXPECT_EQ(t.records[15], &bodies[5].satellites[0]);
    EXPECT_EQ(t.records[16], &bodies[5].satellites[1]);
    // A moon without a file keeps its entry, so names and records stay aligned by index.
    EXPECT_EQ(t.fileNames[16], "");
    for (size_t e = 0; e < t.records.size(); ++e) {
        if (t.records[e]) {
            // Each record also holds its own index, so table and record lead to each other.
            EXPECT_EQ(t.records[e]->textureEntry, static_cast<int32_t>(e)) << "entry " << e;
        }
    }
}

TEST(TexturePixelsTest, SwapsToRedGreenBlueAndDerivesAlphaFromBrightness) {
    // File order blue, green, red: grey, black, white.
    uint8_t pixels[] = {90, 120, 150, 0, 0, 0, 255, 255, 255};
    SwapRedAndBlue(pixels, 3);
    const uint8_t swapped[] = {150, 120, 90, 0, 0, 0, 255, 255, 255};
    EXPECT_EQ(0, std::memcmp(pixels, swapped, sizeof pixels));
    uint8_t rgba[12];
    // Alpha is the mean of the three colours: (150 + 120 + 90) / 3 = 120, which leaves black fully
    // transparent and white opaque.
    FillBrightnessAlpha(pixels, rgba, 3);
    const uint8_t expected[] = {150, 120, 90, 120, 0, 0, 0, 0, 255, 255, 255, 255};
    EXPECT_EQ(0, std::memcmp(rgba, expected, sizeof rgba));
    uint8_t truncated[] = {1, 1, 0};
    FillBrightnessAlpha(truncated, rgba, 1);
    EXPECT_EQ(rgba[3], 0) << "(1 + 1 + 0) / 3 truncates";
}

}  // namespace
