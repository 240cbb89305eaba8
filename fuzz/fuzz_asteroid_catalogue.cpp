// Asteroid.dat reader, sizing and placement among the planets; the paths have
// their own harness (fuzz_orbit_sampling).
#include <atomic>

#include "bodies/asteroids.h"
#include "fuzz_input_file.h"

namespace {

// The default layout's ten bodies (display radius and scene distance).
CatalogueInputs DefaultLayout() {
    CatalogueInputs inputs;
    inputs.distortplanets = 50;
    inputs.planetsize = 4;
    inputs.distortorbits = 50;
    const float radii[kBodyCount] = {0.04f, 0.004f, 0.006f, 0.006f, 0.005f, 0.02f, 0.018f, 0.012f, 0.012f, 0.003f};
    const float distances[kBodyCount] = {0, 0.36f, 0.67f, 0.93f, 1.42f, 4.84f, 8.87f, 17.85f, 27.96f, 37.1f};
    for (int i = 0; i < kBodyCount; ++i) {
        inputs.displayRadius[i] = radii[i];
        inputs.distance[i] = distances[i];
    }
    return inputs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const CatalogueInputs layout = DefaultLayout();
    static const std::atomic<bool> noStop{false};
    CatalogueHeader header;
    Asteroid* list = LoadAsteroidsFrom(WriteFuzzInput(data, size, "Asteroid.dat"), header, noStop);
    if (list != nullptr) PlaceAsteroids(list, header.count, layout);
    delete[] list;
    return 0;
}
