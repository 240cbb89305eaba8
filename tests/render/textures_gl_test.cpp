// Texture objects made from bitmap files, read back from OpenGL.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/bmp_builder.h"
#include "gl.h"
#include "orbit/planet.h"
#include "render/blend_layer.h"
#include "render/map_filters.h"
#include "render/textures.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"
#include "support/scratch_dir.h"

namespace {

class TextureGlTest : public testing::Test {
protected:
    Settings settings = DefaultSettings();  // the test's own record
    void SetUp() override { ASSERT_TRUE(gl.ok()) << gl.error(); }

    // A bitmap whose pixel i has blue i, green 100 + i, red 200 - i (file order).
    std::string WriteBitmap(const char* name, int width, int height) {
        BmpBuilder bmp;
        bmp.width = width;
        bmp.height = height;
        for (int i = 0; i < width * height; ++i) {
            bmp.pixels.push_back(static_cast<uint8_t>(i));
            bmp.pixels.push_back(static_cast<uint8_t>(100 + i));
            bmp.pixels.push_back(static_cast<uint8_t>(200 - i));
        }
        return scratch.Write(name, bmp.Bytes());
    }

    // The Earth (body 3) with one moon, their maps earth.bmp and moon.bmp.
    static void GiveEarthAMoon(Planet* bodies) {
        bodies[3].textureFile = "earth.bmp";
        bodies[3].satellites.reset(new Satellite[1]);
        bodies[3].satelliteCount = 1;
        bodies[3].satellites[0].textureFile = "moon.bmp";
    }

    static std::vector<uint8_t> ReadBack(GLenum target, GLenum format, int texels) {
        std::vector<uint8_t> out(static_cast<size_t>(texels) * (format == GL_RGBA ? 4 : 3));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(target, 0, format, GL_UNSIGNED_BYTE, out.data());
        return out;
    }

    OffscreenGl gl{16, 16};
    ScratchDir scratch;
    TextureState textures_;  // the test's own table and texture objects
};

TEST_F(TextureGlTest, WithoutAlphaGivesTheSwappedPixels) {
    const GLuint name = TextureLoad(WriteBitmap("a.bmp", 4, 2).c_str(), false, GL_NEAREST, GL_NEAREST, GL_REPEAT);
    ASSERT_NE(name, 0u);
    GLint bound = 0, components = 0, minFilter = 0, wrapT = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &components);
    EXPECT_TRUE(components == GL_RGB || components == 3) << components;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    EXPECT_EQ(minFilter, GL_NEAREST);
    EXPECT_EQ(wrapT, GL_REPEAT);
    const std::vector<uint8_t> texels = ReadBack(GL_TEXTURE_2D, GL_RGB, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(texels[3 * i], 200 - i);
        EXPECT_EQ(texels[3 * i + 1], 100 + i);
        EXPECT_EQ(texels[3 * i + 2], i);
    }
    glDeleteTextures(1, &name);
}

TEST_F(TextureGlTest, WithAlphaEachTexelsAlphaIsItsBrightness) {
    const GLuint name = TextureLoad(WriteBitmap("a.bmp", 4, 4).c_str(), true, GL_NEAREST, GL_NEAREST, GL_REPEAT);
    ASSERT_NE(name, 0u);
    const std::vector<uint8_t> texels = ReadBack(GL_TEXTURE_2D, GL_RGBA, 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(texels[4 * i], 200 - i);
        EXPECT_EQ(texels[4 * i + 3], (200 - i + 100 + i + i) / 3) << "texel " << i;
    }
    glDeleteTextures(1, &name);
}

