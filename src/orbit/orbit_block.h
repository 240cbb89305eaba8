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
// sample lies on one ellipse, at eccentric anomaly E where the circle through
// the samples' mean anomalies M would put it at M. The point is
//   centre + cos E * alongAxis + sin E * acrossAxis
// and cos M, sin M follow from the sample's number (M steps by a whole turn
// over the ring), so a sample keeps only cos E - cos M and sin E - sin M, in
// 16-bit fixed point scaled to the orbit's largest: 4 bytes a point instead of
// 12. Both differences are at most the eccentricity, so rounding moves a point
// by at most 2.2e-5 of eccentricity times semi-major axis: nothing on a
// circle, and always less than the straight chords between neighbouring
// samples already stray from the ellipse (3.8e-5 of the axis on a circle).
constexpr int kPackedPathUnit = 32767;  // stored value of the largest difference

struct PackedPath {
    float centre[3];      // scene coordinates, y up
    float alongAxis[3];   // towards perihelion, the semi-major axis long
    float acrossAxis[3];  // 90 degrees on along the motion, the semi-minor axis long
    // The point at cos M, sin M is centre + cos t * turnedAlong + sin t *
    // turnedAcross, t the ring's turn at the sample: the axes turned by the
    // first sample's mean anomaly.
    float turnedAlong[3];
    float turnedAcross[3];
    float differenceStep;  // the difference one stored unit stands for
    int16_t cosine[kOrbitPointCount];  // cos E - cos M, in steps
    int16_t sine[kOrbitPointCount];    // sin E - sin M, in steps
};

// Cosine and sine of the ring's turn at sample i: a whole turn over the ring.
struct RingTurn {
    double cosine, sine;
};
const RingTurn& RingTurnAt(int i);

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
        const RingTurn& turn = RingTurnAt(i);
        const double c = path->cosine[i] * static_cast<double>(path->differenceStep);
        const double s = path->sine[i] * static_cast<double>(path->differenceStep);
        double p[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = path->centre[k] + turn.cosine * path->turnedAlong[k] + turn.sine * path->turnedAcross[k] +
                   c * path->alongAxis[k] + s * path->acrossAxis[k];
        }
        x = p[0];
        y = p[1];
        z = p[2];
        return;
    }
    x = block.pointsX[i];
    y = block.pointsY[i];
    z = block.pointsZ[i];
}
