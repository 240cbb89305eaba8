#pragma once
// Settings at their first-run values and a freshly initialised body table.
#include <gtest/gtest.h>

#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "render/solar_system_init.h"
#include "settings/settings.h"

class SolarSystemTest : public testing::Test {
protected:
    void SetUp() override {
        settings = Settings{};
        settings.planetsize = 4;
        settings.distortplanets = 50;
        settings.distortorbits = 0;
        settings.eccentricity = 20;
        settings.orbitspeed = 20;
        settings.rotationspeed = 24;
        clocks = SimulationClocks{};
        SetUtcClock(nullptr);
    }
    void TearDown() override { SetUtcClock(nullptr); }

    static Planet& Body(int index) { return solarSystem.bodies[index]; }
};
