#pragma once
// The orbit fields shared by planets, moons, comets and asteroids: the elements
// the sampler reads and the sampled path it writes.
#include <atomic>
#include <cstdint>
#include <memory>

// Points per sampled orbit; the arrays hold four spare entries.
constexpr int kOrbitPointCount = 360;
constexpr double orbitPointCount = kOrbitPointCount;
constexpr int kOrbitArraySize = kOrbitPointCount + 4;

struct OrbitBlock {
    std::unique_ptr<float[]> pointsX;  // scene coordinates, y up
    std::unique_ptr<float[]> pointsY;
    std::unique_ptr<float[]> pointsZ;
    float inclination = 0;          // radians
    float ascendingNode = 0;        // radians
    float perihelionLongitude = 0;  // radians
    float semiMajorAxis = 0;        // scene units after layout
    float eccentricity = 0;
    float meanLongitude = 0;        // radians at the epoch (a moon's mean anomaly)
    float dailyMotion = 0;          // radians per day; 0 = derive from period
    float period = 0;               // years; 0 never moves
    // Set once every point is written; read by the renderer while the loader
    // thread samples catalogue orbits.
    std::atomic<uint8_t> pointsReady{0};
};
