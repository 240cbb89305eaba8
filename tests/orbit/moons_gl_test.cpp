// Moons drawn off-screen: where they are and in which colour or map.
#include <gtest/gtest.h>

#include "gl.h"
#include "orbit/body_motion.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "orbit/moons.h"
#include "render/moon_draw.h"
#include "render/scene.h"
#include "render/sphere_lists.h"
#include "render/textures.h"
#include "render/world.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "support/offscreen_gl.h"

namespace {

// The view spans two units, so one unit is 64 pixels.
constexpr int kSize = 128;
using Pixel = OffscreenGl::Pixel;

// Earth drawn at 0.3 units with one moon of half its radius. At normal size the
// moon grazes Earth: orbit radius 0.45, at point 0 (0.45, 0, 0) at clock 0.
class MoonDrawTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        scene_.quadric = gluNewQuadric();
        gluQuadricTexture(scene_.quadric, GL_TRUE);
        Planet& earth = world_.solarSystem.bodies[kEarth];
        earth.radius = 6000;
        earth.displayRadius = 0.3f;
        earth.red = 0, earth.green = 0, earth.blue = 1;
        // The Sun beyond the moon (+x): the moon in full sunlight, outside the
        // Earth's shadow.
        earth.posX = -10, earth.posY = 0, earth.posZ = 0;
        earth.satellites.reset(new Satellite[1]);
        earth.satelliteCount = 1;
        Moon().radius = 3000;
        Moon().distance = 100000;
        Moon().period = 0.1f;
        LayOutMoons(world_.solarSystem, settings);

        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 1);
        // As the renderer has it when it draws the bodies; the default light
        // shines from the viewer.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
    }
    void TearDown() override {
        scene_.sphereLists.Free();  // they belong to this test's context
        gluDeleteQuadric(scene_.quadric);
    }

    Satellite& Moon() { return world_.solarSystem.bodies[kEarth].satellites[0]; }

    Pixel DrawAndSampleMoon() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        UpdateMoonPositions(world_.solarSystem, world_.clocks, settings);  // the frame's step, then its drawing
        UpdateSpinAngles(world_.solarSystem, world_.clocks);
        DrawMoons(settings, world_, kEarth, scene_, kSize / 2.0);
        const auto pixels = gl.ReadPixels();
        return gl.At(pixels, static_cast<int>((0.45 + 1) / 2 * kSize), kSize / 2);
    }

    // Returns a texture the caller has to delete, and leaves it bound.
    static GLuint SolidTexture(uint8_t r, uint8_t g, uint8_t b) {
        // Rows of 4 * 3 = 12 bytes fit OpenGL's default row alignment of 4, so no padding is
        // needed.
        uint8_t texels[4 * 4 * 3];
        for (int i = 0; i < 16; ++i) texels[3 * i] = r, texels[3 * i + 1] = g, texels[3 * i + 2] = b;
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // The default minifying filter wants mipmaps; with just level 0 loaded the texture would
        // be incomplete and have no effect.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
        return name;
    }

    OffscreenGl gl{kSize, kSize};
    SceneState scene_;  // the quadric and sphere lists of this test's context, and the counts
    Settings settings = DefaultSettings();
    World world_;  // the test's own Earth, its moon and the maps
};

TEST_F(MoonDrawTest, DrawnInItsOwnColourWhereItsOrbitPutsIt) {
    Moon().red = 1;
    const Pixel p = DrawAndSampleMoon();
    // Lighting shades the sphere, so the tests use wide limits rather than exact colours.
    EXPECT_GT(p.r, 150);
    EXPECT_LT(p.g, 40);
    EXPECT_LT(p.b, 40);
    EXPECT_NEAR(Moon().posX, 0.45, 1e-4);
}

// No colour means that all three channels are 0. Each channel of the planet is then moved halfway
// to white, (0 + 1) / 2 = 0.5 for red and green, which is why those two must nearly match.
TEST_F(MoonDrawTest, WithoutAColourItTakesItsPlanetsLightened) {
    const Pixel p = DrawAndSampleMoon();  // Earth blue: (0.5, 0.5, 1)
    EXPECT_GT(p.b, 180);
    EXPECT_GT(p.r, 80);
    EXPECT_GT(p.b, p.r + 50);
    EXPECT_NEAR(p.r, p.g, 8);
}

TEST_F(MoonDrawTest, StillDrawnWhenTrailsAreOff) {
    settings.orbitbrightness = 0;
    Moon().red = 1;
    EXPECT_GT(DrawAndSampleMoon().r, 150);
}

TEST_F(MoonDrawTest, ItsOwnMapComesBeforeTheAsteroidMapTintedInItsColour) {
    Moon().red = 1, Moon().green = 1, Moon().blue = 0;
    world_.textures.AsteroidTexture = SolidTexture(255, 255, 255);
    Pixel p = DrawAndSampleMoon();
    EXPECT_GT(p.r, 150) << "asteroid map tinted yellow";
    EXPECT_GT(p.g, 150);
    EXPECT_LT(p.b, 40);

    UseTextureTable(world_.textures, BuildTextureTable(world_.solarSystem.bodies, kBodyCount));
    world_.textures.recordTextures[static_cast<size_t>(Moon().textureEntry)] = SolidTexture(0, 255, 0);
    p = DrawAndSampleMoon();
    EXPECT_LT(p.r, 40) << "own map, untinted";
    EXPECT_GT(p.g, 150);
    GLuint names[] = {RecordTexture(world_.textures, Moon()), world_.textures.AsteroidTexture};
    glDeleteTextures(2, names);
}

TEST_F(MoonDrawTest, AMoonWithoutOrbitPointsIsSkipped) {
    Moon().red = 1;
    // One missing coordinate array is enough to count as having no points; the other two stay
    // allocated.
    Moon().pointsX.reset();
    GLint depthBefore = 0, depthAfter = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    const Pixel p = DrawAndSampleMoon();
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    // Leaving early after pushing a matrix would raise the depth by one and displace whatever is
    // drawn later.
    EXPECT_EQ(depthAfter, depthBefore);
    EXPECT_LT(p.r, 8);
    const auto pixels = gl.ReadPixels();
    // A moon drawn without its translation would land here. DrawMoons does not draw Earth itself,
    // so the pixel must stay at the black background.
    EXPECT_LT(gl.At(pixels, kSize / 2, kSize / 2).r, 8) << "nor at the planet's centre";
}

}  // namespace
