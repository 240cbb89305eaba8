#pragma once
// TEMPORARY: the body table, clock and light declarations the camera calls,
// until the orbit and render code is on main. Delete on that merge and include
// the real headers instead.
#include "orbit/planet.h"
#include "settings/settings.h"

struct SolarSystem {
    Planet bodies[kBodyCount];
};
extern SolarSystem solarSystem;

void AdvanceClocks(const Settings& s);
void ApplyLightSettings(const Settings& s);
