// Comet.dat reader and head sizing; the paths have their own harness
// (fuzz_orbit_sampling), so a run costs one read, not 360 points per record.
#include <atomic>

#include "bodies/comets.h"
#include "fuzz_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CatalogueHeader header;
    Comet* list = LoadCometsFrom(WriteFuzzInput(data, size, "Comet.dat"), header);
    if (list != nullptr) {
        CatalogueInputs inputs;
        inputs.distortplanets = 50;
        inputs.planetsize = 4;
        SizeComets(list, header.count, inputs);
        int linked = 0;
        for (const Comet* c = list; c != nullptr; c = c->next) ++linked;
        if (linked != header.count) __builtin_trap();
    }
    delete[] list;
    return 0;
}
