#pragma once
// Periodic comets from Comet.dat: loaded and sampled on the loader thread,
// drawn each frame as a head and, inside Mars's orbit, a tail.
#include <atomic>
#include <cstdint>
#include <string>

#include "bodies/catalogue_file.h"
#include "bodies/catalogue_inputs.h"
#include "orbit/orbit_block.h"

struct Comet : OrbitBlock {
    float displayRadius = 0;  // scene units
    Comet* next = nullptr;    // the following record of the array; none for the last
};

struct CometState {
    CatalogueHeader header;  // as last read; written by the loader before it publishes
    // The linked array, published once complete (release); none until loaded.
    std::atomic<Comet*> list{nullptr};
    // Raised once every shown record's path is sampled (or skipped as unusable).
    std::atomic<bool> pathsComplete{false};
};

Comet* LoadComets(const std::string& textureDir, CatalogueHeader& header);
Comet* LoadCometsFrom(const std::string& path, CatalogueHeader& header);
// Loader thread: loads the list when there is none, sizes it, publishes it and
// samples every shown path not yet sampled, stopping early once `stop` is raised.
void InitComets(CometState& comets, const CatalogueInputs& inputs, const std::atomic<bool>& stop);
// Gives every record, not only those shown now, the head size of the inputs,
// so a larger cometscale chosen later shows properly sized heads. On a
// published list only while no loader runs.
void SizeComets(Comet* list, int32_t count, const CatalogueInputs& inputs);
// Frees the paths and the list; only once the loader thread is done.
void ShutdownComets(CometState& comets);

// Interpolated position on the sampled path at time t in years; (0, 0, 0)
// without a path or period.
void CometPosition(const OrbitBlock& body, double years, double& x, double& y, double& z);

// CometPosition in two steps, for walks over many bodies: where on the path
// the body is (the two samples it lies between and how far along), then the
// position there. A catalogue's paths are separate allocations, cold in the
// cache when a frame comes back to them; a walk that finds every body's
// samples first and asks for their memory (PrefetchPathSample) reads them
// afterwards without waiting on one miss after another.
struct PathSample {
    bool onPath = false;  // false without a path or period: the position is (0, 0, 0)
    int from = 0, to = 0;
    double fraction = 0;
};
PathSample PathSampleAt(const OrbitBlock& body, double years);
// A hint only: the memory the sample's points are read from, asked for ahead.
void PrefetchPathSample(const OrbitBlock& body, const PathSample& sample);
void PathSamplePosition(const OrbitBlock& body, const PathSample& sample, double& x, double& y, double& z);

// Azimuth and elevation in degrees of `to` as seen from `from`, and the distance.
void ToSpherical(const double from[3], const double to[3], double& azimuth, double& elevation,
                 double& distance);
// origin + distance x (cos e cos a, cos e sin a, sin e), angles in degrees.
void FromSpherical(double azimuth, double elevation, double distance, const double origin[3],
                   double out[3]);

// Samples one catalogue record's path on the loader thread. Records without a
// usable period (zero-filled by a short read) are left without a path: they
// would sit inside the Sun and their sampling divides by zero. So are damaged
// records whose eccentricity is not that of an ellipse (0 to below 1).
void SampleCataloguePath(OrbitBlock& record, const std::atomic<bool>& stop);

// Frees every record's paths and the array of a linked catalogue.
template <typename Record>
void FreeCatalogueList(std::atomic<Record*>& list) {
    delete[] list.exchange(nullptr, std::memory_order_acq_rel);
}
