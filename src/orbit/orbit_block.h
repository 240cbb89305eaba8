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

// The compact path of a catalogue orbit, thousands of which are kept. Every
// sample lies on one ellipse, so a sample is its eccentric anomaly E, kept as
// cos E and sin E in 16-bit fixed point, and the point is
// centre + cos E * alongAxis + sin E * acrossAxis: 4 bytes a point instead of
// 12. Rounding moves a point by at most 2.2e-5 of the semi-major axis, less
// than the straight chords between neighbouring samples already stray from
// the ellipse (3.8e-5 of it on a circle, far more near an eccentric
// orbit's perihelion).
constexpr double kPackedPathUnit = 32767;  // stored value of cos E = 1

struct PackedPath {
    float centre[3];      // scene coordinates, y up
    float alongAxis[3];   // towards perihelion, the semi-major axis long
    float acrossAxis[3];  // 90 degrees on along the motion, the semi-minor axis long
    int16_t cosine[kOrbitPointCount];
    int16_t sine[kOrbitPointCount];
};

struct OrbitBlock {
    // The path is kept one of two ways: planets and moons as floats (their
    // positions are also written directly), catalogue orbits packed.
    std::unique_ptr<float[]> pointsX;  // scene coordinates, y up
    std::unique_ptr<float[]> pointsY;
    std::unique_ptr<float[]> pointsZ;
    std::unique_ptr<PackedPath> packedPath;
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

inline bool HasPath(const OrbitBlock& block) {
    return (block.pointsX && block.pointsY && block.pointsZ) || block.packedPath;
}

// Point i (0 to kOrbitPointCount - 1) of the block's path, whichever way it
// is kept; the block must have a path.
inline void PathPoint(const OrbitBlock& block, int i, double& x, double& y, double& z) {
    if (const PackedPath* path = block.packedPath.get()) {
        const double c = path->cosine[i] / kPackedPathUnit, s = path->sine[i] / kPackedPathUnit;
        x = path->centre[0] + c * path->alongAxis[0] + s * path->acrossAxis[0];
        y = path->centre[1] + c * path->alongAxis[1] + s * path->acrossAxis[1];
        z = path->centre[2] + c * path->alongAxis[2] + s * path->acrossAxis[2];
        return;
    }
    x = block.pointsX[i];
    y = block.pointsY[i];
    z = block.pointsZ[i];
}
