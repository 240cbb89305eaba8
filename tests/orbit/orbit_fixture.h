#pragma once
// Settings at their first-run values and a freshly initialised body table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "render/solar_system_init.h"
#include "render/textures.h"
#include "settings/default_settings.h"

class SolarSystemTest : public testing::Test {
protected:
    void SetUp() override {
        settings = DefaultSettings();
        clocks = SimulationClocks{};
        SetUtcClock(nullptr);
    }
    void TearDown() override { SetUtcClock(nullptr); }

    static Planet& Body(int index) { return solarSystem.bodies[index]; }
};

// The same, for tests that read the body table with its moons and maps from a
// data folder: the moons and the texture table are released after each test.
class LoadedSolarSystemTest : public SolarSystemTest {
protected:
    static void UseTextureFolder(const std::string& folder) {
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", folder.c_str());
    }
    void TearDown() override {
        for (Planet& body : solarSystem.bodies) {
            body.satellites.reset();
            body.satelliteCount = 0;
        }
        FreeTextureTable();
        SolarSystemTest::TearDown();
    }
};
