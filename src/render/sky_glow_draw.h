#pragma once
// Drawing of the Milky Way's glow (bodies/sky_glow.h) behind the star points.
#include "bodies/sky_glow.h"

// Adds the glow, its colours scaled by `strength` (0 draws nothing), to what
// is drawn, in the current frame: the stars' frame scaled to the star sphere.
// The mesh is compiled into a display list once per glow and strength.
void DrawSkyGlow(const SkyGlow& glow, float strength);
// Gives back the display list; with the rendering context current.
void FreeSkyGlowDrawing();
