#pragma once
#include <string>

#include "orbit/planet.h"

// Atmospheres of the Enhanced look: a thin glow along the limb of each body
// (and of Titan, the moon with an atmosphere), in its own tint, brightest where the Sun lights it, and
// the Earth's clouds turning slowly over its surface.
#include "gl.h"
#include "render/sphere_lists.h"

// The camera's transform of the view being drawn, and the Earth's cloud map.
struct AtmosphereState {
    double camera[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    GLuint clouds = 0;
    bool cloudsTried = false;  // a missing file is not looked for every frame
};

// The tint and thickness (over the body's drawn radius) of a body's limb
// glow; thickness 0 for a body without one.
struct AtmosphereLook {
    float red, green, blue;
    float thickness;
};
AtmosphereLook AtmosphereOf(int bodyIndex);
// The same for a moon, by its name.
AtmosphereLook MoonAtmosphereOf(const std::string& name);

// The brightness of the limb glow at a point of the limb: `limbX`, `limbY` is
// the point's direction from the body's centre across the view, `sun` the unit
// direction from the body to the Sun in eye space. Full on the lit side,
// faint on the night side, and all round when the Sun is behind or before it.
float LimbBrightness(double limbX, double limbY, const double sun[3]);

// The camera's transform, taken once per view after it is applied, so the
// glow can place each body and the Sun in eye space.
void NoteCameraForAtmospheres(AtmosphereState& a);
// The glow around body `index` (its centre at posX, posY, posZ), drawn after
// the body's sphere with the modelview in the body's frame; `pixelsPerUnit`
// as for the Sun's glow.
void DrawLimbGlow(const AtmosphereState& a, const Planet& body, int index, double pixelsPerUnit);
// The glow around a moon, drawn after its sphere with the modelview's origin
// at its centre.
void DrawMoonLimbGlow(const AtmosphereState& a, const Satellite& moon, double pixelsPerUnit);
// In the body's spinning frame, right after the Earth's sphere: its clouds,
// `days` into the simulation; their sphere from `spheres`, compiled with
// `quadric`. The cloud map is read from textureDir into `a` at the first
// call, minified with `minification`.
void DrawEarthClouds(AtmosphereState& a, GLenum minification, double earthRadius, int sides, double days,
                     double pixelsPerUnit, GLUquadric* quadric, SphereLists& spheres, const char* textureDir);
// With the rendering context current, before it is released.
void FreeAtmospheres(AtmosphereState& a);
