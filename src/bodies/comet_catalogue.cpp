/*
 * Loads and sizes comets, and provides the path sampling and interpolation that asteroids use too.
 * InitComets loads, sizes and publishes the list, then samples the shown orbits through
 * SampleCataloguePath. For a position, PathSampleAt turns a time into two neighbouring path points
 * and a fraction, PrefetchPathSample can warm the cache for them, and PathSamplePosition blends
 * them; CometPosition does the lookup and blend in one call. ToSpherical and FromSpherical convert
 * between scene points and angles in degrees.
 */
#include <chrono>
#include <cmath>
#include <new>
#include <thread>

#include "bodies/comets.h"
#include "bodies/shown_count.h"
#include "debug_log.h"
#include "orbit/body_table.h"
#include "orbit/orbit_points.h"
#include "settings/settings_store.h"


namespace {

// The record size of 100 must match the stride in LoadCometsFrom.
constexpr CatalogueFormat kCometFormat{"Comet.dat", {'C', 'M', 'T', '0'}, 8, 100, false};
constexpr double kCometRadiusKm = 8;

// Unlike the asteroid parser, this keeps the file's own daily motion and period, so the two must
// already agree with the axis.
void ParseOrbitBlock(const uint8_t* p, OrbitBlock& orbit) {
    orbit.inclination = CatalogueFloat(p + 12);
    orbit.ascendingNode = CatalogueFloat(p + 16);
    orbit.perihelionLongitude = CatalogueFloat(p + 20);
    orbit.semiMajorAxis = CatalogueFloat(p + 24);
    orbit.eccentricity = CatalogueFloat(p + 28);
    orbit.meanLongitude = CatalogueFloat(p + 32);
    orbit.dailyMotion = CatalogueFloat(p + 36);
    orbit.period = CatalogueFloat(p + 40);
    // The path pointers and the ready flag of the file mean nothing here.
}

}  // namespace

void SampleCataloguePath(OrbitBlock& record, const std::atomic<bool>& stop) {
    // Written as a negated comparison so that NaN is refused as well as zero and negative periods;
    // the eccentricity test below does the same.
    if (!(record.period > 0) || !std::isfinite(record.period)) return;
    // Not a closed orbit: the points would be meaningless, and the Kepler
    // solver would spend its whole step budget on each of them.
    if (!(record.eccentricity >= 0 && record.eccentricity < 1)) return;
    ComputePackedPath(record, &stop);
}

// The caller owns the returned new[] array. There is no stop check here: InitComets tests the flag
// once sampling begins.
Comet* LoadCometsFrom(const std::string& path, CatalogueHeader& header) {
    CatalogueRead read = ReadCatalogueFile(path, kCometFormat, header);
    if (!read.accepted || header.count == 0) {
        header.count = 0;
        return nullptr;
    }
    Comet* list = new (std::nothrow) Comet[static_cast<size_t>(header.count)];
    if (list == nullptr) {
        DebugLog("Comet.dat not used: no memory for %d comets.\n", static_cast<int>(header.count));
        header.count = 0;
        return nullptr;
    }
    DebugLog("FirstComet calloc=[%p].\n", static_cast<void*>(list));
    for (int32_t i = 0; i < header.count; ++i) {
        const uint8_t* p = read.records.data() + static_cast<size_t>(i) * 100;
        ParseOrbitBlock(p, list[i]);
        // The file's radius lasts until SizeComets replaces it with the common head size.
        list[i].displayRadius = CatalogueFloat(p + 76);
        list[i].next = i + 1 < header.count ? &list[i + 1] : nullptr;
    }
    return list;
}

Comet* LoadComets(const std::string& textureDir, CatalogueHeader& header) {
    const std::string path =
        CatalogueFilePath(textureDir.c_str(), "Comet.dat", "Comets/comet.dat", PathSeparator());
    DebugLog("CometDBfilename calloc=[%p].\n", static_cast<const void*>(path.c_str()));
    return LoadCometsFrom(path, header);
}

// Every comet gets the same radius, computed once from kCometRadiusKm, so repeating the call after
// a settings change simply replaces the old size.
void SizeComets(Comet* list, int32_t count, const CatalogueInputs& inputs) {
    const float radius = static_cast<float>(DisplayRadius(kCometRadiusKm, inputs.distortplanets, inputs.planetsize));
    for (int32_t i = 0; i < count; ++i) list[i].displayRadius = radius;
}