// A grey map (the clouds) is one intensity a texel, a quarter of an RGBA
// map's memory; an intensity is sampled as red, green, blue and alpha alike.
TEST_F(TextureGlTest, GreyMapIsOneIntensityATexel) {
    BmpBuilder bmp;
    bmp.width = 4;
    bmp.height = 2;
    for (int i = 0; i < 8; ++i) bmp.pixels.insert(bmp.pixels.end(), 3, static_cast<uint8_t>(30 * i));
    const GLuint name = GreyTextureLoad(scratch.Write("grey.bmp", bmp.Bytes()).c_str(), GL_NEAREST, GL_NEAREST, GL_REPEAT);
    ASSERT_NE(name, 0u);
    GLint internalFormat = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &internalFormat);
    EXPECT_TRUE(internalFormat == GL_INTENSITY || internalFormat == GL_INTENSITY8) << internalFormat;
    GLint bits = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTENSITY_SIZE, &bits);
    EXPECT_EQ(bits, 8);
    // Read back, an intensity arrives as red.
    const std::vector<uint8_t> texels = ReadBack(GL_TEXTURE_2D, GL_RGBA, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(texels[4 * i], 30 * i) << "texel " << i;
    glDeleteTextures(1, &name);
    scratch.Write("none.bmp", "BM not really a bitmap");
    EXPECT_EQ(GreyTextureLoad(scratch.Path("none.bmp").c_str(), GL_NEAREST, GL_NEAREST, GL_REPEAT), 0u);
}

TEST_F(TextureGlTest, RowsThatAreNoMultipleOfFourBytesArriveIntact) {
    const GLuint name = TextureLoad(WriteBitmap("a.bmp", 5, 3).c_str(), false, GL_NEAREST, GL_NEAREST, GL_REPEAT);
    ASSERT_NE(name, 0u);
    const std::vector<uint8_t> texels = ReadBack(GL_TEXTURE_2D, GL_RGB, 15);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(texels[3 * i + 2], i) << "texel " << i;
    glDeleteTextures(1, &name);
}

TEST_F(TextureGlTest, OnePixelHighBecomesOneDimensional) {
    const GLuint name = TextureLoad(WriteBitmap("a.bmp", 8, 1).c_str(), true, GL_NEAREST, GL_NEAREST, GL_REPEAT);
    ASSERT_NE(name, 0u);
    GLint bound = 0, width = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_1D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), name);
    glGetTexLevelParameteriv(GL_TEXTURE_1D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 8);
    const std::vector<uint8_t> texels = ReadBack(GL_TEXTURE_1D, GL_RGBA, 8);
    EXPECT_EQ(texels[4 * 7], 200 - 7);
    glDeleteTextures(1, &name);
}

TEST_F(TextureGlTest, UnreadableFileMakesNoTextureObject) {
    GLint before = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &before);
    scratch.Write("bad.bmp", "BM not really a bitmap");
    EXPECT_EQ(TextureLoad(scratch.Path("bad.bmp").c_str(), true, GL_NEAREST, GL_NEAREST, GL_REPEAT), 0u);
    EXPECT_EQ(TextureLoad(scratch.Path("none.bmp").c_str(), false, GL_NEAREST, GL_NEAREST, GL_REPEAT), 0u);
    GLint after = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &after);
    EXPECT_EQ(after, before);
}

