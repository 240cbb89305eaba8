#pragma once
// The star catalogue: loaded once on the loader thread, drawn every frame on a
// sphere around the viewer, with the optional celestial grid.
#include <atomic>
#include <cstdint>
#include <vector>

#include "bodies/catalogue_file.h"
#include "bodies/sky_cells.h"
#include "bodies/sky_glow.h"

struct Star {
    float rightAscension = 0;  // degrees, rotation about y
    float declination = 0;     // degrees, rotation about x, applied negated
    // Unit vector to where the two rotations put the star; the vertex array
    // that draws the faint stars as points.
    float direction[3] = {0, 0, 0};
    uint8_t color[4] = {0, 0, 0, 255};  // red, green, blue; the sum sets the size
    // Colour and size class when drawn as a point (bodies/star_brightness.h).
    uint8_t pointColor[4] = {0, 0, 0, 255};
    uint8_t pointSize = 0;
};

struct StarCatalogue {
    std::vector<Star> stars;
    // The stars by sky cell, so a frame draws only the cells in view; built
    // with the catalogue.
    SkyCells cells;
    // The Milky Way's glow from the faint stars; built by LoadStarCatalogue.
    SkyGlow glow;
};

struct StarFieldState {
    CatalogueHeader header;  // as last read; written by the loader only
    // Published once complete (release); the renderer reads it with acquire.
    std::atomic<StarCatalogue*> catalogue{nullptr};
};

// Reads star.dat beside the texture directory; nullptr when missing or damaged.
StarCatalogue* LoadStars(const std::string& textureDir, CatalogueHeader& header);
StarCatalogue* LoadStarsFrom(const std::string& path, CatalogueHeader& header);
// Frees the catalogue; only once the loader has ended.
void ShutdownStars(StarFieldState& starField);

// R: at least 148.42767, and never inside the camera's distance.
float StarSphereRadius(float cameraDistance);
// b for the smaller viewport side in pixels (taken as at least 1, as the
// viewport itself treats a height of 0).
float StarBaseSize(int viewportWidth, int viewportHeight);
inline float StarSizeSlope(float baseSize) { return baseSize * 0.3f / 765.0f; }

// Stars drawn as quadric spheres; the rest of the shown stars are points
// whose size and brightness follow their magnitude, which keeps a full-scale
// sky affordable and makes it look like a night sky.
constexpr int32_t kSphereStarCount = 1000;

// Loader thread: loads and publishes the catalogue when there is none.
void LoadStarCatalogue(StarFieldState& starField, const std::string& textureDir);
