#pragma once
// Orbits drawn from their sampled points.
#include "orbit/orbit_block.h"
#include "orbit/planet.h"
#include "settings/settings.h"

// The fading trail of `segments` orbit segments behind a body, starting at its
// current position with the alpha orbitbrightness gives; nothing for a body
// without orbit points (the frame's step samples a missing orbit before it
// moves the body).
void DrawOrbitTrail(const Settings& s, const Planet& body, float red, float green, float blue, int segments);
