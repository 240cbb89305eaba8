#pragma once
// What the Enhanced look keeps from one frame to the next, belonging to the
// rendering context: the scene's drawing state owns one and hands each part
// to the drawing that uses it. (The Milky Way's map and sphere live with the
// star drawing, in StarDrawing.)
#include "gl.h"
#include "render/atmosphere.h"
#include "render/map_filters.h"
#include "render/shadows.h"

struct LookState {
    GLuint sunGlow = 0;     // the Sun's glow, made at its first frame (render/sun_look.h)
    ShadowMaps shadowMaps;
    MapFilterState mapFilters;
    AtmosphereState atmospheres;
};
