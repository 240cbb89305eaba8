#pragma once
// Planetary rings, drawn in each planet's tilted and spun equatorial plane.
#include "orbit/ring_sizes.h"

// The faint rings of Jupiter, Uranus and Neptune as circles.
void DrawMinorRings();

// Saturn's ring: a disk in solid mode, its outer circle in wire-frame mode.
void DrawSaturnRing();
