#pragma once
// Orbits drawn from their sampled points.
#include "orbit/orbit_block.h"
#include "orbit/planet.h"

// The fading trail of `segments` orbit segments behind a body, starting at its
// current position. Samples the orbit first when it has no points.
void DrawOrbitTrail(Planet& body, float red, float green, float blue, int segments);

// A whole orbit as one closed line. The record must not be sampled by the
// loader thread at the same time: pass catalogue records once pointsReady is set.
void DrawOrbitLine(OrbitBlock& record);

// A catalogue body's orbit, translucent in the current colour (its alpha set by
// the caller), and with clockHand a line from the Sun to position. Leaves
// lighting on, blending and alpha test off, and depth writes off.
void DrawTranslucentOrbit(OrbitBlock& record, const double position[3], bool clockHand);
