#pragma once
// What the clocks move in one frame: the bodies and moons along their sampled
// orbits and about their axes. The renderer only reads the results.
#include "orbit/body_table.h"
#include "orbit/clocks.h"

// Degrees a moon has turned about its axis at the rotation clock; a negative
// period turns it backwards.
float SpinAngle(const Planet& body, double rotationClock);
// The same for body 0 to 9 about the pole it is drawn with: its period's
// length, turned in the sense the body really spins about that pole.
float BodySpinAngle(const SolarSystem& solarSystem, int index, double rotationClock);

// Moves bodies 0 to 9 that have a period to the orbit clock (their
// true directions in real-time mode), sampling an orbit that has no points yet.
void UpdateBodyPositions(SolarSystem& solarSystem, const SimulationClocks& clocks, const Settings& s);

// Moves every moon that has orbit points and a period to the current orbit
// clock (Earth's Moon to its true direction in real-time mode); the others
// stay at their planet's centre.
void UpdateMoonPositions(SolarSystem& solarSystem, const SimulationClocks& clocks, const Settings& s);

// Sets spinAngle of the ten bodies and of every moon with orbit points.
void UpdateSpinAngles(SolarSystem& solarSystem, const SimulationClocks& clocks);
