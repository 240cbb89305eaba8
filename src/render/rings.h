#pragma once
// Planetary rings, drawn in each planet's tilted and spun equatorial plane.
#include "orbit/ring_sizes.h"
#include "gl.h"
#include "render/world.h"
#include "settings/settings.h"

// The faint rings of Jupiter, Uranus and Neptune as circles.
void DrawMinorRings(const Settings& s, const World& world);

// Saturn's ring: a disk in solid mode, its outer circle in wire-frame mode.
// In the Enhanced look it notes how large its map is seen.
void DrawSaturnRing(const Settings& s, const World& world, GLUquadric* quadric, double pixelsPerUnit);
