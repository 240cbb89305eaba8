// Texture paths, the table of files and the stepping through it (no files, so no GL).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/scratch_dir.h"
#include "data/texture_load.h"
#include "data/texture_table.h"
#include "settings/settings.h"

namespace {

TEST(TexturePathTest, JoinsFolderAndFileWithTheSeparator) {
    char buffer[kTexturePathSize];
    BuildTexturePath(buffer, "C:\\Orvane\\data\\bmp", '\\', "earth.bmp");
    EXPECT_STREQ(buffer, "C:\\Orvane\\data\\bmp\\earth.bmp");
    BuildTexturePath(buffer, "/usr/share/orvane/data/bmp", '/', "earth.bmp");
    EXPECT_STREQ(buffer, "/usr/share/orvane/data/bmp/earth.bmp");
}

// Each part is cut on its own, so a long folder cannot push out the file name. The result has 255
// + 1 + 255 = 511 characters, and the buffer needs one more for the terminating zero.
TEST(TexturePathTest, TakesAtMost255CharactersOfEachPart) {
    const std::string dir(300, 'd'), file(300, 'f');
    char buffer[kTexturePathSize];
    BuildTexturePath(buffer, dir.c_str(), '/', file.c_str());
    EXPECT_EQ(std::string(buffer), std::string(255, 'd') + "/" + std::string(255, 'f'));
}

class TextureTableTest : public testing::Test {
protected:
    void SetUp() override {
        // The state is global: a step left over from the test before would make the counting below
        // start in the wrong place.
        textureState = TextureState();
        static const char* const kFiles[] = {"sol.bmp", "mercury.bmp", "venus.bmp", "earth.bmp", "mars.bmp",
                                             "jupiter.bmp", "saturn.bmp", "uranus.bmp", "neptune.bmp",
                                             "pluto.bmp"};
        for (int b = 0; b < kBodyCount; ++b) {
            bodies[b].name = "body" + std::to_string(b);
            bodies[b].textureFile = kFiles[b];
        }
        // Texture files are looked for in an empty folder: every load fails
        // before any GL call.
        std::strcpy(settings.texturedir, scratch.Path().c_str());
    }
    void GiveMoons(int body, std::initializer_list<const char*> textures) {
        // This frees the body's previous moons. Table records that pointed to them are invalid
        // until BuildTextureTable runs again.
        bodies[body].satellites.reset(new Satellite[textures.size()]);
        bodies[body].satelliteCount = static_cast<int32_t>(textures.size());
        int m = 0;
        for (const char* t : textures) {
            bodies[body].satellites[m].name = "moon" + std::to_string(m);
            // m advances here, after the name above has used it, so name and file go to the same
            // moon.
            bodies[body].satellites[m++].textureFile = t;
        }
    }

