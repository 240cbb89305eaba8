#pragma once
// Settings at their first-run values and a freshly initialised body table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "render/solar_system_init.h"
#include "render/textures.h"
#include "render/world.h"
#include "settings/default_settings.h"

class SolarSystemTest : public testing::Test {
protected:
    Planet& Body(int index) { return world_.solarSystem.bodies[index]; }

    // The test's own settings, bodies, clocks and textures, fresh for each test.
    Settings settings = DefaultSettings();
    World world_;
};

// The same, for tests that read the body table with its moons and maps from a
// data folder.
class LoadedSolarSystemTest : public SolarSystemTest {
protected:
    void UseTextureFolder(const std::string& folder) {
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", folder.c_str());
    }
};
