/*
 * Turns star.dat into a finished star catalogue and sizes the drawn stars. Each record becomes a
 * position, a point look and a unit direction; the directions are then binned into sky cells and
 * the glow is built from the same array. LoadStarCatalogue does all this before its release store,
 * so a reader that acquires the pointer sees complete data. ShutdownStars takes the pointer back
 * and frees it.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "bodies/star_brightness.h"
#include "bodies/stars.h"
#include "debug_log.h"
#include "settings/settings_store.h"


namespace {

constexpr CatalogueFormat kStarFormat{"star.dat", {'S', 'T', 'd', '0'}, 4, 12, true};
constexpr double kRadiansPerDegree = 0.017453292519943295;

Star ParseStar(const uint8_t* p) {
    Star star;
    star.rightAscension = CatalogueFloat(p);
    star.declination = CatalogueFloat(p + 4);
    star.color[0] = p[8];
    star.color[1] = p[9];
    star.color[2] = p[10];
    const StarPointLook look = PointLookFor(star.color);
    std::copy(look.color, look.color + 4, star.pointColor);
    star.pointSize = look.sizeClass;
    // Rotate (0, 0, 1) by minus the declination about x, then by the right
    // ascension about y: the place DrawStar translates to.
    const double ra = star.rightAscension * kRadiansPerDegree;
    const double dec = star.declination * kRadiansPerDegree;
    // Right ascension 90 with declination 0 gives (1, 0, 0); declination 90 gives (0, 1, 0).
    star.direction[0] = static_cast<float>(std::cos(dec) * std::sin(ra));
    star.direction[1] = static_cast<float>(std::sin(dec));
    star.direction[2] = static_cast<float>(std::cos(dec) * std::cos(ra));
    return star;
}

}  // namespace

StarCatalogue* LoadStarsFrom(const std::string& path, CatalogueHeader& header) {
    CatalogueRead read = ReadCatalogueFile(path, kStarFormat, header);
    // An empty catalogue ends like a rejected one: null, with a count of 0.
    if (!read.accepted || header.count == 0) {
        header.count = 0;
        return nullptr;
    }
    StarCatalogue* catalogue = nullptr;
    // Reserving here keeps the star array's allocation inside the try, and the push_backs below
    // never reallocate. If new itself throws, the pointer is still null, which delete accepts.
    try {
        catalogue = new StarCatalogue;
        catalogue->stars.reserve(static_cast<size_t>(header.count));
    } catch (const std::bad_alloc&) {
        delete catalogue;
        DebugLog("star.dat not used: no memory for %d stars.\n", static_cast<int>(header.count));
        header.count = 0;
        return nullptr;
    }
    for (int32_t i = 0; i < header.count; ++i) {
        catalogue->stars.push_back(ParseStar(read.records.data() + static_cast<size_t>(i) * 12));
    }
    catalogue->cells = BinStars(catalogue->stars.data(), header.count);
    DebugLog("FirstStar calloc=[%p]\n", static_cast<void*>(catalogue->stars.data()));
    return catalogue;
}

StarCatalogue* LoadStars(const std::string& textureDir, CatalogueHeader& header) {
    const std::string path = CatalogueFilePath(textureDir.c_str(), "star.dat", "C:\\star.dat", PathSeparator());
    DebugLog("stardbfilename calloc=[%p]\n", static_cast<const void*>(path.c_str()));
    StarCatalogue* catalogue = LoadStarsFrom(path, header);
    DebugLog("stardbfilename free( %p )\n", static_cast<const void*>(path.c_str()));
    return catalogue;
}

float StarSphereRadius(float cameraDistance) {
    const float minimum = 148.42767f;
    return cameraDistance > minimum ? cameraDistance : minimum;
}

float StarBaseSize(int viewportWidth, int viewportHeight) {
    int smaller = viewportWidth < viewportHeight ? viewportWidth : viewportHeight;
    // Keeps the division below away from zero for a collapsed window. A smaller side of 768 gives
    // 0.133 + 0.15 = 0.283.
    if (smaller < 1) smaller = 1;
    return 102.4f / static_cast<float>(smaller) + 0.15f;
}

void LoadStarCatalogue(StarFieldState& starField, const std::string& textureDir) {
    // A loaded catalogue is kept; after a failed load the pointer stays null, so another call
    // tries again.
    if (starField.catalogue.load(std::memory_order_acquire) != nullptr) return;
    StarCatalogue* catalogue = LoadStars(textureDir, starField.header);
    if (catalogue == nullptr) return;
    catalogue->glow = BuildSkyGlow(catalogue->stars.data(), static_cast<int32_t>(catalogue->stars.size()));
    starField.catalogue.store(catalogue, std::memory_order_release);
}

void ShutdownStars(StarFieldState& starField) {
    // The exchange leaves null behind, so a repeated call deletes nothing. No reader may still
    // hold the old pointer.
    delete starField.catalogue.exchange(nullptr, std::memory_order_acq_rel);
}
