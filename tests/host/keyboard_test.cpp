/*
 * Sends key codes straight to the key handler, with no window or display, and checks what each
 * press does to the camera rates, the settings and the planets' layout. One window state holds all
 * of these, so a press made through the fixture is visible to the throttle check and in the
 * bodies. Presses build on one another within a test, so the order of the steps matters; each test
 * starts again from default settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/frame_loop.h"
#include "host/keyboard.h"
#include "host/render_state.h"
#include "orbit/body_table.h"
#include "render/solar_system_init.h"
#include "settings/default_settings.h"
#include "settings/settings.h"

namespace {

class KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        settings = DefaultSettings();
        settings.distortorbits = 50;
        settings.planetsize = 50;
    }
    // Returns true when the key is a command, even if its setting is already at a limit. No test
    // here starts the loader, so layout keys change the bodies without a loader thread running.
    bool Press(int key) { return HandleKeyDown(key, window_.settings, window_.world, window_.keys, window_.loader); }

    RenderWindowState window_;
    // These references bind to parts of window_, so they must be declared after it.
    Settings& settings = window_.settings;  // the record the keys change and the throttle reads
    World& world_ = window_.world;  // the bodies the layout keys move
    const KeyboardState& keyboard = window_.keys;
};

TEST_F(KeyboardTest, RateSequences) {
    struct Step {
        int key;
        float pitch, yaw, advance;
        int motion;
    };
    // Each row is the state after one more press, not a fresh start. A key against the current
    // motion stops that axis instead of slowing it: after two Ups the pitch is 0.4, and one Down
    // gives 0, not 0.2, while the count goes from 2 to 1.
    const std::vector<Step> steps = {
        {kVkUp, 0.2f, 0, 0, 1},       {kVkUp, 0.4f, 0, 0, 2},      {kVkDown, 0, 0, 0, 1},
        {kVkDown, -0.2f, 0, 0, 2},    {kVkLeft, -0.2f, 0.2f, 0, 3}, {kVkRight, -0.2f, 0, 0, 2},
        {kVkRight, -0.2f, -0.2f, 0, 3}, {kVkHome, -0.2f, -0.2f, 0.2f, 4},
        {kVkEnd, -0.2f, -0.2f, 0, 3}, {kVkEnd, -0.2f, -0.2f, -0.2f, 4},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(Press(s.key));
        EXPECT_FLOAT_EQ(keyboard.cameraPitchRate, s.pitch);
        EXPECT_FLOAT_EQ(keyboard.cameraYawRate, s.yaw);
        EXPECT_FLOAT_EQ(keyboard.cameraAdvanceRate, s.advance);
        EXPECT_EQ(keyboard.keyMotionCount, s.motion);
    }
    // The last step left all three rates non-zero, so this shows that pausing clears each of them.
    EXPECT_TRUE(Press(kVkPause));
    EXPECT_EQ(settings.paused, 1u);
    EXPECT_EQ(keyboard.keyMotionCount, 0);
    EXPECT_EQ(keyboard.cameraPitchRate, 0);
    EXPECT_EQ(keyboard.cameraYawRate, 0);
    EXPECT_EQ(keyboard.cameraAdvanceRate, 0);
    EXPECT_TRUE(Press(kVkPause));
    EXPECT_EQ(settings.paused, 0u);
}

TEST_F(KeyboardTest, SettingKeysStopAtTheirLimits) {
    struct Case {
        int key;
        uint32_t start;
        uint32_t expected;
        uint32_t* field;
    };
    // The table holds uint32_t pointers, so planetsize is viewed as its unsigned counterpart; its
    // values here stay between 1 and 100.
    uint32_t& planetsize = reinterpret_cast<uint32_t&>(settings.planetsize);
    const Case cases[] = {
        {kVkNext, 0, 0, &settings.distortorbits},     {kVkPrior, 100, 100, &settings.distortorbits},
        {kVkPrior, 7, 8, &settings.distortorbits},    {kVkNext, 7, 6, &settings.distortorbits},
        {kVkSubtract, 1, 1, &planetsize},             {kVkAdd, 100, 100, &planetsize},
        {kVkAdd, 4, 5, &planetsize},                  {kVkDivide, 1, 1, &settings.distortplanets},
        {kVkMultiply, 100, 100, &settings.distortplanets}, {kVkMultiply, 50, 51, &settings.distortplanets},
    };
    for (const Case& c : cases) {
        *c.field = c.start;
        EXPECT_TRUE(Press(c.key));
        EXPECT_EQ(*c.field, c.expected) << "key " << c.key << " from " << c.start;
    }
}

TEST_F(KeyboardTest, OtherKeysAreNotCommands) {
    for (int key : {0, 13, 27, 32, 65, 112, 255}) EXPECT_FALSE(Press(key)) << key;
}

TEST_F(KeyboardTest, ThrottleWhenPausedWithoutKeyMotionOrIconic) {
    EXPECT_FALSE(ShouldThrottle(window_));
    Press(kVkPause);
    EXPECT_TRUE(ShouldThrottle(window_));
    Press(kVkLeft);  // an arrow while paused lifts the throttle
    EXPECT_FALSE(ShouldThrottle(window_));
    Press(kVkRight);  // ...until that motion stops
    EXPECT_TRUE(ShouldThrottle(window_));
    // Resumes first, so that only the iconic state can account for the throttle.
    Press(kVkPause);
    window_.iconic = true;
    EXPECT_TRUE(ShouldThrottle(window_));
}

TEST_F(KeyboardTest, SizeAndSpacingKeysTakeEffectAtOnce) {
    settings.planetsize = 4;
    settings.distortorbits = 0;
    // Must follow the two settings above, as the radii and orbits compared below start from them.
    InitSolarSystem(world_, settings);
    const Planet& pluto = world_.solarSystem.bodies[kPluto];
    const Planet& earth = world_.solarSystem.bodies[kEarth];
    const float linearPluto = pluto.orbitRadius;
    EXPECT_TRUE(Press(kVkPrior));
    EXPECT_LT(pluto.orbitRadius, linearPluto);  // equalizing pulls Pluto in
    EXPECT_TRUE(Press(kVkNext));
    EXPECT_FLOAT_EQ(pluto.orbitRadius, linearPluto);

    const float radius = earth.displayRadius;
    const float orbit = earth.orbitRadius;
    EXPECT_TRUE(Press(kVkAdd));
    // The radius is proportional to planetsize, which went from 4 to 5.
    EXPECT_FLOAT_EQ(earth.displayRadius, radius * 5 / 4);
    EXPECT_TRUE(Press(kVkSubtract));
    EXPECT_FLOAT_EQ(earth.displayRadius, radius);
    EXPECT_TRUE(Press(kVkMultiply));
    EXPECT_GT(earth.displayRadius, radius);
    EXPECT_TRUE(Press(kVkDivide));
    EXPECT_FLOAT_EQ(earth.displayRadius, radius);
    EXPECT_EQ(earth.orbitRadius, orbit);  // the radius keys leave the orbits alone
}

}  // namespace
