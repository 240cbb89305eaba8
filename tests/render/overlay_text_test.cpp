/*
 * Checks the text overlay without drawing anything: legend line height and brightness, the wording
 * of the numbered legend lines, and the frame rate status text. The legend tests format lines
 * either for a hand-filled body, which pins down the arithmetic, or for the bodies set up by
 * InitSolarSystem, which pins down the built-in values. The frame rate tests call UpdateFrameRate
 * once per simulated frame against a clock held in a shared variable. That variable moves only
 * when a test changes it, so the expected rates are exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "orbit/body_table.h"
#include "render/overlay.h"
#include "render/solar_system_init.h"
#include "settings/default_settings.h"
#include "settings/settings.h"

namespace {

// The rows fit a size scaled by height / maxHeight, cut to a whole number, capped at height / 24
// and never below 1. For 72, 480 and 1000 the scaled size is 34.56, so the cap of 20 decides.
TEST(LegendHeight, FollowsLegendSizeWithinTheWindow) {
    struct Case {
        uint32_t legendsize;
        int32_t height, maxHeight, expected;
    };
    const Case cases[] = {
        {18, 150, 1000, 2},   // preview: 18 x 150 / 1000 = 2.7, and 24 lines of 2 fit
        {72, 480, 1000, 20},  // 24 lines must fit: 480 / 24
        {18, 768, 768, 18},
        {18, 10, 1000, 1},    // the floor
        {0, 768, 768, 1},
        {18, 150, 0, 6},      // no maximised size known: unscaled, then 150 / 24
        {18, 199, 199, 8},    // a preview as high as the screen: only the 24-line limit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LegendHeightFor(c.legendsize, c.height, c.maxHeight), c.expected)
            << c.legendsize << " " << c.height << " " << c.maxHeight;
    }
}

// Brightness rises linearly from 0 at 0.75 to 1 at 1.0, so 0.8 gives (0.8 - 0.75) x 4 = 0.2. Very
// faint values snap to zero: 0.7509 would give 0.0036 but must return 0, while 0.7515 keeps its
// 0.006.
TEST(LegendBrightness, FadesInOverTheNearestQuarter) {
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.75f, 0.0f}, {0.7509f, 0.0f}, {0.7515f, 0.006f},
                                             {0.8f, 0.2f}, {0.875f, 0.5f}, {1.0f, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(LegendBrightness(c.first), c.second, 1e-5) << c.first;
}

// Period is in years and distance in AUs, as the expected lines show; the other fields are fixed.
// The radius of 6378 km is what yields the 12756 km diameter.
void FillBody(Planet& body, const char* name, float period, float distance) {
    body.name = name;
    body.radius = 6378;
    body.displayRadius = 0.05f;
    body.rotationPeriod = 1.0f;
    body.tilt = 23.44f;
    body.period = period;
    body.distance = distance;
    body.inclination = 0.01745329252f;  // one degree
}

std::string Line(int line, const Planet& body, int32_t index, float cameraDistance) {
    char buffer[kLegendLineSize];
    if (!FormatLegendLine(line, body, index, cameraDistance, buffer, sizeof buffer)) return "<none>";
    return buffer;
}

TEST(LegendLines, SunHasOnlyItsOwnFacts) {
    Planet sun;
    FillBody(sun, "Sol", 0, 0);
    EXPECT_EQ(Line(2, sun, 0, 0.5f), "  12756 km Equatorial Diameter (rendered as 0.0500 AUs radius)");
    EXPECT_EQ(Line(3, sun, 0, 0.5f), " 1.00 Earth days Equatorial Rotation (24 hr)");
    EXPECT_EQ(Line(4, sun, 0, 0.5f), "    79.5 million kilometers from the camera ( 0.50 AUs )");
    EXPECT_EQ(Line(5, sun, 0, 0.5f), "Inclination:     23.4 degrees");
    // The orbit lines must be refused for body 0, not printed with zeros.
    for (int line = 6; line <= kLegendLastLine; ++line) EXPECT_EQ(Line(line, sun, 0, 0.5f), "<none>") << line;
}

TEST(LegendLines, EarthHasItsOrbit) {
    Planet earth;
    FillBody(earth, "Earth", 1.0f, 1.0f);
    const std::pair<int, const char*> cases[] = {
        {6, "3rd planet from the Sun"},
        {7, "     159 million kilometers from the sun ( 1.0 AUs )"},
        {8, "  365 Earth days in Earth's year ( 1.0 years )"},
        {9, "Sidereal Period: 1.0 [Earth] days  ( 23.9 hours )"},
        {10, "Orbital Inclination: 1.0 degrees"},
    };
    for (const auto& c : cases) EXPECT_EQ(Line(c.first, earth, 3, 0.1f), c.second) << c.first;
}

TEST(LegendLines, OrdinalsAndBackwardSpin) {
    Planet body;
    FillBody(body, "Venus", 0.6152f, 0.72f);
    body.rotationPeriod = -243.0f;
    // Slot 0 is a filler that lets the planet's index address its own ordinal; the loop starts at
    // 1.
    const char* expected[] = {"", "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
    for (int32_t index = 1; index <= 9; ++index) {
        EXPECT_EQ(Line(6, body, index, 1), std::string(expected[index]) + " planet from the Sun");
    }
    EXPECT_EQ(Line(3, body, 2, 1), "-243.00 Earth days Equatorial Rotation (-5832 hr)");
    EXPECT_EQ(Line(9, body, 2, 1), "Sidereal Period: 243.0 [Earth] days  ( 5815.0 hours )");
}

TEST(LegendLines, BuiltInSunAndEarth) {
    World world;
    const Settings settings = DefaultSettings();
    InitSolarSystem(world, settings);
    const Planet& sun = world.solarSystem.bodies[kSun];
    EXPECT_EQ(sun.name, "Sol");
    // Only the presence of these lines is checked here, so changes to the Sun's figures do not
    // break this test.
    for (int line = 2; line <= 5; ++line) EXPECT_NE(Line(line, sun, kSun, 2), "<none>") << line;
    for (int line = 6; line <= kLegendLastLine; ++line) EXPECT_EQ(Line(line, sun, kSun, 2), "<none>") << line;

    const Planet& earth = world.solarSystem.bodies[kEarth];
    EXPECT_EQ(Line(6, earth, kEarth, 2), "3rd planet from the Sun");
    EXPECT_EQ(Line(7, earth, kEarth, 2), "     159 million kilometers from the sun ( 1.0 AUs )");
}

// The two rotation lines of every built-in body, as the published display
// values give them (Uranus turns backwards about its drawn pole, but its period
// is the positive 17.24 hours of the table).
TEST(LegendLines, RotationOfEveryBuiltInBody) {
    World world;
    const Settings settings = DefaultSettings();
    InitSolarSystem(world, settings);
    struct Case {
        int32_t index;
        const char* rotation;
        const char* sidereal;
    };
    // Hours come from the unrounded period, not from the days as printed: 243.7 x 23.93 would give
    // about 5831.7, yet the row expects 5832.5.
    const Case cases[] = {
        {0, "24.60 Earth days Equatorial Rotation (590 hr)", "<none>"},
        {1, "58.65 Earth days Equatorial Rotation (1408 hr)", "Sidereal Period: 58.7 [Earth] days  ( 1403.5 hours )"},
        {2, "-243.73 Earth days Equatorial Rotation (-5850 hr)",
         "Sidereal Period: 243.7 [Earth] days  ( 5832.5 hours )"},
        {3, " 1.00 Earth days Equatorial Rotation (24 hr)", "Sidereal Period: 1.0 [Earth] days  ( 23.9 hours )"},
        {4, " 1.03 Earth days Equatorial Rotation (25 hr)", "Sidereal Period: 1.0 [Earth] days  ( 24.6 hours )"},
        {5, " 0.41 Earth days Equatorial Rotation (10 hr)", "Sidereal Period: 0.4 [Earth] days  ( 9.8 hours )"},
        {6, " 0.43 Earth days Equatorial Rotation (10 hr)", "Sidereal Period: 0.4 [Earth] days  ( 10.2 hours )"},
        {7, " 0.72 Earth days Equatorial Rotation (17 hr)", "Sidereal Period: 0.7 [Earth] days  ( 17.2 hours )"},
        {8, " 0.71 Earth days Equatorial Rotation (17 hr)", "Sidereal Period: 0.7 [Earth] days  ( 17.0 hours )"},
        {9, " 6.30 Earth days Equatorial Rotation (151 hr)", "Sidereal Period: 6.3 [Earth] days  ( 150.8 hours )"},
    };
    for (const Case& c : cases) {
        const Planet& body = world.solarSystem.bodies[c.index];
        EXPECT_EQ(Line(3, body, c.index, 1), c.rotation) << body.name;
        EXPECT_EQ(Line(9, body, c.index, 1), c.sidereal) << body.name;
    }
}

// A clock the test moves by hand.
std::chrono::steady_clock::time_point fakeNow{};
std::chrono::steady_clock::time_point FakeClock() { return fakeNow; }

// Gives each test a fresh overlay and settings, but fakeNow outlives a test, so SetUp must reset
// it.
class FrameRate : public testing::Test {
protected:
    OverlayState overlay;
    Settings settings = DefaultSettings();  // not paused

    void SetUp() override {
        overlay.statusText[0] = '\0';
        // A negative rate means nothing has been measured yet, and the status shows "..." until it
        // has.
        overlay.framesPerSecond = -1;
        overlay.frameCounter = 0;
        overlay.now = FakeClock;
        fakeNow = std::chrono::steady_clock::time_point{} + std::chrono::seconds(1000);
        // Starting the interval at the fake time makes the elapsed time exactly what a test adds
        // to fakeNow.
        overlay.rateStart = fakeNow;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) UpdateFrameRate(overlay, settings);
    }
};

TEST_F(FrameRate, WaitsAHundredFramesThenShowsTheAverage) {
    // The clock stands still here, so these 100 calls only count frames; a measurement among them
    // would have no elapsed time to divide by.
    for (int frame = 1; frame <= 100; ++frame) {
        UpdateFrameRate(overlay, settings);
        ASSERT_STREQ(overlay.statusText, "...") << frame;
    }
    fakeNow += std::chrono::seconds(2);
    // The 101st call measures and counts itself: 101 frames / 2 s = 50.5. It also restarts the
    // counter and the interval, which is why the next rate is 101 / 0.5 s = 202.
    UpdateFrameRate(overlay, settings);
    EXPECT_STREQ(overlay.statusText, "50.5 fps");
    EXPECT_EQ(overlay.frameCounter, 0);

    // The rate stays until the next measurement, 101 frames later.
    Frames(100);
    EXPECT_STREQ(overlay.statusText, "50.5 fps");
    fakeNow += std::chrono::milliseconds(500);
    UpdateFrameRate(overlay, settings);
    EXPECT_STREQ(overlay.statusText, "202.0 fps");
}

TEST_F(FrameRate, PauseShowsNoticeAndTheNextFrameMeasures) {
    Frames(30);
    settings.paused = 1;
    Frames(5);
    EXPECT_STREQ(overlay.statusText, "PAUSED");
    // Pausing puts the counter at 100 whatever it had reached, so the first call after the pause
    // is the one that measures.
    EXPECT_EQ(overlay.frameCounter, 100);
    EXPECT_LT(overlay.framesPerSecond, 0);

    settings.paused = 0;
    fakeNow += std::chrono::seconds(10);
    UpdateFrameRate(overlay, settings);
    // 101 frames over the whole interval since the last measurement.
    EXPECT_STREQ(overlay.statusText, "10.1 fps");
}

}  // namespace
