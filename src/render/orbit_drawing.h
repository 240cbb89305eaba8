#pragma once
// Orbits drawn from their sampled points.
#include "orbit/orbit_block.h"
#include "orbit/planet.h"

// The fading trail of `segments` orbit segments behind a body, starting at its
// current position. Samples the orbit first when it has no points.
void DrawOrbitTrail(Planet& body, float red, float green, float blue, int segments);