TEST_F(TextureGlTest, OneStepPerFrameGivesBodiesMoonsAndSharedTextures) {
    for (const char* file : {"sol.bmp", "earth.bmp", "satring.bmp", "asteroid.bmp", "comet.bmp", "comttail.bmp",
                             "moon.bmp"}) {
        WriteBitmap(file, 4, 4);
    }
    std::strcpy(settings.texturedir, scratch.Path().c_str());

    Planet bodies[kBodyCount];
    bodies[0].textureFile = "sol.bmp";
    bodies[3].textureFile = "earth.bmp";
    bodies[3].satellites.reset(new Satellite[2]);
    bodies[3].satelliteCount = 2;
    bodies[3].satellites[0].textureFile = "moon.bmp";
    UseTextureTable(textures_, BuildTextureTable(bodies, kBodyCount));

    LoadTexture(textures_, settings);
    EXPECT_NE(RecordTexture(textures_, bodies[0]), 0u) << "the Sun's map after the first frame";
    EXPECT_EQ(RecordTexture(textures_, bodies[3]), 0u);
    for (int frame = 1; frame < 14; ++frame) LoadTexture(textures_, settings);
    EXPECT_NE(RecordTexture(textures_, bodies[3]), 0u);
    EXPECT_NE(textures_.RingTexture, 0u);
    EXPECT_NE(textures_.AsteroidTexture, 0u);
    EXPECT_NE(textures_.CometTexture, 0u);
    EXPECT_NE(textures_.CometTailTexture, 0u);
    EXPECT_EQ(RecordTexture(textures_, bodies[3].satellites[0]), 0u);
    LoadTexture(textures_, settings);
    const GLuint moonMap = RecordTexture(textures_, bodies[3].satellites[0]);
    EXPECT_NE(moonMap, 0u) << "moons follow the shared textures";
    LoadTexture(textures_, settings);
    EXPECT_EQ(RecordTexture(textures_, bodies[3].satellites[1]), 0u) << "a moon without a map only advances the counter";
    EXPECT_EQ(textures_.step, 16);

    const GLuint earthMap = RecordTexture(textures_, bodies[3]);
    bodies[3].satellites.reset(new Satellite[1]);  // the moons read again
    bodies[3].satelliteCount = 1;
    UseTextureTable(textures_, BuildTextureTable(bodies, kBodyCount));
    EXPECT_EQ(glIsTexture(moonMap), GL_FALSE) << "the old moons' maps are given back";
    EXPECT_EQ(RecordTexture(textures_, bodies[3].satellites[0]), 0u);
    EXPECT_EQ(RecordTexture(textures_, bodies[3]), earthMap) << "the bodies' maps are kept";

    // At shutdown every map goes back: a later context would reuse the names.
    const GLuint sun = RecordTexture(textures_, bodies[0]), ring = textures_.RingTexture;
    textures_.recordTextures[static_cast<size_t>(bodies[3].satellites[0].textureEntry)] =
        TextureLoad(scratch.Path("moon.bmp").c_str(), false, GL_NEAREST, GL_NEAREST, GL_REPEAT);
    const GLuint moon = RecordTexture(textures_, bodies[3].satellites[0]);
    DeleteLoadedTextures(textures_);
    EXPECT_EQ(RecordTexture(textures_, bodies[0]), 0u);
    EXPECT_EQ(RecordTexture(textures_, bodies[3]), 0u);
    EXPECT_EQ(RecordTexture(textures_, bodies[3].satellites[0]), 0u);
    EXPECT_EQ(textures_.RingTexture, 0u);
    EXPECT_EQ(textures_.AsteroidTexture, 0u);
    EXPECT_EQ(textures_.CometTexture, 0u);
    EXPECT_EQ(textures_.CometTailTexture, 0u);
    for (GLuint name : {sun, ring, moon}) EXPECT_FALSE(glIsTexture(name)) << name;
    FreeTextureTable(textures_);
}

