#pragma once
// Orbits drawn from their sampled points.
#include "orbit/orbit_block.h"
#include "orbit/planet.h"

// The fading trail of `segments` orbit segments behind a body, starting at its
// current position; nothing for a body without orbit points (the frame's step
// samples a missing orbit before it moves the body).
void DrawOrbitTrail(const Planet& body, float red, float green, float blue, int segments);

// A whole orbit as one closed line; nothing for a record without points. The
// record must not be sampled by the loader thread at the same time: pass
// catalogue records once pointsReady is set.
void DrawOrbitLine(const OrbitBlock& record);

// A catalogue body's orbit, translucent in the current colour (its alpha set by
// the caller), and with clockHand a line from the Sun to position. Leaves
// lighting on, blending and alpha test off, and depth writes off.
void DrawTranslucentOrbit(const OrbitBlock& record, const double position[3], bool clockHand);
