/*
 * Rebuilds the body table, deleting moon textures before loading and listing texture files after
 * it.
 */
#include "render/solar_system_init.h"

#include "data/solar_system_load.h"
#include "data/texture_table.h"
#include "orbit/body_table.h"

void InitSolarSystem() {
    for (Planet& body : solarSystem.bodies) DeleteSatelliteTextures(body);
    LoadSolarSystem();
    BuildTextureTable(solarSystem.bodies, kBodyCount);
}
