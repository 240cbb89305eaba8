#pragma once
// The world a frame steps and every view draws: the body table, the clocks,
// the catalogues the loader thread fills, and the texture objects made for the
// bodies. One belongs to the host's render window; a test makes its own.
#include "bodies/catalogues.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "render/textures.h"

struct World {
    SolarSystem solarSystem;
    SimulationClocks clocks;
    Catalogues catalogues;
    TextureState textures;
};
