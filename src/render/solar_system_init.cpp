#include "render/solar_system_init.h"

#include "data/solar_system_load.h"
#include "orbit/body_table.h"
#include "render/textures.h"
#include "settings/settings.h"

void InitSolarSystem(World& world) {
    LoadSolarSystem(world.solarSystem, settings);
    UseTextureTable(world.textures, BuildTextureTable(world.solarSystem.bodies, kBodyCount));
}
