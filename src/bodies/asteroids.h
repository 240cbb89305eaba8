#pragma once
// Numbered asteroids from Asteroid.dat: loaded, placed among the planets and
// sampled on the loader thread, drawn each frame as small tumbling ellipsoids.
#include <atomic>
#include <cstdint>
#include <string>

#include "bodies/catalogue_file.h"
#include "bodies/catalogue_inputs.h"
#include "orbit/orbit_block.h"

struct Asteroid : OrbitBlock {
    char name[21] = {};        // identification text from offset 52, for the log
    float diameter = 0;        // km
    float displayRadius = 0;   // scene units
    uint8_t red = 0, green = 0, blue = 0;
    float meanDistance = 0;    // scene units: the input of the distance mapping
    uint8_t shapeX = 0, shapeY = 0, shapeZ = 0;  // percent
    Asteroid* next = nullptr;  // the following record of the array; none for the last
};

struct AsteroidState {
    CatalogueHeader header;  // as last read; written by the loader before it publishes
    // The linked array, published once complete (release); none until loaded.
    std::atomic<Asteroid*> list{nullptr};
    // Raised once every shown record's path is sampled (or skipped as unusable).
    std::atomic<bool> pathsComplete{false};
};

// Reads the file; the period and daily motion come from the semi-major axis in
// AU. A stop request while reading discards the list.
Asteroid* LoadAsteroids(const std::string& textureDir, CatalogueHeader& header, const std::atomic<bool>& stop);
Asteroid* LoadAsteroidsFrom(const std::string& path, CatalogueHeader& header, const std::atomic<bool>& stop);
// Loader thread: loads, places and publishes the list when there is none, then
// samples every shown path not yet sampled, stopping early once `stop` is raised.
void InitAsteroids(AsteroidState& asteroids, const CatalogueInputs& inputs, const std::atomic<bool>& stop);
// Sizes every record (not only those shown now, so a larger asteroidscale
// chosen later shows properly sized bodies) and places its orbit among the
// planets of the inputs: writes displayRadius and semiMajorAxis. On a
// published list only while no loader runs and with the paths cleared.
void PlaceAsteroids(Asteroid* list, int32_t count, const CatalogueInputs& inputs);
void ShutdownAsteroids(AsteroidState& asteroids);

// Period in years (Kepler's third law) and mean daily motion in radians per day.
double AsteroidPeriod(double semiMajorAxisAu);
double AsteroidDailyMotion(double periodYears);

// Sizes linear in the diameter, anchored on the first record with a known
// (positive) diameter: its radius gets DisplayRadius and every other one the
// same scale. 0 when no record has a diameter.
double AsteroidSizeFactor(const Asteroid* list, int32_t count, uint32_t distortplanets, int32_t planetsize);

// The belt's placement among the laid-out planets, from the body table's
// displayed radii and distances: the same blend of a linear and a logarithmic
// place as the planets get.
struct BeltLayout {
    double spare;        // g: room left between the planets
    double logScale;     // k: 1.5 / Mercury's distance
    double logSpan;      // D
    double innerRadii;   // T: displayed radii inward of the belt
};
BeltLayout MakeBeltLayout(const float displayRadius[10], const float distance[10]);
// Scene distance for a mean distance f with distortorbits / 100 = blend.
double PlaceInBelt(const BeltLayout& layout, double blend, double meanDistance);