// Maps made under one look are made again, one a frame, when the look
// changes while running: switched to the Enhanced look they gain their mip
// levels (and mipmapped filters, the top level left out until the body is
// seen large), switched back they lose them.
TEST_F(TextureGlTest, SwitchingLooksMakesTheMapsAgainForTheNewLook) {
    for (const char* file : {"earth.bmp", "moon.bmp"}) WriteBitmap(file, 16, 8);
    std::strcpy(settings.texturedir, scratch.Path().c_str());
    MapFilterState filters;
    World world;  // the filters are set on the world's bodies' maps
    Planet* bodies = world.solarSystem.bodies;
    TextureState& textures = world.textures;
    GiveEarthAMoon(bodies);
    UseTextureTable(textures, BuildTextureTable(bodies, kBodyCount));
    const Planet& earth = bodies[3];
    const Planet& moon = bodies[3].satellites[0];
    struct Made {
        GLint width, levelOneWidth, minFilter;
    };
    auto made = [](GLuint name) {
        Made m = {};
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &m.width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &m.levelOneWidth);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &m.minFilter);
        return m;
    };
    auto frames = [&](int count, bool enhanced) {
        settings.enhancedlook = enhanced ? 1 : 0;
        for (int i = 0; i < count; ++i) {
            LoadTexture(textures, settings);
            ApplyMapFilters(filters, world, enhanced);
        }
    };

    frames(15, false);
    ASSERT_NE(RecordTexture(textures, earth), 0u);
    EXPECT_EQ(made(RecordTexture(textures, earth)).levelOneWidth, 0) << "the Classic look has no levels";
    EXPECT_EQ(made(RecordTexture(textures, earth)).minFilter, GL_NEAREST);

    frames(1, true);
    EXPECT_EQ(made(RecordTexture(textures, earth)).levelOneWidth, 4) << "the first map made again on the next frame";
    frames(10, true);
    for (const Planet* record : {&earth, &moon}) {
        EXPECT_EQ(made(RecordTexture(textures, *record)).width, 8) << "not seen large: no top level";
        EXPECT_TRUE(made(RecordTexture(textures, *record)).minFilter == GL_LINEAR_MIPMAP_LINEAR ||
                    made(RecordTexture(textures, *record)).minFilter == GL_LINEAR_MIPMAP_NEAREST);
    }
    NoteMapSeenAcross(textures, moon, 40);
    frames(1, true);
    EXPECT_EQ(made(RecordTexture(textures, moon)).width, 16) << "seen large: the top level is made";

    frames(20, false);
    for (const Planet* record : {&earth, &moon}) {
        EXPECT_EQ(made(RecordTexture(textures, *record)).width, 16);
        EXPECT_EQ(made(RecordTexture(textures, *record)).levelOneWidth, 0);
        EXPECT_EQ(made(RecordTexture(textures, *record)).minFilter, GL_NEAREST);
    }
    DeleteLoadedTextures(textures);
    FreeTextureTable(textures);
}

// In the Enhanced look the top level of a body's, a moon's or the ring's map
// is there while the drawing saw it large: made on the step after it was,
// kept while it is seen so and for kStepsTopLevelKept steps after, then
// given back. A map seen large before its first making is made whole at
// once; the small bodies' shared maps keep every level.
TEST_F(TextureGlTest, TheTopLevelIsThereWhileTheBodyIsSeenLarge) {
    for (const char* file : {"earth.bmp", "moon.bmp", "satring.bmp", "asteroid.bmp"}) WriteBitmap(file, 16, 8);
    std::strcpy(settings.texturedir, scratch.Path().c_str());
    Planet bodies[kBodyCount];
    GiveEarthAMoon(bodies);
    UseTextureTable(textures_, BuildTextureTable(bodies, kBodyCount));
    const Planet& earth = bodies[3];
    const Planet& moon = bodies[3].satellites[0];
    auto width = [](GLuint name) {
        GLint w = 0;
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        return w;
    };
    auto steps = [&](int count, double earthPixels) {
        for (int i = 0; i < count; ++i) {
            if (earthPixels > 0) NoteMapSeenAcross(textures_, earth, earthPixels);
            LoadTexture(textures_, settings);
        }
    };
    NoteMapSeenAcross(textures_, moon, 40);  // before its map is made
    steps(15, 0);
    ASSERT_TRUE(TexturesLoaded(textures_));
    EXPECT_EQ(width(RecordTexture(textures_, earth)), 8) << "not seen large: no top level";
    EXPECT_EQ(width(RecordTexture(textures_, moon)), 16) << "seen large before its first making";
    EXPECT_EQ(width(textures_.RingTexture), 8);
    EXPECT_EQ(width(textures_.AsteroidTexture), 16) << "a shared map of the small bodies keeps every level";

    // 8 texels span 8 pixels across the middle of a disc 8 / pi across.
    steps(3, 8 / 3.14159265358979 * 0.99);
    EXPECT_EQ(width(RecordTexture(textures_, earth)), 8) << "the reduced map's texels still no larger than pixels";
    steps(1, 8 / 3.14159265358979 * 1.01);
    EXPECT_EQ(width(RecordTexture(textures_, earth)), 16) << "seen large: made whole on the next step";
    steps(kStepsTopLevelKept + 10, 40);
    EXPECT_EQ(width(RecordTexture(textures_, earth)), 16) << "kept while seen large";
    steps(kStepsTopLevelKept - 1, 0);
    EXPECT_EQ(width(RecordTexture(textures_, earth)), 16) << "kept for a while after";
    steps(2, 0);
    EXPECT_EQ(width(RecordTexture(textures_, earth)), 8) << "then given back";

    NoteRingSeenAcross(textures_, 9);  // the ring's map lies flat: its width spans the disk
    steps(1, 0);
    EXPECT_EQ(width(textures_.RingTexture), 16);

    // A file gone since: the map there is kept, and not looked for again.
    const GLuint earthMap = RecordTexture(textures_, earth);
    std::remove(scratch.Path("earth.bmp").c_str());
    steps(3, 40);
    EXPECT_EQ(RecordTexture(textures_, earth), earthMap);
    EXPECT_EQ(width(earthMap), 8);
    DeleteLoadedTextures(textures_);
    FreeTextureTable(textures_);
}

