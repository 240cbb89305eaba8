// solarsys.xml reader: the XML, the field scanning and the moons' records, for
// the body named by the first byte.
#include <cstdio>

#include "data/satellite_file.h"
#include "fuzz_input_file.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kBodies[] = {"Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter",
                                          "Saturn", "Uranus", "Neptune", "Pluto"};
    if (size < 1) return 0;
    static Settings s = [] {
        Settings record{};
        // The data file lies in the parent of the texture folder.
        std::snprintf(record.texturedir, sizeof record.texturedir, "%s/bmp", FuzzFolder().c_str());
        record.planetsize = 4;
        record.distortplanets = 50;
        record.moonsizerelative = 50;
        return record;
    }();
    WriteFuzzInput(data + 1, size - 1, "solarsys.xml");
    int32_t count = 0;
    ReadSatellites(s, kBodies[data[0] % 10], count);
    return 0;
}
