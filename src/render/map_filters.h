#pragma once
// How the maps of planets, moons, rings, comets and asteroids are sampled:
// the nearest texel (the Classic look), or linearly between texels and mip
// levels, with anisotropic filtering where the driver offers it (the
// Enhanced look; a software renderer takes the nearest mip level and no
// anisotropy). Text labels keep their own filtering.
#include "gl.h"
#include "render/world.h"

struct MapFilterState {
    int appliedLook = -1;     // the look the loaded maps were last set to, -1 for none
    int appliedGeneration = -1;  // the maps' generation (TextureState) they were set at
    float maxAnisotropy = 0;  // the driver's limit, 1 without the extension; 0 until asked
    bool software = false;    // a software renderer: the nearest mip level, no anisotropy
};

// True for the renderers that draw on the processor (Mesa's llvmpipe and
// softpipe, Windows' own GDI renderer, ...), or when there is no name.
bool IsSoftwareRenderer(const char* renderer);
// The anisotropy the Enhanced look asks for, given the driver's limit.
float ChosenAnisotropy(float driverLimit);

// The minification between mip levels the Enhanced look's maps take: the
// nearest level on a software renderer, both otherwise (known once
// ApplyMapFilters ran).
GLenum MipmapMinification(const MapFilterState& m);

// Sets every loaded map's filters for the look; does nothing unless the look
// or the set of loaded maps changed since the last call.
void ApplyMapFilters(MapFilterState& m, const World& world, bool enhanced);
// The maps are gone with their context: the next call sets them all again.
void ForgetMapFilters(MapFilterState& m);
