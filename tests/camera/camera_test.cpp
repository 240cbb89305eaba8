/*
 * Runs the tour camera frame by frame over a solar system with fixed radii and checks which body
 * it picks, how far away it stands and how pitch, yaw and phase move. The fixture fills the
 * bodies, and StartTour and TourOn bring the camera to a known state before a test sets key rates
 * or settings and calls UpdateCamera. Order matters: the approach and retreat steps are read by
 * InitCamera, so tests set them before TourOn, while pausing and key rates are set after it. Phase
 * is in degrees, with a retarget window around 90 and an elevation window around 270.
 */
#include "camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "orbit/body_table.h"
#include "settings/default_settings.h"

namespace {

// Orbit radii of the default layout and displayed radii of a few bodies.
constexpr float kOrbitRadius[kBodyCount] = {0,      0.5596f, 0.9652f,  1.3801f,  1.9016f,
                                            5.3775f, 9.4798f, 18.5923f, 28.4697f, 37.1069f};
// With approach step 0 the near distance is four of these radii, so Earth gives 4 × 0.0528 =
// 0.2112 and Mars 4 × 0.048 = 0.192.
constexpr float kDisplayRadius[kBodyCount] = {0.16f,   0.0467f, 0.0521f, 0.0528f, 0.048f,
                                              0.0747f, 0.0738f, 0.0660f, 0.0660f, 0.0430f};
constexpr int kEarthIndex = 3, kMarsIndex = 4;

// GoogleTest builds a new fixture for each test, so nothing carries over between tests. Inside a
// loop over cases the same camera, keyboard and settings live on, and a value set for one case is
// still there in the next.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kBodyCount; ++i) {
            Planet& body = solarSystem_.bodies[i];
            body.orbitRadius = kOrbitRadius[i];
            body.displayRadius = kDisplayRadius[i];
            body.tilt = 0;
            body.spinAngle = 0;
        }
        // Needed by the tests that call ChooseNextTarget without starting a tour: a fixed seed
        // gives them the same draws on each run.
        SeedTourRandom(camera.random, 12345);
    }

    SolarSystem solarSystem_;  // the default layout's radii, the test's own
    CameraState camera;
    KeyboardState keyboard;
    Settings settings = DefaultSettings();  // zoom on, sequential tour from Earth

    // The tour as the scene starts it.
    void StartTour() {
        // Both flags tell the first UpdateCamera to settle the bodies and work out the distances;
        // that update clears them again.
        camera.retargetInit = true;
        camera.distancesDirty = true;
        InitCamera(camera, solarSystem_, StartingTourSeed(), settings);
        // Seeded after InitCamera, which is handed a seed of its own, so that the draws of later
        // frames repeat from run to run. The start pitch and phase are already chosen by then and
        // are not affected.
        SeedTourRandom(camera.random, 12345);
    }

    // A tour in progress on `target`, with distances worked out, at `phase`.
    void TourOn(int target, float phase) {
        // The fixed target must hold for the first frame only. Restoring the copy puts the test's
        // own order settings back, so the next choice follows them.
        const Settings saved = settings;
        settings.planetspecific = 1;
        settings.targetplanet = target;
        StartTour();
        // The first update moves the from, to and target bodies onto the wanted one, whatever
        // phase InitCamera chose.
        UpdateCamera(camera, solarSystem_, settings, keyboard);
        settings = saved;
        // InitCamera may start the phase inside either window, and the update above may then have
        // made a choice already. Clearing both flags lets the test's own frame choose afresh, and
        // the phase goes in last because that update also advances it.
        camera.toBodyChosen = false;
        camera.pitchGoalChosen = false;
        camera.tourPhase = phase;
    }
};