void InitComets(CometState& comets, const CatalogueInputs& inputs, const std::atomic<bool>& stop) {
    Comet* list = comets.list.load(std::memory_order_acquire);
    if (list == nullptr) {
        comets.pathsComplete.store(false);
        list = LoadComets(inputs.textureDir, comets.header);
        if (list == nullptr) {
            // A catalogue that cannot be loaded counts as complete, otherwise CatalogueOrbitsReady
            // would stay false for its sake.
            comets.pathsComplete.store(true);
            return;
        }
        SizeComets(list, comets.header.count, inputs);
        comets.list.store(list, std::memory_order_release);
    }
    // A run stopped early by a settings change resumes where it stopped. Only
    // the shown comets are drawn, so only they need paths.
    const int32_t shown = ShownCount(inputs.cometcount, inputs.cometmax, comets.header.count);
    // Paths are sampled after the list is published, so readers must check pointsReady on each
    // record before using its points.
    for (int32_t i = 0; i < shown; ++i) {
        if (stop.load()) return;
        if (!list[i].pointsReady.load()) SampleCataloguePath(list[i], stop);
    }
    // Reads stop once more, because the last path may have been interrupted after the loop's own
    // check.
    comets.pathsComplete.store(!stop.load());
}

void ShutdownComets(CometState& comets) {
    // The scene's teardown has raised the loader's stop flag and waited for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    FreeCatalogueList(comets.list);
    comets.pathsComplete.store(false);
}

// With 360 points, a period of 4 years and a time of 5.005 years, s is 450.45: from is 90, to is
// 91 and the fraction 0.45. A body with period 0 or no path returns a sample with onPath unset.
PathSample PathSampleAt(const OrbitBlock& body, double years) {
    PathSample sample;
    if (body.period == 0 || !HasPath(body)) return sample;
    const double s = years / body.period * kOrbitPointCount;
    const double whole = std::floor(s);
    sample.fraction = s - whole;
    // Reduced with fmod while still a double, since a distant time could exceed the range of int.
    int k = static_cast<int>(std::fmod(whole, static_cast<double>(kOrbitPointCount)));
    // Times before zero give a negative remainder. For s = -0.45, floor gives -1 and the fraction
    // 0.55; k becomes 359 and to wraps round to 0.
    if (k < 0) k += kOrbitPointCount;
    sample.from = k;
    sample.to = (k + 1) % kOrbitPointCount;
    sample.onPath = true;
    return sample;
}

// Changes no result, just asks for the memory that PathSamplePosition will read soon. It follows
// whichever storage the body has, the packed path or the separate point arrays, so the sample must
// belong to this same body.
void PrefetchPathSample(const OrbitBlock& body, const PathSample& sample) {
    if (!sample.onPath) return;
    if (const PackedPath* path = body.packedPath.get()) {
        __builtin_prefetch(path);
        __builtin_prefetch(&path->differenceStep);
        for (const int i : {sample.from, sample.to}) {
            __builtin_prefetch(&path->cosine[i]);
            __builtin_prefetch(&path->sine[i]);
        }
        return;
    }
    for (const int i : {sample.from, sample.to}) {
        __builtin_prefetch(&body.pointsX[i]);
        __builtin_prefetch(&body.pointsY[i]);
        __builtin_prefetch(&body.pointsZ[i]);
    }
}

void PathSamplePosition(const OrbitBlock& body, const PathSample& sample, double& x, double& y, double& z) {
    // A sample off the path yields the origin, which looks like a real position; callers that must
    // tell them apart check onPath or pointsReady first.
    x = y = z = 0;
    if (!sample.onPath) return;
    double from[3], to[3];
    PathPoint(body, sample.from, from[0], from[1], from[2]);
    PathPoint(body, sample.to, to[0], to[1], to[2]);
    const double f = sample.fraction;
    // Moves along the straight chord between the two points, so the result lies slightly inside
    // the true curve.
    x = from[0] + (to[0] - from[0]) * f;
    y = from[1] + (to[1] - from[1]) * f;
    z = from[2] + (to[2] - from[2]) * f;
}

void CometPosition(const OrbitBlock& body, double years, double& x, double& y, double& z) {
    PathSamplePosition(body, PathSampleAt(body, years), x, y, z);
}

void ToSpherical(const double from[3], const double to[3], double& azimuth, double& elevation,
                 double& distance) {
    constexpr double kDegreesPerRadian = 57.29577951308232;
    const double dx = to[0] - from[0], dy = to[1] - from[1], dz = to[2] - from[2];
    distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    azimuth = std::atan2(dy, dx) * kDegreesPerRadian;
    elevation = std::atan2(dz, std::sqrt(dx * dx + dy * dy)) * kDegreesPerRadian;
}

// Inverse of ToSpherical when origin is its from point: azimuth 90, elevation 53.13 and distance 5
// lead back to about (0, 3, 4).
void FromSpherical(double azimuth, double elevation, double distance, const double origin[3],
                   double out[3]) {
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    const double a = azimuth * kRadiansPerDegree, e = elevation * kRadiansPerDegree;
    out[0] = origin[0] + distance * std::cos(e) * std::cos(a);
    out[1] = origin[1] + distance * std::cos(e) * std::sin(a);
    out[2] = origin[2] + distance * std::sin(e);
}
