/*
 * Turns the two simulation clocks into positions and spin angles stored in the solar system's
 * records. Bodies and moons follow the orbit clock along sampled points, or stand in their true
 * directions in real-time mode, while spins depend on the rotation clock alone. Angles are
 * computed afresh from the clock on each call, so nothing accumulates between frames.
 */
#include "orbit/body_motion.h"

#include <cmath>

#include "orbit/orbit_points.h"
#include "orbit/poles.h"
#include "orbit/real_sky.h"
#include "settings/settings.h"

namespace {

// A period of 0 means no spin and would otherwise divide by zero. The period's sign carries into
// the angle, which is not wrapped to one turn.
float SpinAngleFor(double rotationPeriod, double rotationClock) {
    if (rotationPeriod == 0) return 0;
    return static_cast<float>(rotationClock / rotationPeriod * 24);
}

// Points are sampled at layout time; an allocation that failed then is tried
// again here, so a body gets its trail as soon as memory allows.
void SampleIfMissing(Planet& body) {
    if (!body.pointsX) ComputeOrbitPoints(body, kOrbitPointCount, &body, nullptr);
}

}  // namespace

float SpinAngle(const Planet& body, double rotationClock) { return SpinAngleFor(body.rotationPeriod, rotationClock); }

float BodySpinAngle(const SolarSystem& solarSystem, int index, double rotationClock) {
    // The stored sign is dropped because SpinSenseAboutPole supplies the direction; Venus's period
    // is negative in the body table and would otherwise have its sign applied on top.
    const double period = std::fabs(solarSystem.bodies[index].rotationPeriod);
    return SpinAngleFor(period * SpinSenseAboutPole(index), rotationClock);
}

void UpdateBodyPositions(SolarSystem& solarSystem, const SimulationClocks& clocks, const Settings& s) {
    for (Planet& body : solarSystem.bodies) {
        // The Sun's period is 0, so no orbit is sampled for it. Sampling comes before the position
        // update, which can then use the new points.
        if (body.period > 0) SampleIfMissing(body);
    }
    UpdatePlanetPositions(solarSystem, s.realtime != 0, clocks.orbitClock);
}

void UpdateMoonPositions(SolarSystem& solarSystem, const SimulationClocks& clocks, const Settings& s) {
    for (int b = 0; b < kBodyCount; ++b) {
        const Planet& body = solarSystem.bodies[b];
        for (int m = 0; m < body.satelliteCount; ++m) {
            Satellite& moon = body.satellites[m];
            // A moon with period 0 stays at its planet's centre; its sampled
            // points are not numbers.
            if (!moon.pointsX || !(moon.period > 0)) continue;
            // Accelerated mode never calls PlaceTrueMoon; in real-time mode a false result sends
            // the moon along its sampled orbit instead.
            if (!s.realtime || !PlaceTrueMoon(b, moon, clocks.orbitClock)) {
                UpdateBodyPosition(moon, clocks.orbitClock);
            }
        }
    }
}

void UpdateSpinAngles(SolarSystem& solarSystem, const SimulationClocks& clocks) {
    for (int index = 0; index < kBodyCount; ++index) {
        Planet& body = solarSystem.bodies[index];
        body.spinAngle = BodySpinAngle(solarSystem, index, clocks.rotationClock);
        for (int m = 0; m < body.satelliteCount; ++m) {
            Satellite& moon = body.satellites[m];
            // Moons keep the sign of their own period here, unlike the ten bodies above.
            if (moon.pointsX) moon.spinAngle = SpinAngle(moon, clocks.rotationClock);
        }
    }
}
