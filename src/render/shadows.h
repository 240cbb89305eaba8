#pragma once
// Shadows of the Enhanced look, lit from the Sun's true direction: each
// moon's shadow on its planet, the planet's shadow on its moons (eclipses),
// Saturn's shadow on its ring and the ring's shadow on Saturn. Drawn as
// darkening layers whose opacity is worked out per vertex.
#include "gl.h"
#include "render/world.h"
#include "settings/settings.h"

struct Planet;

// The maps projected onto a planet along the Sun's rays, made at their first use.
struct ShadowMaps {
    GLuint ring = 0;  // the ring's opacity across its plane
    GLuint disc = 0;  // a moon's shadow across its axis, soft at the edge
};

// The Sun's unit direction in body `index`'s pole frame at the orbit clock.
void SunForBody(const World& world, int index, double sun[3]);

// In body `index`'s pole frame, after the body and its moons: the moons'
// shadows on it, and on Saturn the ring's shadow. Bodies out of view or only
// a few pixels across are left as they are (`pixelsPerUnit` as PixelsPerUnit).
void DrawShadowsOnBody(const Settings& s, const World& world, int index, double pixelsPerUnit, ShadowMaps& maps);
// With the rendering context current, before it is released.
void FreeShadowMaps(ShadowMaps& maps);
// After Saturn's ring: Saturn's shadow across it.
void DrawSaturnShadowOnRing(const World& world, double pixelsPerUnit);
// The share of sunlight a moon at its drawn place receives past its planet.
double MoonSunlightNow(const Planet& moon, const Planet& planet, const double sun[3]);