    ScratchDir scratch;
    Planet bodies[kBodyCount];
};

TEST_F(TextureTableTest, ListsBodiesSharedTexturesThenMoonsInBodyOrder) {
    // Body 5 gets its moons before body 3, to show that the table follows the order of the bodies
    // and not of these calls. The total is 10 bodies + 4 shared + 3 moons = 17.
    GiveMoons(5, {"io.bmp", ""});
    GiveMoons(3, {"moon.bmp"});
    BuildTextureTable(bodies, kBodyCount);
    const TextureTable& t = textureState.table;
    ASSERT_EQ(t.fileNames.size(), 17u);
    ASSERT_EQ(t.records.size(), 17u);
    for (int b = 0; b < kBodyCount; ++b) {
        EXPECT_EQ(t.records[b], &bodies[b]);
        EXPECT_EQ(t.fileNames[b], bodies[b].textureFile);
    }
    const char* shared[] = {"satring.bmp", "asteroid.bmp", "comet.bmp", "comttail.bmp"};
    for (int i = 0; i < 4; ++i) {
        // Shared textures belong to no body, so their entries have a file name and a null record.
        EXPECT_EQ(t.records[10 + i], nullptr);
        EXPECT_EQ(t.fileNames[10 + i], shared[i]);
    }
    EXPECT_EQ(t.records[14], &bodies[3].satellites[0]);
    EXPECT_EQ(t.fileNames[14], "moon.bmp");
    EXPECT_EQ(t.records[15], &bodies[5].satellites[0]);
    // A moon without a file keeps its entry, with an empty name, and so still takes one step.
    EXPECT_EQ(t.records[16], &bodies[5].satellites[1]);
    EXPECT_EQ(t.fileNames[16], "");
}

TEST_F(TextureTableTest, StepsThroughEveryEntryOnceThenStops) {
    GiveMoons(3, {"moon.bmp"});
    BuildTextureTable(bodies, kBodyCount);
    // 10 bodies, 4 shared textures and 1 moon make 15 entries, and each call moves on by one even
    // though the load fails.
    for (int frame = 0; frame < 15; ++frame) {
        EXPECT_EQ(textureState.step, frame);
        LoadTexture();
    }
    EXPECT_EQ(textureState.step, 15);
    LoadTexture();
    EXPECT_EQ(textureState.step, 15) << "the counter stays once everything was tried";
    EXPECT_EQ(bodies[3].texture, 0u) << "a missing file gives no texture";
}

TEST_F(TextureTableTest, WithoutMoonsTheSharedStepsStillRun) {
    BuildTextureTable(bodies, kBodyCount);
    EXPECT_EQ(textureState.table.fileNames.size(), 14u);
    // Twenty calls for 14 entries: the six left over must neither move the counter nor read past
    // the table.
    for (int frame = 0; frame < 20; ++frame) LoadTexture();
    EXPECT_EQ(textureState.step, 14);
}

TEST_F(TextureTableTest, ANewTableLoadsTheNewMoonsAgain) {
    GiveMoons(3, {"moon.bmp"});
    BuildTextureTable(bodies, kBodyCount);
    // Takes the counter to 15, the end of the first table. Left there, it would skip the first of
    // the two new moons, which take entries 14 and 15.
    for (int frame = 0; frame < 15; ++frame) LoadTexture();
    GiveMoons(3, {"moon.bmp", "other.bmp"});
    BuildTextureTable(bodies, kBodyCount);
    EXPECT_EQ(textureState.step, kFirstMoonTextureEntry) << "bodies and shared textures are kept";

    textureState.step = 3;  // a re-initialisation during the first frames
    // The counter is only ever moved back to the first moon, not forward: going from 3 to that
    // entry would leave bodies 3 to 9 and the shared textures unloaded.
    BuildTextureTable(bodies, kBodyCount);
    EXPECT_EQ(textureState.step, 3);
}

TEST(TexturePixelsTest, SwapsToRedGreenBlueAndDerivesAlphaFromBrightness) {
    // File order blue, green, red: grey, black, white.
    uint8_t pixels[] = {90, 120, 150, 0, 0, 0, 255, 255, 255};
    // The swap works in place and leaves green alone, so 90, 120, 150 becomes 150, 120, 90.
    SwapRedAndBlue(pixels, 3);
    const uint8_t swapped[] = {150, 120, 90, 0, 0, 0, 255, 255, 255};
    EXPECT_EQ(0, std::memcmp(pixels, swapped, sizeof pixels));
    uint8_t rgba[12];
    // Alpha is the mean of the three colours: (150 + 120 + 90) / 3 = 120. White adds up to 765, so
    // the sum needs more than a byte to come out as 255.
    FillBrightnessAlpha(pixels, rgba, 3);
    const uint8_t expected[] = {150, 120, 90, 120, 0, 0, 0, 0, 255, 255, 255, 255};
    EXPECT_EQ(0, std::memcmp(rgba, expected, sizeof rgba));
    uint8_t truncated[] = {1, 1, 0};
    FillBrightnessAlpha(truncated, rgba, 1);
    EXPECT_EQ(rgba[3], 0) << "(1 + 1 + 0) / 3 truncates";
}

}  // namespace
