#pragma once
// The moons of one body with their trails and clock hands, where the frame's
// step has put them.
#include "render/atmosphere.h"
#include "render/sphere_lists.h"
#include "settings/settings.h"

// The matrix must be at the body's centre, rotated by its tilt.
// Their spheres come from `spheres`, compiled with `quadric`; `pixelsPerUnit`
// as for the limb glows of the moons with an atmosphere.
void DrawMoons(const Settings& s, int bodyIndex, GLUquadric* quadric, SphereLists& spheres, double pixelsPerUnit,
               const AtmosphereState& atmospheres);
