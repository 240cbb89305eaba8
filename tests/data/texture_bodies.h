/*
 * Fills the planet records that texture tests work on: construction sets names and map files, and
 * GiveMoons adds satellites to single bodies afterwards.
 */
#pragma once
// Ten bodies named and given their map files, and moons on demand: the records
// a texture table is built from.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "orbit/planet.h"

struct TextureBodies {
    TextureBodies() {
        static const char* const kFiles[] = {"sol.bmp", "mercury.bmp", "venus.bmp", "earth.bmp", "mars.bmp",
                                             "jupiter.bmp", "saturn.bmp", "uranus.bmp", "neptune.bmp",
                                             "pluto.bmp"};
        for (int b = 0; b < kBodyCount; ++b) {
            bodies[b].name = "body" + std::to_string(b);
            bodies[b].textureFile = kFiles[b];
        }
    }
    // Replaces the moons the body had and frees the old array, so call it before building a table
    // that points at them. An empty file name still makes a moon.
    void GiveMoons(int body, std::initializer_list<const char*> textures) {
        bodies[body].satellites.reset(new Satellite[textures.size()]);
        bodies[body].satelliteCount = static_cast<int32_t>(textures.size());
        int m = 0;
        for (const char* t : textures) {
            bodies[body].satellites[m].name = "moon" + std::to_string(m);
            bodies[body].satellites[m++].textureFile = t;
        }
    }

    Planet bodies[kBodyCount];
};
