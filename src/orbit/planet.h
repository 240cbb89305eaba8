#pragma once
// One major body or moon. Index 0 of the body table is the Sun, 1 to 9 Mercury
// to Pluto. Moons use the same record so orbit and drawing code takes either.
#include <cstdint>
#include <memory>
#include <string>

#include "orbit/orbit_block.h"

struct Planet : OrbitBlock {
    float distance = 0;       // true display distance, scene units (a moon: semi-major axis, km)
    float orbitRadius = 0;    // laid-out orbit radius, scene units
    float aphelion = 0;       // far distance of the laid-out orbit
    std::string name;
    float radius = 0;         // km
    float displayRadius = 0;  // scene units
    float rotationPeriod = 0; // Earth rotations; negative spins backwards
    float spinAngle = 0;      // degrees, rewritten every frame
    float red = 0, green = 0, blue = 0;
    int32_t textureEntry = -1; // its entry in the texture table, -1 before the table lists it
    std::string textureFile;
    float tilt = 0;           // degrees
    float posX = 0, posZ = 0, posY = 0;
    std::unique_ptr<Planet[]> satellites;
    int32_t satelliteCount = 0;
    int32_t pointIndex = 0, nextPointIndex = 0;
};

using Satellite = Planet;

constexpr int kBodyCount = 10;
