/*
 * Turns Asteroid.dat into a linked array of asteroids whose orbits fit the distorted planet
 * layout. LoadAsteroidsFrom parses the records and derives period and daily motion while the
 * semi-major axis is still in AU; PlaceAsteroids then overwrites that axis with a scene distance,
 * so the two must run in this order. InitAsteroids publishes the sized and placed list with a
 * release store and samples the shown paths afterwards, each guarded by its own pointsReady flag.
 * A raised stop flag ends a pass early, and a later pass skips the paths already marked ready.
 */
#include <chrono>
#include <cmath>
#include <cstring>
#include <new>
#include <thread>

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/shown_count.h"
#include "debug_log.h"
#include "orbit/body_table.h"
#include "settings/settings_store.h"


namespace {

// The record size of 108 is also written out as the stride in LoadAsteroidsFrom; the two must stay
// equal.
constexpr CatalogueFormat kAsteroidFormat{"Asteroid.dat", {'A', 'S', 'T', '4'}, 8, 108, false};
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPlutoDistance = 37.10692;

// Needs a whole 108-byte record at p. One left zero-filled by a short file gets period 0, which
// SampleCataloguePath refuses.
void ParseAsteroid(const uint8_t* p, Asteroid& a) {
    a.inclination = CatalogueFloat(p + 12);
    a.ascendingNode = CatalogueFloat(p + 16);
    a.perihelionLongitude = CatalogueFloat(p + 20);
    a.semiMajorAxis = CatalogueFloat(p + 24);  // AU until the distance mapping
    a.eccentricity = CatalogueFloat(p + 28);
    a.meanLongitude = CatalogueFloat(p + 32);
    std::memcpy(a.name, p + 52, 20);
    // The 20 bytes of the field may lack a terminator; the 21st supplies it for the log's %s.
    a.name[20] = '\0';
    a.diameter = CatalogueFloat(p + 72);
    a.displayRadius = CatalogueFloat(p + 76);
    a.red = p[84];
    a.green = p[85];
    a.blue = p[86];
    a.meanDistance = CatalogueFloat(p + 92);
    a.shapeX = p[100];
    a.shapeY = p[101];
    a.shapeZ = p[102];
    // The file's daily motion and period are replaced by ones from the axis.
    const double period = AsteroidPeriod(a.semiMajorAxis);
    a.period = static_cast<float>(period);
    a.dailyMotion = static_cast<float>(AsteroidDailyMotion(period));
}

}  // namespace

// An axis of 4 AU gives sqrt(64) = 8 years. Zero, negative and NaN axes give 0, which marks the
// orbit as unusable.
double AsteroidPeriod(double a) {
    return a > 0 ? std::sqrt(a * a * a) : 0;
}

double AsteroidDailyMotion(double period) {
    return period > 0 ? kTwoPi / (period * 365.25) : 0;
}

// A first usable diameter of 900 km fixes the factor at DisplayRadius(450) / 450, so a 90 km
// asteroid gets a tenth of that radius.
double AsteroidSizeFactor(const Asteroid* list, int32_t count, uint32_t distortplanets, int32_t planetsize) {
    for (int32_t i = 0; i < count; ++i) {
        const double half = list[i].diameter / 2.0;
        if (half > 0 && std::isfinite(half)) return DisplayRadius(half, distortplanets, planetsize) / half;
    }
    return 0;
}

// The sum counts the first and last radius once and those between twice, as bodies lined up edge
// to edge would need. Radii of 0.04 for the first body and 0.004, 0.006, 0.006, 0.005 for the next
// four give innerRadii 0.071. Both d[1] and d[9] must be positive, since d[1] is a divisor and the
// ratio goes into a logarithm.
BeltLayout MakeBeltLayout(const float s[10], const float d[10]) {
    double sum = 0;
    for (int j = 0; j <= 8; ++j) sum += s[j] + s[j + 1];
    BeltLayout layout;
    layout.spare = kPlutoDistance - sum;
    layout.logScale = 1.5 / d[1];
    layout.logSpan = std::log(d[9] * 1.5 / d[1] * 1.5);
    layout.innerRadii = s[0] + 2.0 * s[1] + 2.0 * s[2] + s[3] + s[4];
    return layout;
}

double PlaceInBelt(const BeltLayout& layout, double blend, double f) {
    const double linear = f / kPlutoDistance * layout.spare + layout.innerRadii;
    // No logarithmic place for a record without a distance (zero-filled).
    if (!(f > 0)) return linear;
    const double logarithmic = std::log(f * layout.logScale) / layout.logSpan * layout.spare + layout.innerRadii;
    return (1 - blend) * linear + blend * logarithmic;
}