// Steps 1 to 9 are orbit radii, and 10, 11 and 12 are 1.5, 2 and 4 times the outermost one:
// 37.1069 gives 55.66, 74.21 and 148.43. Step 0 gives 0 here; the first UpdateCamera replaces it
// with a distance based on the target's displayed radius.
TEST_F(CameraTest, InitCameraTakesDistancesFromTheStepTable) {
    const float pluto = kOrbitRadius[9];
    struct Case {
        uint32_t approach, retreat;
        float nearDistance, farDistance;
    } cases[] = {
        {0, 6, 0, kOrbitRadius[6]},
        {1, 6, kOrbitRadius[1], kOrbitRadius[6]},
        {9, 10, pluto, 1.5f * pluto},
        {11, 12, 2 * pluto, 4 * pluto},
        // Beyond the table: held at the farthest step.
        {13, 4000000000u, 4 * pluto, 4 * pluto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("steps " + std::to_string(c.approach) + ", " + std::to_string(c.retreat));
        settings.cameraapproachnum = c.approach;
        settings.cameraretreatnum = c.retreat;
        // A value InitCamera has to overwrite, so that the zero expected below cannot be a
        // leftover.
        camera.cameraYaw = 123;
        InitCamera(camera, solarSystem_, StartingTourSeed(), settings);
        EXPECT_FLOAT_EQ(camera.nearDistance, c.nearDistance);
        EXPECT_FLOAT_EQ(camera.farDistance, c.farDistance);
        EXPECT_EQ(camera.cameraYaw, 0);
        EXPECT_GE(camera.cameraPitch, 0);
        EXPECT_LE(camera.cameraPitch, 45);
        EXPECT_GE(camera.tourPhase, 0);
        EXPECT_LE(camera.tourPhase, 360);
    }
}

// A specific target from 0 to 9 wins over the other settings. Otherwise a random draw replaces the
// current body if that is on, and sequential order then adds one, wrapping from 9 to 0. With none
// of them in force the current body stays.
TEST_F(CameraTest, ChooseNextTargetFollowsTheOrderSettings) {
    struct Case {
        const char* name;
        uint32_t randomorder, sequential, planetspecific;
        int32_t targetplanet, current;
        int32_t expected;  // -1: the generator's next draw modulo 10
        int32_t offset;    // added to a random draw, modulo 10
    } cases[] = {
        {"none keeps the body", 0, 0, 0, 3, 7, 7, 0},
        {"sequential steps on", 0, 1, 0, 3, 3, 4, 0},
        {"sequential wraps to the Sun", 0, 1, 0, 3, 9, 0, 0},
        {"specific", 0, 0, 1, 3, 7, 3, 0},
        {"specific may be the Sun", 0, 0, 1, 0, 7, 0, 0},
        {"specific wins over sequential", 0, 1, 1, 8, 2, 8, 0},
        {"specific outside the table is ignored", 0, 1, 1, 10, 2, 3, 0},
        {"negative specific is ignored", 0, 0, 1, -1, 5, 5, 0},
        {"random", 1, 0, 0, 3, 7, -1, 0},
        {"random then sequential", 1, 1, 0, 3, 7, -1, 1},
        {"specific wins over random", 1, 0, 1, 6, 7, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.randomorder = c.randomorder;
        settings.sequential = c.sequential;
        settings.planetspecific = c.planetspecific;
        settings.targetplanet = c.targetplanet;
        camera.toBodyChosen = false;
        // Copied before the call so the test can replay the same draw. A draw of 19 gives body 9,
        // and with sequential order on as well (9 + 1) % 10 = 0.
        TourRandom copy = camera.random;
        const int32_t chosen = ChooseNextTarget(camera, settings, c.current);
        if (c.expected < 0)
            EXPECT_EQ(chosen, (NextTourRandom(copy) % 10 + c.offset) % 10);
        else
            EXPECT_EQ(chosen, c.expected);
        EXPECT_TRUE(camera.toBodyChosen);
    }
}

// A thousand draws over ten bodies make a missed one practically impossible, and the seed from
// SetUp keeps the outcome the same on each run.
TEST_F(CameraTest, RandomOrderReachesEveryBody) {
    settings.randomorder = 1;
    settings.sequential = 0;
    bool seen[kBodyCount] = {};
    for (int i = 0; i < 1000; ++i) {
        const int32_t chosen = ChooseNextTarget(camera, settings, 0);
        ASSERT_GE(chosen, 0);
        ASSERT_LT(chosen, kBodyCount);
        seen[chosen] = true;
    }
    for (int i = 0; i < kBodyCount; ++i) EXPECT_TRUE(seen[i]) << "body " << i;
}

// The window is open for phases strictly between 80 and 100. The next body is chosen as soon as it
// is open, but becomes targetBody only beyond 90, so 90 itself still keeps the old target.
TEST_F(CameraTest, RetargetWindowExcludesItsBounds) {
    struct Case {
        float phase;
        bool inWindow;
        bool switched;  // the target is taken over past the middle
    } cases[] = {
        {79.99f, false, false}, {80, false, false},     {80.01f, true, false}, {90, true, false},
        {90.01f, true, true},   {99.99f, true, true},   {100, false, false},   {100.01f, false, false},
    };
    // The phase is judged before the same update advances it: a frame starting at 79.99 makes no
    // choice although its step carries it past 80, and one starting at 99.99 still counts as
    // inside.
    for (const Case& c : cases) {
        SCOPED_TRACE("phase " + std::to_string(c.phase));
        TourOn(kEarthIndex, c.phase);
        camera.toBody = kEarthIndex;
        UpdateCamera(camera, solarSystem_, settings, keyboard);
        EXPECT_EQ(camera.toBodyChosen, c.inWindow);
        EXPECT_EQ(camera.toBody, c.inWindow ? kMarsIndex : kEarthIndex);
        EXPECT_EQ(camera.targetBody, c.switched ? kMarsIndex : kEarthIndex);
        // Holds for the switching cases too: taking over a new target leaves no distances to be
        // worked out in the next frame.
        EXPECT_FALSE(camera.distancesDirty);
    }
}

TEST_F(CameraTest, TargetIsChosenOncePerWindow) {
    // Under random order a second draw in the same window would most likely give another body,
    // which sequential order could hide.
    settings.randomorder = 1;
    settings.sequential = 0;
    TourOn(kEarthIndex, 81);
    UpdateCamera(camera, solarSystem_, settings, keyboard);
    const int32_t chosen = camera.toBody;
    for (int frame = 0; frame < 100; ++frame) {
        UpdateCamera(camera, solarSystem_, settings, keyboard);
        // At 100 the window is closed and the choice no longer has to hold. The frames run are
        // enough to pass 90, where the chosen body becomes the target.
        if (camera.tourPhase >= 100) break;
        ASSERT_EQ(camera.toBody, chosen);
    }
    EXPECT_EQ(camera.targetBody, chosen);
}

// Open strictly between 260 and 280. Inside it a pitch goal from -90 to 90 is drawn once and the
// camera starts gliding towards it; beyond 270 fromBody catches up with targetBody.
TEST_F(CameraTest, ElevationWindowExcludesItsBounds) {
    struct Case {
        float phase;
        bool inWindow;
        bool leavesTarget;  // the body left becomes the current one past the middle
    } cases[] = {
        {259.99f, false, false}, {260, false, false},    {260.01f, true, false}, {270, true, false},
        {270.01f, true, true},   {279.99f, true, true},  {280, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("phase " + std::to_string(c.phase));
        TourOn(kEarthIndex, c.phase);
        // TourOn leaves fromBody on Earth, where the handover could not be seen. Starting from
        // Mars makes the change to Earth visible.
        camera.fromBody = kMarsIndex;
        camera.cameraPitch = 0;
        UpdateCamera(camera, solarSystem_, settings, keyboard);
        EXPECT_EQ(camera.pitchGoalChosen, c.inWindow);
        if (c.inWindow) {
            EXPECT_GE(camera.pitchGoal, -90);
            EXPECT_LE(camera.pitchGoal, 90);
            // The update that draws the goal also takes the first step towards it.
            EXPECT_NE(camera.cameraPitch, 0);
        } else {
            EXPECT_EQ(camera.cameraPitch, 0);
        }
        EXPECT_EQ(camera.fromBody, c.leavesTarget ? kEarthIndex : kMarsIndex);
    }
}

// The last step is cut short to the remaining distance. From 10 to 10.05 with a step of 1/7, a
// full step would end near 10.143 and overshoot.
TEST_F(CameraTest, PitchGlideLandsExactlyOnItsGoal) {
    struct Case {
        float pitch, goal;
        double step;
    } cases[] = {
        {10, 10.05f, 1.0 / 7},   // up, closer than one step
        {10, 9.9f, 1.0 / 7},     // down, closer than one step
        {-30, -29.8f, 0.1},      // up, two steps
        {45, 44.7f, 0.1},        // down, three steps
        {20, 20, 1.0 / 7},       // already there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.pitch) + " to " + std::to_string(c.goal));
        TourOn(kEarthIndex, 265);
        settings.paused = 1;  // the window stays open; the glide still runs
        camera.cameraPitch = c.pitch;
        camera.pitchGoal = c.goal;
        camera.pitchStep = c.step;
        // Marks the goal as already drawn, so the update keeps the pitch goal and step given here
        // instead of choosing its own.
        camera.pitchGoalChosen = true;
        for (int frame = 0; frame < 10; ++frame) {
            UpdateCamera(camera, solarSystem_, settings, keyboard);
            const double left = std::fabs(static_cast<double>(camera.cameraPitch) - c.goal);
            // The way covered from the start may not exceed the whole way to the goal, which
            // catches an overshoot in either direction.
            ASSERT_LE(std::fabs(static_cast<double>(camera.cameraPitch) - c.pitch),
                      std::fabs(static_cast<double>(c.goal) - c.pitch) + 1e-6);
            if (left == 0) break;
        }
        EXPECT_EQ(camera.cameraPitch, c.goal);
        // One more frame after landing: the pitch stays put and the step is 0, so the glide does
        // not swing back and forth around the goal.
        UpdateCamera(camera, solarSystem_, settings, keyboard);
        EXPECT_EQ(camera.cameraPitch, c.goal);
        EXPECT_EQ(camera.pitchStep, 0);
    }
}

// The distance swings around the middle of the two: Mercury 0.5596 and Saturn 9.4798 give a middle
// of 5.0197 and a half range of 4.4601, added in full at 90 and taken away at 270. With the steps
// swapped the half range is negative, so 90 gives 0.5596. The approach factor depends on the phase
// alone and runs from 0 at 90 to 1 at 270.
TEST_F(CameraTest, DistanceAndApproachFollowThePhase) {
    const float mercury = kOrbitRadius[1], saturn = kOrbitRadius[6];
    struct Case {
        uint32_t approach, retreat;
        float phase;
        float distance, approachFactor;
    } cases[] = {
        {1, 6, 90, saturn, 0},
        {1, 6, 270, mercury, 1},
        {1, 6, 0, (mercury + saturn) / 2, 0.5f},
        {1, 6, 180, (mercury + saturn) / 2, 0.5f},
        // Apoapsis nearer than periapsis: the cycle is reversed, nearest at 90.
        {6, 1, 90, mercury, 0},
        {6, 1, 270, saturn, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("steps " + std::to_string(c.approach) + ", " + std::to_string(c.retreat) + " at " +
                     std::to_string(c.phase));
        settings.cameraapproachnum = c.approach;
        settings.cameraretreatnum = c.retreat;
        TourOn(kEarthIndex, c.phase);
        // Set after TourOn so that the phase under test stays exactly where it was put.
        settings.paused = 1;
        UpdateCamera(camera, solarSystem_, settings, keyboard);
        EXPECT_NEAR(camera.cameraDistance, c.distance, 1e-4);
        EXPECT_NEAR(camera.approachFactor, c.approachFactor, 1e-6);
    }
}

// Near and far are both 4 × 0.0528 = 0.2112, so the swing has no range and the distance must hold
// from the first frame on, even though InitCamera starts from step 0 as distance 0.
TEST_F(CameraTest, SpecificTargetWithBothStepsZeroStaysAtFourRadii) {
    settings.planetspecific = 1;
    settings.targetplanet = kEarthIndex;
    settings.cameraapproachnum = 0;
    settings.cameraretreatnum = 0;
    StartTour();
    const float expected = 4 * kDisplayRadius[kEarthIndex];
    bool crossedRetarget = false;
    for (int frame = 0; frame < 2600; ++frame) {  // more than one whole cycle
        UpdateCamera(camera, solarSystem_, settings, keyboard);
        // Without passing the window the loop would say nothing about retargeting. Here Earth is
        // chosen again as its own successor, and the distance must not move.
        crossedRetarget |= camera.toBodyChosen;
        ASSERT_EQ(camera.targetBody, kEarthIndex) << "frame " << frame;
        ASSERT_NEAR(camera.cameraDistance, expected, 1e-6) << "frame " << frame;
    }
    EXPECT_TRUE(crossedRetarget);
}

// Running forward wraps at 360 and running backward wraps at 0; both ends are allowed values. The
// phase must also keep passing through the windows, since a wrap that skipped one would stop the
// tour from changing bodies or pitch.
TEST_F(CameraTest, PhaseStaysWithinAFullTurnWhicheverWayItRuns) {
    struct Case {
        const char* name;
        float advanceRate;
        uint32_t paused;
    } cases[] = {
        {"forward", 0, 0},
        {"keys forward while paused", 2.4f, 1},
        {"keys backward", -3.2f, 0},
        {"keys backward while paused", -3.2f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TourOn(kEarthIndex, 180);
        settings.paused = c.paused;
        // One degree per frame, so 2000 frames make more than five turns. While paused only the
        // key rate counts: 2.4 × 2000 = 4800 degrees, over thirteen turns.
        settings.cameraadvance = 1;
        keyboard.cameraAdvanceRate = c.advanceRate;
        bool retargeted = false, glided = false;
        for (int frame = 0; frame < 2000; ++frame) {
            UpdateCamera(camera, solarSystem_, settings, keyboard);
            ASSERT_GE(camera.tourPhase, 0);
            ASSERT_LE(camera.tourPhase, 360);
            // Each window is 20 degrees wide, far more than one frame's step, so no frame can jump
            // across it and both flags must show up.
            retargeted |= camera.toBodyChosen;
            glided |= camera.pitchGoalChosen;
        }
        EXPECT_TRUE(retargeted);
        EXPECT_TRUE(glided);
    }
}

// While the window is open the near distance moves from four radii of the old body, 0.2112, to
// four radii of the new one, 0.192. It has to do so from whichever side the phase enters, so the
// backward case starts at 105, beyond the window.
TEST_F(CameraTest, NearDistanceBlendEndsOnTheNewTargetInEitherDirection) {
    struct Case {
        const char* name;
        float startPhase;
        float advanceRate;
    } cases[] = {
        {"forward", 75, 0},
        {"backward", 105, -0.4f},
    };
    // Only step 0 ties the near distance to the target's displayed radius. With an orbit-radius
    // step it would be the same for both bodies and there would be no blend to see.
    settings.cameraapproachnum = 0;
    const double oldNear = 4.0 * kDisplayRadius[kEarthIndex], newNear = 4.0 * kDisplayRadius[kMarsIndex];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TourOn(kEarthIndex, c.startPhase);
        keyboard.cameraAdvanceRate = c.advanceRate;
        ASSERT_FLOAT_EQ(camera.nearDistance, oldNear);
        double lastGap = std::fabs(oldNear - newNear);
        float switchPhase = -1;  // where the new target was taken over
        for (int frame = 0; frame < 300; ++frame) {
            // Read before the update, because the takeover is decided on the phase the frame
            // starts with.
            const float phase = camera.tourPhase;
            UpdateCamera(camera, solarSystem_, settings, keyboard);
            if (switchPhase < 0 && camera.targetBody == kMarsIndex) switchPhase = phase;
            // The blend only ever moves from the old target's distance towards the new one's.
            const double gap = std::fabs(camera.nearDistance - newNear);
            ASSERT_LE(gap, lastGap + 1e-6) << "frame " << frame;
            lastGap = gap;
        }
        EXPECT_EQ(camera.targetBody, kMarsIndex);
        // Taken over once the middle of the window is passed, with the view still on the Sun.
        EXPECT_GT(std::fabs(switchPhase - 90), 0);
        EXPECT_LT(std::fabs(switchPhase - 90), 0.5);
        // The end may miss by five percent of the gap of 0.0192, about 0.001, because the last
        // frame inside the window need not fall on its very edge.
        EXPECT_NEAR(camera.nearDistance, newNear, 0.05 * std::fabs(newNear - oldNear));
    }
}

// Pausing stops the tour's own motion but not the keys, which add their rate once per update. The
// phase stays between 170 and 190, clear of both windows, so no glide disturbs the pitch.
TEST_F(CameraTest, KeyRatesMoveTheCameraWhilePaused) {
    struct Case {
        float pitchRate, yawRate, advanceRate;
    } cases[] = {
        {0, 0, 0},
        {0.2f, 0, 0},
        {-0.4f, 0.2f, 0},
        {0, -0.6f, 0.2f},
        {0, 0, -0.2f},
    };
    constexpr int kFrames = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pitchRate) + ", " + std::to_string(c.yawRate) + ", " +
                     std::to_string(c.advanceRate));
        TourOn(kEarthIndex, 180);
        settings.paused = 1;
        camera.cameraPitch = 10;
        camera.cameraYaw = 5;
        keyboard.cameraPitchRate = c.pitchRate;
        keyboard.cameraYawRate = c.yawRate;
        keyboard.cameraAdvanceRate = c.advanceRate;
        for (int frame = 0; frame < kFrames; ++frame) UpdateCamera(camera, solarSystem_, settings, keyboard);
        EXPECT_NEAR(camera.cameraPitch, 10 + kFrames * c.pitchRate, 1e-3);
        // Starts from 365 instead of 5 because fmod keeps the sign of its first argument. A rate
        // of -0.6 over 50 frames gives 365 - 30 = 335, where 5 - 30 would give -25.
        EXPECT_NEAR(camera.cameraYaw, std::fmod(365 + kFrames * c.yawRate, 360.0), 1e-3);
        EXPECT_NEAR(camera.tourPhase, 180 + kFrames * c.advanceRate, 1e-3);
    }
}

// The settings are divisors: 7 moves the phase by 1/7 degree per frame, and 24 turns the yaw by
// 1/24, from 100 to about 100.417 in ten frames. A stored 0 acts like 1, which avoids a division
// by zero.
TEST_F(CameraTest, TourAdvancesBySpeedDivisorsUnlessPaused) {
    struct Case {
        uint32_t paused, advance, rotation;
        double phaseStep, yawStep;
    } cases[] = {
        {0, 7, 24, 1.0 / 7, 1.0 / 24},
        {0, 1, 100, 1, 0.01},
        // A stored 0 runs at the fastest finite speed.
        {0, 0, 0, 1, 1},
        {1, 7, 24, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.advance) + "/" + std::to_string(c.rotation) +
                     (c.paused ? " paused" : ""));
        TourOn(kEarthIndex, 180);
        settings.paused = c.paused;
        settings.cameraadvance = c.advance;
        settings.camerarotation = c.rotation;
        camera.cameraYaw = 100;
        for (int frame = 0; frame < 10; ++frame) UpdateCamera(camera, solarSystem_, settings, keyboard);
        EXPECT_NEAR(camera.tourPhase, 180 + 10 * c.phaseStep, 1e-3);
        EXPECT_NEAR(camera.cameraYaw, 100 + 10 * c.yawStep, 1e-3);
        // An infinite or undefined phase step would spread into the distance, so this guards the
        // stored 0 as well.
        EXPECT_TRUE(std::isfinite(camera.cameraDistance));
    }
}