// What the notes promise: wherever a sphere is drawn, the map they choose
// draws the pixels the whole map draws. Close to it the reduced map would
// not (which shows the comparison can tell them apart).
TEST(MapDetail, TheChosenMapDrawsThePixelsOfTheWholeMap) {
    OffscreenGl view{128, 128};
    ASSERT_TRUE(view.ok()) << view.error();
    ScratchDir scratch;
    Settings settings = DefaultSettings();
    // Texels of no pattern, so that each level differs from the next.
    BmpBuilder bmp;
    bmp.width = 256;
    bmp.height = 128;
    uint32_t seed = 12345;
    for (int i = 0; i < bmp.width * bmp.height * 3; ++i) {
        seed = seed * 1103515245u + 12345u;
        bmp.pixels.push_back(static_cast<uint8_t>(seed >> 23));
    }
    scratch.Write("earth.bmp", bmp.Bytes());
    std::strcpy(settings.texturedir, scratch.Path().c_str());
    World world;
    world.solarSystem.bodies[3].textureFile = "earth.bmp";
    UseTextureTable(world.textures, BuildTextureTable(world.solarSystem.bodies, kBodyCount));
    const Planet& earth = world.solarSystem.bodies[3];
    MapFilterState filters;
    for (int i = 0; i < 15; ++i) LoadTexture(world.textures, settings);
    ApplyMapFilters(filters, world, true);
    GLuint whole = TextureLoad(scratch.Path("earth.bmp"), false, MipmapMinification(filters), GL_LINEAR, GL_REPEAT);

    glViewport(0, 0, 128, 128);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1, 0.1, 100);
    glMatrixMode(GL_MODELVIEW);
    const double pixelsPerUnit = 128 / (2 * std::tan(22.5 * 3.14159265358979 / 180));
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricTexture(quadric, GL_TRUE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    auto draw = [&](GLuint map, double distance) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslated(0.3, -0.2, -distance);
        glRotated(70, 1, 0.2, 0);
        glBindTexture(GL_TEXTURE_2D, map);
        gluSphere(quadric, 1, 48, 24);
        return view.ReadPixels();
    };
    auto same = [](const std::vector<OffscreenGl::Pixel>& a, const std::vector<OffscreenGl::Pixel>& b) {
        return std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
    };
    bool sawReduced = false, sawWhole = false;
    for (double distance : {40.0, 16.0, 11.0, 9.5, 8.8, 8.0, 5.0, 2.5}) {
        // As the drawing does: note, then the next step makes the map.
        for (int i = 0; i < 2; ++i) {
            glLoadIdentity();
            glTranslated(0.3, -0.2, -distance);
            NoteMapSeenAcross(world.textures, earth, PixelsAcrossNearSide(1, pixelsPerUnit));
            LoadTexture(world.textures, settings);
            ApplyMapFilters(filters, world, true);
        }
        const GLuint chosen = RecordTexture(world.textures, earth);
        GLint chosenWidth = 0;
        glBindTexture(GL_TEXTURE_2D, chosen);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &chosenWidth);
        (chosenWidth == 128 ? sawReduced : sawWhole) = true;
        EXPECT_TRUE(same(draw(chosen, distance), draw(whole, distance)))
            << "at distance " << distance << ", map " << chosenWidth << " wide";
    }
    EXPECT_TRUE(sawReduced && sawWhole) << "both ways were chosen";
    GLuint reduced = UploadTexture(ReadTextureImage(scratch.Path("earth.bmp").c_str(), false),
                                   MipmapMinification(filters), GL_LINEAR, GL_REPEAT, 1);
    EXPECT_FALSE(same(draw(reduced, 2.5), draw(whole, 2.5)));
    for (GLuint* name : {&whole, &reduced}) glDeleteTextures(1, name);
    gluDeleteQuadric(quadric);
    DeleteLoadedTextures(world.textures);
    FreeTextureTable(world.textures);
}

