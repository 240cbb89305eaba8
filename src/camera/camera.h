#pragma once
// The camera tour: state read by the renderer, star field, comets and overlay.
#include <cstdint>

#include "camera/key_rates.h"
#include "camera/tour_random.h"
#include "orbit/body_table.h"
#include "settings/settings.h"

struct CameraState {
    float cameraPitch = 0;     // degrees about x
    float cameraYaw = 0;       // degrees about y, 0 to 360
    float tourPhase = 0;       // degrees, 0 to 360
    float cameraDistance = 0;  // scene units
    float approachFactor = 0;  // 0 to 1: share of the target's position the scene shifts by
    float nearDistance = 0, farDistance = 0;
    float halfRange = 0, midDistance = 0;
    int32_t targetBody = 0;
    int32_t fromBody = 0, toBody = 0;
    bool toBodyChosen = false;
    float pitchGoal = 0;
    double pitchStep = 0;
    bool pitchGoalChosen = false;
    // How far the retarget window has been crossed, 0 to 1, in the direction the
    // phase runs; kept so a recomputation outside the window uses the last value.
    double retargetRatio = 0;
    bool phaseRunningBackwards = false;  // the last moving frame stepped the phase down
    bool retargetInit = false;    // the next update starts a new tour
    bool distancesDirty = false;  // near/half/mid distances must be recomputed
    // Offset the scene is shifted by (the target's position, maybe scaled).
    double dblCameraXDiff = 0, dblCameraYDiff = 0, dblCameraZDiff = 0;
    TourRandom random;  // seeded by InitCamera; the tour's only source of chance
};

// Seeds the camera's tour with `seed` and starts it; the rest of the record
// (the target, the scene's shift) is left as it was.
void InitCamera(CameraState& c, const SolarSystem& solarSystem, uint32_t seed, const Settings& s);
// Starting yaw, pitch, distances and phase of a tour, drawn from c.random.
void StartCameraTour(CameraState& c, const SolarSystem& solarSystem, const Settings& s);

// One frame of the tour: retargeting, distances, elevation glide, key rates,
// then yaw and phase unless paused (or the geosynchronous view).
void UpdateCamera(CameraState& c, const SolarSystem& solarSystem, const Settings& s, const KeyboardState& keys);
int32_t ChooseNextTarget(CameraState& c, const Settings& s, int32_t current);

// True when the scene is shifted towards the camera's target: planetzoom is
// on and the target is a body that moves.
bool CameraFollowsTarget(const CameraState& c, const SolarSystem& solarSystem, const Settings& s);
// Sets the scene's shift (dblCamera*Diff) from the target's current position;
// left as it was when the camera does not follow its target.
void UpdateCameraOffset(CameraState& c, const SolarSystem& solarSystem, const Settings& s);
