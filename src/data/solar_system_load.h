#pragma once
// The body table as the data files make it: the built-in sets, each body's
// moons from solarsys.xml, and the orbits laid out.
#include "orbit/body_table.h"
#include "settings/settings.h"

// Fills the ten bodies, replaces each one's moons with a freshly read array
// and lays out every orbit. The moons' texture objects must have been given
// back first: their records are replaced here.
void LoadSolarSystem(SolarSystem& solarSystem, const Settings& settings);
