#include "camera/camera.h"

#include <cmath>

#include "camera/geosynchronous_view.h"
#include "orbit/body_table.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The two windows of the tour phase, bounds excluded. The target changes in the
// middle of the first, far out; the second is near the target.
constexpr double kRetargetLow = 80, kRetargetMiddle = 90, kRetargetHigh = 100;
constexpr double kElevationLow = 260, kElevationMiddle = 270, kElevationHigh = 280;

// Highest distance step; stored values above it are clamped to it.
constexpr uint32_t kLastDistanceStep = 12;

int32_t Rnd(CameraState& c) {
    return NextTourRandom(c.random);
}

// A share 0 to 1 from one draw of the generator.
double RndShare(CameraState& c) {
    return static_cast<double>(Rnd(c)) / kTourRandomMax;
}

// The speed settings are divisors (1 fastest); a stored 0 runs at the fastest
// finite speed instead of dividing by zero.
double PerFrame(uint32_t divisor) {
    return 1.0 / (divisor == 0 ? 1 : divisor);
}

// Keeps an angle in [0, 360) whichever way it ran out.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    return static_cast<float>(wrapped);
}

bool IsBodyIndex(int32_t index) {
    return index >= 0 && index < kBodyCount;
}

// Step k of the tour's distances: a body's orbit radius (the Sun's is 0), then
// 1.5, 2 and 4 times Pluto's.
double DistanceStep(const SolarSystem& solarSystem, uint32_t step) {
    if (step > kLastDistanceStep) step = kLastDistanceStep;
    if (step < kBodyCount) return solarSystem.bodies[step].orbitRadius;
    static const double kBeyondPluto[] = {1.5, 2, 4};
    return kBeyondPluto[step - kBodyCount] * solarSystem.bodies[kBodyCount - 1].orbitRadius;
}

double FourRadii(const SolarSystem& solarSystem, int32_t body) {
    return 4.0 * solarSystem.bodies[body].displayRadius;
}

// The direction the phase is running in, from this frame's rates; a phase
// standing still keeps the last direction.
void NotePhaseDirection(CameraState& c, const Settings& s, const KeyboardState& keys) {
    double step = keys.cameraAdvanceRate;
    if (!s.paused) step += PerFrame(s.cameraadvance);
    if (step != 0) c.phaseRunningBackwards = step < 0;
}

int32_t ChooseTarget(CameraState& c, const Settings& s, int32_t current) {
    int32_t next = current;
    if (s.randomorder) next = Rnd(c) % kBodyCount;
    if (s.sequential) next = (next + 1) % kBodyCount;
    // A stored target outside the table is ignored rather than indexed.
    if (s.planetspecific && IsBodyIndex(s.targetplanet)) next = s.targetplanet;
    c.toBodyChosen = true;
    return next;
}

void RetargetWindow(CameraState& c, const Settings& s) {
    const double phase = c.tourPhase;
    // How far the window has been crossed: from 80 up, or from 100 down when the
    // phase runs backwards, so the near-distance blend always ends on the new target.
    c.retargetRatio = c.phaseRunningBackwards ? (kRetargetHigh - phase) / (kRetargetHigh - kRetargetLow)
                                              : (phase - kRetargetLow) / (kRetargetHigh - kRetargetLow);
    if (c.retargetInit) {
        c.toBody = ChooseTarget(c, s, Rnd(c) % kBodyCount);
        c.fromBody = c.targetBody = c.toBody;
        if (c.retargetRatio < 0) c.retargetRatio = 1;
        if (c.retargetRatio > 1) c.retargetRatio = 0;
        c.retargetInit = false;
    }
    if (!c.toBodyChosen) c.toBody = ChooseTarget(c, s, c.targetBody);
    const bool pastMiddle = c.phaseRunningBackwards ? phase < kRetargetMiddle : phase > kRetargetMiddle;
    if (pastMiddle) c.targetBody = c.toBody;
    c.distancesDirty = true;
}

void RecomputeDistances(CameraState& c, const SolarSystem& solarSystem, const Settings& s) {
    if (s.cameraapproachnum == 0) {
        // Four displayed radii, blended from the old target's to the new one's.
        c.nearDistance = static_cast<float>(FourRadii(solarSystem, c.toBody) * c.retargetRatio +
                                            FourRadii(solarSystem, c.fromBody) * (1 - c.retargetRatio));
        if (s.planetspecific && s.cameraretreatnum == 0) c.farDistance = c.nearDistance;
    }
    c.halfRange = (c.farDistance - c.nearDistance) / 2;
    c.midDistance = c.nearDistance + c.halfRange;
    c.distancesDirty = false;
}

