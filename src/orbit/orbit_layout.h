#pragma once
// Spreads the planets' orbits between true distances ("Normal") and
// logarithmic places ("Equalized") after the distortorbits setting.
#include "orbit/body_table.h"
#include "settings/settings.h"

// Recomputes the displayed radii, the nine planets' orbit radii and samples
// every orbit, then lays out the moons.
void LayOutOrbits(SolarSystem& solarSystem, const Settings& s);
