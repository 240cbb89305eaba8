#pragma once
// The whole body table with its moons, their layout and their texture table,
// as the scene (re)initialisation builds it.
#include "render/world.h"
#include "settings/settings.h"

// Gives back the moons' texture objects, loads the solar system and lists every
// body's and moon's texture file. With the rendering context current.
void InitSolarSystem(World& world, const Settings& s);