// Glides the pitch to a goal chosen on entering the window; the step shrinks
// once to land exactly on the goal and is 0 from then on.
void ElevationWindow(CameraState& c, const Settings& s) {
    if (!c.pitchGoalChosen) {
        c.pitchGoal = static_cast<float>(90 - RndShare(c) * 180);
        c.pitchStep = PerFrame(s.cameraadvance);
        c.pitchGoalChosen = true;
    }
    const double gap = static_cast<double>(c.pitchGoal) - c.cameraPitch;
    if (gap > 0) {
        if (c.pitchStep >= gap) c.pitchStep = gap;
        c.cameraPitch = static_cast<float>(c.cameraPitch + c.pitchStep);
    } else {
        if (c.pitchStep >= -gap) c.pitchStep = -gap;
        c.cameraPitch = static_cast<float>(c.cameraPitch - c.pitchStep);
    }
    if (c.tourPhase > kElevationMiddle) c.fromBody = c.targetBody;
}

}  // namespace

void InitCamera(CameraState& c, const SolarSystem& solarSystem, uint32_t seed, const Settings& s) {
    SeedTourRandom(c.random, seed);
    StartCameraTour(c, solarSystem, s);
}

void StartCameraTour(CameraState& c, const SolarSystem& solarSystem, const Settings& s) {
    c.cameraYaw = 0;
    c.cameraPitch = static_cast<float>(RndShare(c) * 45);
    c.nearDistance = static_cast<float>(DistanceStep(solarSystem, s.cameraapproachnum));
    c.farDistance = static_cast<float>(DistanceStep(solarSystem, s.cameraretreatnum));
    c.tourPhase = static_cast<float>(RndShare(c) * 360);
}

int32_t ChooseNextTarget(CameraState& c, const Settings& s, int32_t current) { return ChooseTarget(c, s, current); }

void UpdateCamera(CameraState& c, const SolarSystem& solarSystem, const Settings& s, const KeyboardState& keys) {
    NotePhaseDirection(c, s, keys);

    const bool inRetargetWindow = c.tourPhase > kRetargetLow && c.tourPhase < kRetargetHigh;
    if (c.retargetInit || inRetargetWindow)
        RetargetWindow(c, s);
    else
        c.toBodyChosen = false;

    if (c.distancesDirty) RecomputeDistances(c, solarSystem, s);

    if (c.tourPhase > kElevationLow && c.tourPhase < kElevationHigh)
        ElevationWindow(c, s);
    else
        c.pitchGoalChosen = false;

    // Key rates act even while paused. Both angles stay in [0, 360) either way
    // they run, so a phase driven backwards still crosses the windows.
    c.tourPhase = WrapDegrees(static_cast<double>(c.tourPhase) + keys.cameraAdvanceRate);
    c.cameraPitch += keys.cameraPitchRate;
    c.cameraYaw = WrapDegrees(static_cast<double>(c.cameraYaw) + keys.cameraYawRate);

    if (s.geosynchronous) {
        // Distance and approach keep the values they had when the mode was entered.
        ApplyGeosynchronousView(c, solarSystem);
        return;
    }

    if (!s.paused) {
        c.cameraYaw = WrapDegrees(c.cameraYaw + PerFrame(s.camerarotation));
        c.tourPhase = WrapDegrees(c.tourPhase + PerFrame(s.cameraadvance));
    }

    const double sine = std::sin(c.tourPhase / 360.0 * 2 * kPi);
    c.approachFactor = static_cast<float>((1 - sine) / 2);
    c.cameraDistance = static_cast<float>(sine * c.halfRange + c.midDistance);
}

bool CameraFollowsTarget(const CameraState& c, const SolarSystem& solarSystem, const Settings& s) {
    const int target = c.targetBody;
    if (!s.planetzoom || !IsBodyIndex(target)) return false;
    return solarSystem.bodies[target].period > 0;
}

void UpdateCameraOffset(CameraState& c, const SolarSystem& solarSystem, const Settings& s) {
    if (!CameraFollowsTarget(c, solarSystem, s)) return;
    const Planet& body = solarSystem.bodies[c.targetBody];
    const double share = s.planetspecific ? 1.0 : c.approachFactor;
    c.dblCameraXDiff = body.posX * share;
    c.dblCameraYDiff = body.posY * share;
    c.dblCameraZDiff = body.posZ * share;
}
