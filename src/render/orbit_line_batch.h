#pragma once
// Catalogue orbit lines gathered over a frame and drawn in one call: thousands
// of asteroid orbits one glBegin/glEnd each cost far more in state changes and
// vertices than the picture needs. An orbit small on screen keeps every n-th
// sample, n chosen so that the thinned line strays from the full one by less
// than half a pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "orbit/orbit_block.h"
#include "render/drawing_queue.h"
#include "render/screen_scale.h"

class OrbitLineLayer;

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
    // Starts a frame's lines. When drawing, the GL state is set here and the
    // lines go to GL in chunks as they are added, so neither this batch nor
    // the copies GL makes of client arrays grow with the number of orbits
    // (whole-frame arrays of a million vertices cost tens of megabytes); the
    // drawing queue keeps the work GL has queued from growing with them too.
    // Without a queue the lines are not drawn, only kept and counted. Given a
    // layer, the lines are drawn by the processor through it (a software
    // rasterizer's way); every line of the batch must then have the same
    // alpha, and they wait in the layer, with those of any batch begun on it
    // after this one, until the caller has the layer's End lay them over the
    // frame.
    void Begin(DrawingQueue* queue, OrbitLineLayer* layer);
    // The record's closed path, thinned for its size on screen. The record
    // must have its points ready.
    void AddOrbit(const OrbitBlock& record, const ScreenScale& scale, const uint8_t rgba[4]);
    // A line from the Sun (the origin) to p.
    void AddClockHand(const double p[3], const uint8_t rgba[4]);
    int32_t Orbits() const { return orbits_; }
    int32_t Lines() const { return lines_; }
    // Draws what is left to GL. The lines are translucent, depth-tested without
    // depth writes, with no lighting or texture; afterwards lighting is on,
    // blending and alpha test off, depth writes off.
    void End();

private:
    // The first `count` points of strip_, joined: to the layer as they are,
    // to GL as line pairs.
    void PutStrip(int count, const uint8_t rgba[4]);
    void Put(const float p[3], const uint8_t rgba[4]);
    void Flush();
    // An orbit's joined samples, gathered arc by arc.
    float strip_[kOrbitPointCount + 1][3];
    std::vector<OrbitLineVertex> vertices_;  // pairs: GL_LINES
    bool drawing_ = false;
    DrawingQueue* queue_ = nullptr;  // while drawing
    OrbitLineLayer* layer_ = nullptr;  // while drawing through it
    bool layerStarted_ = false;
    int32_t orbits_ = 0;
    int32_t lines_ = 0;
};