// The caller owns the returned array, a single new[] block. Whenever the result is nullptr,
// header.count is 0, so the count never promises records that do not exist.
Asteroid* LoadAsteroidsFrom(const std::string& path, CatalogueHeader& header, const std::atomic<bool>& stop) {
    CatalogueRead read = ReadCatalogueFile(path, kAsteroidFormat, header);
    if (!read.accepted || header.count == 0) {
        header.count = 0;
        return nullptr;
    }
    const int32_t count = header.count;
    Asteroid* list = new (std::nothrow) Asteroid[static_cast<size_t>(count)];
    if (list == nullptr) {
        DebugLog("Asteroid.dat not used: no memory for %d asteroids.\n", static_cast<int>(count));
        header.count = 0;
        return nullptr;
    }
    DebugLog("FirstAsteroid calloc=[%p], %d bytes long\n", static_cast<void*>(list),
             static_cast<int>(count * 108));
    for (int32_t i = 0; i < count; ++i) {
        ParseAsteroid(read.records.data() + static_cast<size_t>(i) * 108, list[i]);
        list[i].next = i + 1 < count ? &list[i + 1] : nullptr;
    }
    // Nothing is published yet, so the list can still be deleted here without the renderer having
    // seen it.
    if (stop.load()) {
        delete[] list;
        header.count = 0;
        return nullptr;
    }
    return list;
}

Asteroid* LoadAsteroids(const std::string& textureDir, CatalogueHeader& header, const std::atomic<bool>& stop) {
    const std::string path =
        CatalogueFilePath(textureDir.c_str(), "Asteroid.dat", "Asteroids/astorb.dat", PathSeparator());
    DebugLog("Asteroiddbfilename calloc=[%p]\n", static_cast<const void*>(path.c_str()));
    return LoadAsteroidsFrom(path, header, stop);
}

// Reads diameter and meanDistance, which it never writes, so it can be repeated with new inputs
// without errors adding up. The period keeps its value from the AU axis.
void PlaceAsteroids(Asteroid* list, int32_t count, const CatalogueInputs& inputs) {
    const double q = AsteroidSizeFactor(list, count, inputs.distortplanets, inputs.planetsize);
    for (int32_t i = 0; i < count; ++i) list[i].displayRadius = static_cast<float>(list[i].diameter / 2.0 * q);
    const BeltLayout layout = MakeBeltLayout(inputs.displayRadius, inputs.distance);
    const double blend = inputs.distortorbits / 100.0;
    for (int32_t i = 0; i < count; ++i) {
        list[i].semiMajorAxis = static_cast<float>(PlaceInBelt(layout, blend, list[i].meanDistance));
    }
}

void InitAsteroids(AsteroidState& asteroids, const CatalogueInputs& inputs, const std::atomic<bool>& stop) {
    Asteroid* list = asteroids.list.load(std::memory_order_acquire);
    if (list == nullptr) {
        asteroids.pathsComplete.store(false);
        list = LoadAsteroids(inputs.textureDir, asteroids.header, stop);
        if (list == nullptr) {
            asteroids.pathsComplete.store(true);
            return;
        }
        // Sizing and placing come before the release store: a renderer that acquires the pointer
        // also sees these values and the header's count.
        PlaceAsteroids(list, asteroids.header.count, inputs);
        asteroids.list.store(list, std::memory_order_release);
    }
    // A run stopped early by a settings change resumes where it stopped. Only
    // the shown asteroids are drawn, so only they need paths (at the default
    // scale 77 of 6060, which saves 26 MB and most of the start-up work).
    const int32_t shown = ShownCount(inputs.asteroidcount, inputs.asteroidmax, asteroids.header.count);
    for (int32_t i = 0; i < shown; ++i) {
        if (stop.load()) return;
        if (list[i].pointsReady.load()) continue;
        if ((i + 1) % 100 == 0) {
            DebugLog("asteroid[%d]=[%s] %ld segments\n", static_cast<int>(i), list[i].name,
                     static_cast<long>(kOrbitPointCount));
        }
        SampleCataloguePath(list[i], stop);
    }
    // Stop is read again because it may have been raised during the last path, after the check at
    // the top of the loop.
    asteroids.pathsComplete.store(!stop.load());
}

void ShutdownAsteroids(AsteroidState& asteroids) {
    // The scene's teardown has raised the loader's stop flag and waited for it.
    DebugLog("%s", "ShutdownAsteroids() starting...\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    FreeCatalogueList(asteroids.list);
    asteroids.pathsComplete.store(false);
}
