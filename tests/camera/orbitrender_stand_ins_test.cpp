// TEMPORARY stand-ins for the body table, clock and lights until the orbit and
// render code is on main; delete on that merge.
#include "camera/until_orbitrender_lands.h"

SolarSystem solarSystem;

void AdvanceClocks(const Settings&) {}
void ApplyLightSettings(const Settings&) {}
