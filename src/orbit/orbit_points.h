#pragma once
// Orbits sampled once into a ring of points, positions interpolated per frame.
#include <atomic>

#include "orbit/orbit_block.h"
#include "orbit/planet.h"

// Samples `count` points (1 to kOrbitPointCount) of one period into the
// record's point arrays, allocating them when absent. With a body, also sets
// its aphelion. With a stop flag (the loader's), returns early once it is
// raised, leaving pointsReady unset. Touches only the record and the body, so
// the loader thread may sample catalogue records while the renderer runs.
void ComputeOrbitPoints(OrbitBlock& record, int count, Planet* body, const std::atomic<bool>* stop);

// The same ring of kOrbitPointCount points kept as the record's packed path:
// for the thousands of catalogue orbits. Only an ellipse (eccentricity 0 to
// below 1) gets one; other records are left without a path.
void ComputePackedPath(OrbitBlock& record, const std::atomic<bool>* stop);

// Position at orbit clock t (years), interpolated between two neighbouring
// points; (0, 0, 0) for a body without points.
void UpdateBodyPosition(Planet& body, double orbitClock);