TEST_F(CameraTest, YawWrapsAroundAFullTurn) {
    TourOn(kEarthIndex, 180);
    settings.camerarotation = 1;
    // One degree further is 360.5, which has to come back as 0.5.
    camera.cameraYaw = 359.5f;
    UpdateCamera(camera, solarSystem_, settings, keyboard);
    EXPECT_NEAR(camera.cameraYaw, 0.5f, 1e-4);
}

// The first update takes the target at once and does not wait for the retarget window, wherever
// the phase stands. Uses StartTour because TourOn would already run that first update.
TEST_F(CameraTest, StartingATourSettlesOnOneTargetAtOnce) {
    struct Case {
        const char* name;
        uint32_t approach;
        float phase;
    } cases[] = {
        {"before the window", 0, 40},
        {"inside the window", 0, 85},
        {"after the window", 0, 300},
        {"orbit-radius steps", 1, 200},
    };
    settings.planetspecific = 1;
    settings.targetplanet = kMarsIndex;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.cameraapproachnum = c.approach;
        StartTour();
        camera.tourPhase = c.phase;
        UpdateCamera(camera, solarSystem_, settings, keyboard);
        EXPECT_FALSE(camera.retargetInit);
        EXPECT_FALSE(camera.distancesDirty);
        EXPECT_EQ(camera.targetBody, kMarsIndex);
        EXPECT_EQ(camera.fromBody, kMarsIndex);
        EXPECT_EQ(camera.toBody, kMarsIndex);
        // For Mars, step 0 gives 4 × 0.048 = 0.192; step 1 gives Mercury's orbit radius whatever
        // the target is.
        const float expectedNear = c.approach == 0 ? 4 * kDisplayRadius[kMarsIndex] : kOrbitRadius[c.approach];
        EXPECT_FLOAT_EQ(camera.nearDistance, expectedNear);
        EXPECT_FLOAT_EQ(camera.midDistance, camera.nearDistance + camera.halfRange);
    }
}

