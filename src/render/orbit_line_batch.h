#pragma once
// Catalogue orbit lines gathered over a frame and drawn in one call: thousands
// of asteroid orbits one glBegin/glEnd each cost far more in state changes and
// vertices than the picture needs. An orbit small on screen keeps every n-th
// sample, n chosen so that the thinned line strays from the full one by less
// than half a pixel.
#include <cstdint>
#include <vector>

#include "orbit/orbit_block.h"
#include "render/screen_scale.h"

struct OrbitLineVertex {
    float position[3];
    uint8_t color[4];
};

// Sample step (1 to 10, a divisor of the 30-sample arcs the orbit is drawn in) for an orbit reaching
// `pixelRadius` pixels from its focus on screen. Points are spaced evenly in
// time, so an eccentric orbit's samples lie furthest apart at perihelion; the
// step allows for that and is 1 for near-parabolic orbits.
int OrbitSampleStep(double pixelRadius, double eccentricity);

class OrbitLineBatch {
public:
    void Clear() {
        vertices_.clear();
        orbits_ = 0;
    }
    // The record's closed path, thinned for its size on screen. The record
    // must have its points ready.
    void AddOrbit(const OrbitBlock& record, const ScreenScale& scale, const uint8_t rgba[4]);
    // A line from the Sun (the origin) to p.
    void AddClockHand(const double p[3], const uint8_t rgba[4]);
    int32_t Orbits() const { return orbits_; }
    int32_t Lines() const { return static_cast<int32_t>(vertices_.size() / 2); }
    // Translucent lines, depth-tested without depth writes, no lighting or
    // texture. Leaves lighting on, blending and alpha test off, depth writes off.
    void Draw() const;

private:
    void Put(float x, float y, float z, const uint8_t rgba[4]);
    std::vector<OrbitLineVertex> vertices_;  // pairs: GL_LINES
    int32_t orbits_ = 0;
};
