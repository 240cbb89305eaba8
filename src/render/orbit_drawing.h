#pragma once
// Orbits drawn from their sampled points.
#include "orbit/orbit_block.h"
#include "orbit/planet.h"

// The fading trail of `segments` orbit segments behind a body, starting at its
// current position; nothing for a body without orbit points (the frame's step
// samples a missing orbit before it moves the body).
void DrawOrbitTrail(const Planet& body, float red, float green, float blue, int segments);
