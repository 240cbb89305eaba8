#pragma once
// The moons: sizes and orbit radii derived from their true values. Their
// positions are stepped with the bodies' (orbit/body_motion.h) and drawn by
// the renderer (render/moon_draw.h).
#include "orbit/body_table.h"
#include "settings/settings.h"

// Sets every moon's displayRadius, orbitRadius and semiMajorAxis from its
// true radius and distance and samples its orbit. Gives the same result
// however often it runs.
void LayOutMoons(SolarSystem& solarSystem, const Settings& s);