// Spin angle as the body pass writes it: rotation clock over rotation period, 24 degrees each.
float SpinAngle(double rotationClock, double rotationPeriod) {
    return static_cast<float>(rotationClock / rotationPeriod * 24);
}

// The pitch equals the body's tilt and the yaw is the negative of its spin angle. Earth at clock
// 2.5 has turned 2.5 / 1 × 24 = 60 degrees, so the yaw is -60; the negative period of Venus turns
// the sign around.
TEST_F(CameraTest, GeosynchronousViewTurnsWithTheTarget) {
    struct Case {
        const char* name;
        int target;
        float tilt;
        double rotationPeriod;
        double rotationClock;
    } cases[] = {
        {"Sun", 0, 7.25f, 24.6, 10},
        {"Earth", 3, 23.44f, 1, 2.5},
        {"Venus spins backwards", 2, 177.36f, -243.73, 2.5},
        {"Uranus", 7, 97.86f, 17.24 / 23.93, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TourOn(c.target, 180);
        settings.paused = 0;
        UpdateCamera(camera, solarSystem_, settings, keyboard);  // one touring frame sets distance and approach
        const float distance = camera.cameraDistance, approach = camera.approachFactor;
        settings.geosynchronous = 1;
        Planet& body = solarSystem_.bodies[c.target];
        body.tilt = c.tilt;
        body.spinAngle = SpinAngle(c.rotationClock, c.rotationPeriod);
        // Pitch and yaw are replaced outright in this view, so these two key rates must leave no
        // trace.
        keyboard.cameraPitchRate = 0.4f;  // overwritten in the same update
        keyboard.cameraYawRate = -0.2f;
        keyboard.cameraAdvanceRate = 0.2f;
        const float phase = camera.tourPhase;
        UpdateCamera(camera, solarSystem_, settings, keyboard);
        EXPECT_FLOAT_EQ(camera.cameraPitch, c.tilt);
        // Compared without reducing to a full turn: Uranus reaches a spin angle of more than 3000
        // degrees and the yaw follows it as it is.
        EXPECT_FLOAT_EQ(camera.cameraYaw, -body.spinAngle);
        EXPECT_EQ(camera.cameraDistance, distance);
        EXPECT_EQ(camera.approachFactor, approach);
        // Only the key rate moves the phase.
        EXPECT_NEAR(camera.tourPhase, phase + 0.2f, 1e-4);
    }
}

// This view sets pitch and yaw but leaves distance and approach factor alone, so both remain zero
// however many frames run.
TEST_F(CameraTest, GeosynchronousFromTheStartKeepsTheCameraAtTheCentre) {
    settings.geosynchronous = 1;
    solarSystem_.bodies[0].tilt = 7.25f;
    settings.planetspecific = 1;
    settings.targetplanet = 0;
    StartTour();
    for (int frame = 0; frame < 100; ++frame) UpdateCamera(camera, solarSystem_, settings, keyboard);
    EXPECT_EQ(camera.cameraDistance, 0);
    EXPECT_EQ(camera.approachFactor, 0);
    EXPECT_FLOAT_EQ(camera.cameraPitch, 7.25f);
}

}  // namespace
