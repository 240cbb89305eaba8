#pragma once
// What the last frame drew, counted by the drawing code itself: the benchmark
// prints these so a frame rate is never reported for a scene that did not
// draw what was asked for.
#include <cstdint>

struct FrameCounts {
    int32_t starSpheres = 0;  // the stars shown, in or out of view
    int32_t starPoints = 0;
    int32_t starSpheresSent = 0;  // of those, the ones sent to GL: the rest lie out of view
    int32_t starPointsSent = 0;
    int32_t asteroidBodies = 0;  // drawn as geometry
    int32_t asteroidPoints = 0;  // smaller than a pixel on screen: drawn as points
    int32_t cometBodies = 0;     // heads drawn as geometry
    int32_t cometPoints = 0;     // heads smaller than a pixel
    int32_t cometTails = 0;
    int32_t moons = 0;
    int32_t orbitLines = 0;  // whole catalogue orbits (asteroids and comets)
    // Of the asteroids and comet heads counted above, those sent to GL: the
    // rest lay wholly outside the view and were skipped.
    int32_t asteroidBodiesSent = 0;
    int32_t asteroidPointsSent = 0;
    int32_t cometBodiesSent = 0;
    int32_t cometPointsSent = 0;
};
