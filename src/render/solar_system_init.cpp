/*
 * Fills the world's solar system first, because the texture table is then built from its bodies.
 */
#include "render/solar_system_init.h"

#include "data/solar_system_load.h"
#include "orbit/body_table.h"
#include "render/textures.h"

void InitSolarSystem(World& world, const Settings& s) {
    LoadSolarSystem(world.solarSystem, s);
    UseTextureTable(world.textures, BuildTextureTable(world.solarSystem.bodies, kBodyCount));
}
