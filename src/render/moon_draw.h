#pragma once
// The moons of one body with their trails and clock hands, where the frame's
// step has put them.
#include "render/scene.h"
#include "render/world.h"
#include "settings/settings.h"

// The matrix must be at the body's centre, rotated by its tilt.
// Their spheres come from the scene's sphere lists, compiled with its quadric,
// and each drawn moon is counted in its frame counts; `pixelsPerUnit` as for
// the limb glows of the moons with an atmosphere (from the scene's look
// state), and moons drawn large get their maps' top level.
void DrawMoons(const Settings& s, const World& world, int bodyIndex, SceneState& scene, double pixelsPerUnit);
