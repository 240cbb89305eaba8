#pragma once
// What the Enhanced look keeps from one frame to the next, belonging to the
// rendering context: the scene's drawing state owns one and hands each part
// to the drawing that uses it. (The Milky Way's map and sphere live with the
// star drawing, in StarDrawing.)
#include "gl.h"
#include "render/atmosphere.h"
#include "render/map_filters.h"

struct LookState {
    GLuint sunGlow = 0;     // the Sun's glow, made at its first frame (render/sun_look.h)
    GLuint ringShadow = 0;  // the ring's opacity across its plane (render/shadows.h)
    MapFilterState mapFilters;
    AtmosphereState atmospheres;
};