// For a filter between mip levels every smaller level down to 1x1 is there,
// each the mean of the level above: a 6x2 bitmap gives 3x1 and 1x1 levels.
// Nearest sampling reads the base level only, and gets no others.
TEST_F(TextureGlTest, EverySmallerLevelIsUploadedForAMipmapFilter) {
    GLuint nearest = TextureLoad(WriteBitmap("one.bmp", 6, 2).c_str(), false, GL_NEAREST, GL_NEAREST, GL_REPEAT);
    GLint levelOne = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &levelOne);
    EXPECT_EQ(levelOne, 0);
    glDeleteTextures(1, &nearest);

    const GLuint name = TextureLoad(WriteBitmap("levels.bmp", 6, 2).c_str(), false, GL_LINEAR_MIPMAP_LINEAR,
                                    GL_LINEAR, GL_REPEAT);
    ASSERT_NE(name, 0u);
    const int sizes[][2] = {{6, 2}, {3, 1}, {1, 1}};
    for (int level = 0; level < 3; ++level) {
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        EXPECT_EQ(width, sizes[level][0]) << "level " << level;
        EXPECT_EQ(height, sizes[level][1]) << "level " << level;
    }
    std::vector<uint8_t> texels(3 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 1, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    // Level 1's first texel: the mean of file pixels 0, 1, 6, 7 (red 200 - i).
    EXPECT_EQ(texels[0], 197);  // red (200 + 199 + 194 + 193) / 4, rounded half up
    EXPECT_EQ(texels[2], 4);    // blue (0 + 1 + 6 + 7) / 4
    glDeleteTextures(1, &name);
}

// Halving, in place, keeps a one-texel side at one and averages blocks of
// 2x2, 2x1 or 1x2; an odd last column is left out. The three-byte case shows
// no texel is overwritten before it was read.
TEST(HalveImage, AveragesTheBlocksEachTexelCovers) {
    struct Case {
        int width, height, components;
        std::vector<uint8_t> pixels;
        int halfWidth, halfHeight;
        std::vector<uint8_t> half;
    };
    const Case cases[] = {
        {2, 2, 1, {0, 10, 20, 31}, 1, 1, {15}},
        {4, 1, 1, {0, 2, 10, 20}, 2, 1, {1, 15}},
        {1, 4, 1, {0, 2, 10, 20}, 1, 2, {1, 15}},
        {3, 2, 1, {0, 4, 200, 8, 12, 200}, 1, 1, {6}},
        {1, 1, 1, {77}, 1, 1, {77}},
        {4, 2, 3, {1, 2, 3, 5, 6, 7, 10, 20, 30, 30, 40, 50,  //
                   9, 10, 11, 13, 14, 15, 50, 60, 70, 70, 80, 90},
         2, 1, {7, 8, 9, 40, 50, 60}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> pixels = c.pixels;
        int w = c.width, h = c.height;
        HalveImage(pixels.data(), w, h, c.components);
        EXPECT_EQ(w, c.halfWidth) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.halfHeight) << c.width << "x" << c.height;
        pixels.resize(c.half.size());
        EXPECT_EQ(pixels, c.half) << c.width << "x" << c.height;
    }
}

}  // namespace
