#pragma once
// Settings at their first-run values and a freshly initialised body table.
#include <gtest/gtest.h>

#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "render/solar_system_init.h"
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
