#pragma once
// What the drawing of the three catalogues keeps from one frame to the next:
// the batches' storage and the compiled display lists, reused rather than
// rebuilt. The renderer owns one of each and hands it to the drawing.
#include <cstdint>
#include <vector>

#include "bodies/asteroids.h"
#include "bodies/comet_tail.h"
#include "bodies/comets.h"
#include "render/body_points.h"
#include "render/frame_chance.h"
#include "render/milky_way_draw.h"
#include "render/orbit_line_batch.h"
#include "render/sky_glow_draw.h"
#include "render/small_body_batch.h"
#include "render/star_point_lists.h"
#include "render/star_sphere_batch.h"

// The celestial grid's line vertices compiled for the radius last drawn.
struct CelestialGridList {
    unsigned list = 0;
    double radius = 0;
};

struct StarDrawing {
    SkyGlowList glow;
    StarSphereBatch spheres;
    StarPointLists points;
    CelestialGridList grid;
    MilkyWayState milkyWay;  // the Enhanced look's band in place of the glow
};

// An asteroid whose path is ready, with its place this frame: worked out once
// and read by both the orbit lines and the bodies.
struct PlacedAsteroid {
    const Asteroid* record;
    int32_t index;  // in the catalogue: offsets its spin
    PathSample sample;  // where on its path, found before the position is read
    double position[3];
};

struct AsteroidDrawing {
    std::vector<PlacedAsteroid> placed;
    BodyPointBatch points;
    OrbitLineBatch orbits;
    SmallBodyBatch bodies;
};

// A comet whose path is ready, with its place and look this frame: worked
// out once and read by its orbit's clock hand, its tail and its head.
struct PlacedComet {
    const Comet* record;
    PathSample sample;  // where on its path, found before the position is read
    double position[3];
    CometTailLook look;
};

struct CometDrawing {
    std::vector<PlacedComet> placed;
    // The tails' flicker of the instant being drawn.
    FrameChance tailChance;
    BodyPointBatch points;
    OrbitLineBatch orbits;
    SmallBodyBatch heads;
};

struct CatalogueDrawing {
    StarDrawing stars;
    AsteroidDrawing asteroids;
    CometDrawing comets;
};
