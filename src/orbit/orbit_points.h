#pragma once
// Orbits sampled once into a ring of points, positions interpolated per frame.
#include "orbit/orbit_block.h"
#include "orbit/planet.h"

// Samples `count` points (1 to kOrbitPointCount) of one period into the
// record's point arrays, allocating them when absent. With a body, also sets
// its aphelion. With stopOnAbort, returns early once loaderAbort is raised,
// leaving pointsReady unset. Touches only the record and the body, so the
// loader thread may sample catalogue records while the renderer runs.
void ComputeOrbitPoints(OrbitBlock& record, int count, Planet* body, bool stopOnAbort);

// Position at orbit clock t (years), interpolated between two neighbouring
// points; (0, 0, 0) for a body without points.
void UpdateBodyPosition(Planet& body, double orbitClock);
