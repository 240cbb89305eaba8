#pragma once
// What the catalogue loader reads from the settings and the body table to find,
// size and place comets and asteroids. Keys and the settings sheet change those
// values on the render thread while the loader runs, so the render thread takes
// this copy before it starts a loader pass, and the loader reads only the copy.
#include <cstdint>
#include <string>

#include "orbit/body_table.h"
#include "settings/settings.h"

struct CatalogueInputs {
    std::string textureDir;  // the catalogues lie beside it
    uint32_t distortplanets = 0;
    int32_t planetsize = 0;
    uint32_t distortorbits = 0;
    // The scales' counts: only the records they show get their paths sampled
    // (a pass with larger counts samples the rest).
    uint32_t cometcount = 0;
    uint32_t cometmax = 0;
    uint32_t asteroidcount = 0;
    uint32_t asteroidmax = 0;
    float displayRadius[kBodyCount] = {};  // of the ten bodies, scene units
    float distance[kBodyCount] = {};
};

// The current settings and body table; on the render thread only.
CatalogueInputs CurrentCatalogueInputs(const SolarSystem& solarSystem, const Settings& settings);
