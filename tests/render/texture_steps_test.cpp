// The texture table loaded one entry per frame (no files, so no GL).
#include <gtest/gtest.h>

#include <cstring>

#include "data/texture_bodies.h"
#include "render/textures.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/scratch_dir.h"

namespace {

class TextureStepsTest : public testing::Test, protected TextureBodies {
protected:
    Settings settings = DefaultSettings();  // the test's own record
    void SetUp() override {
        // Texture files are looked for in an empty folder: every load fails
        // before any GL call.
        std::strcpy(settings.texturedir, scratch.Path().c_str());
    }

    ScratchDir scratch;
    TextureState textures_;  // the test's own table and texture objects
};

TEST_F(TextureStepsTest, StepsThroughEveryEntryOnceThenStops) {
    GiveMoons(3, {"moon.bmp"});
    UseTextureTable(textures_, BuildTextureTable(bodies, kBodyCount));
    for (int frame = 0; frame < 15; ++frame) {
        EXPECT_EQ(textures_.step, frame);
        LoadTexture(textures_, settings);
    }
    EXPECT_EQ(textures_.step, 15);
    LoadTexture(textures_, settings);
    EXPECT_EQ(textures_.step, 15) << "the counter stays once everything was tried";
    EXPECT_EQ(RecordTexture(textures_, bodies[3]), 0u) << "a missing file gives no texture";
}

TEST_F(TextureStepsTest, WithoutMoonsTheSharedStepsStillRun) {
    UseTextureTable(textures_, BuildTextureTable(bodies, kBodyCount));
    EXPECT_EQ(textures_.table.fileNames.size(), 14u);
    for (int frame = 0; frame < 20; ++frame) LoadTexture(textures_, settings);
    EXPECT_EQ(textures_.step, 14);
}

TEST_F(TextureStepsTest, ANewTableLoadsTheNewMoonsAgain) {
    GiveMoons(3, {"moon.bmp"});
    UseTextureTable(textures_, BuildTextureTable(bodies, kBodyCount));
    for (int frame = 0; frame < 15; ++frame) LoadTexture(textures_, settings);
    GiveMoons(3, {"moon.bmp", "other.bmp"});
    UseTextureTable(textures_, BuildTextureTable(bodies, kBodyCount));
    EXPECT_EQ(textures_.step, kFirstMoonTextureEntry) << "bodies and shared textures are kept";

    textures_.step = 3;  // a re-initialisation during the first frames
    UseTextureTable(textures_, BuildTextureTable(bodies, kBodyCount));
    EXPECT_EQ(textures_.step, 3);
}

}  // namespace
