#pragma once
// Shadows of the Enhanced look, lit from the Sun's true direction: each
// moon's shadow on its planet, the planet's shadow on its moons (eclipses),
// Saturn's shadow on its ring and the ring's shadow on Saturn. Drawn as
// darkening layers whose opacity is worked out per vertex.
#include "gl.h"
#include "settings/settings.h"

struct Planet;

// The Sun's unit direction in body `index`'s pole frame at the orbit clock.
void SunForBody(int index, double sun[3]);

// In body `index`'s pole frame, after the body and its moons: the moons'
// shadows on it, and on Saturn the ring's shadow. Bodies out of view or only
// a few pixels across are left as they are (`pixelsPerUnit` as PixelsPerUnit).
// `ringMap`, the ring's opacity projected onto Saturn, is made at its first use.
void DrawShadowsOnBody(const Settings& s, int index, double pixelsPerUnit, GLuint& ringMap);
// With the rendering context current, before it is released.
void FreeRingShadow(GLuint& ringMap);
// After Saturn's ring: Saturn's shadow across it.
void DrawSaturnShadowOnRing(double pixelsPerUnit);
// The share of sunlight a moon at its drawn place receives past its planet.
double MoonSunlightNow(const Planet& moon, const Planet& planet, const double sun[3]);
