/*
 * Reads the text table into three vectors, one per kind of row, trying each line as a planet, moon
 * and ring row in turn. Lines that fit none are skipped. A file that cannot be opened gives empty
 * vectors and no error, so a test that loops over rows needs a separate check on their number.
 */
#pragma once
// The reference table written by tools/build-sky-reference (PyEphem): planet
// places, the Moon's direction and Saturn's ring opening at given UTC instants.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/source_file.h"

struct ReferencePlanet {
    std::string set;  // "recent" (1800-2050) or "long" (1000-3000)
    double julianDate;
    int body;  // 1 Mercury to 9 Pluto
    double longitude, latitude, distance;
};

struct ReferenceMoon {
    double julianDate;
    double longitude, latitude;
};

struct ReferenceRing {
    double julianDate;
    double opening;
};

struct SkyReference {
    std::vector<ReferencePlanet> planets;
    std::vector<ReferenceMoon> moons;
    std::vector<ReferenceRing> rings;
};

// Matches the exact, case-sensitive name and returns 0 for one not in the list.
inline int ReferenceBodyIndex(const char* name) {
    static const char* const kNames[] = {"Mercury", "Venus", "Earth", "Mars", "Jupiter",
                                         "Saturn", "Uranus", "Neptune", "Pluto"};
    for (int i = 0; i < 9; ++i) {
        if (std::strcmp(kNames[i], name) == 0) return i + 1;
    }
    return 0;
}

inline SkyReference LoadSkyReference() {
    SkyReference table;
    std::FILE* file = std::fopen(SourceFile("tests/orbit/sky_reference.txt").c_str(), "r");
    if (file == nullptr) return table;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        char set[16] = {}, name[16] = {};
        double jd = 0, a = 0, b = 0, c = 0;
        // A count of 6 means every field was read. Another kind of row fails at the leading word,
        // before any variable is written. The width 15 leaves room for the terminator.
        if (std::sscanf(line, "planet %15s %lf %15s %lf %lf %lf", set, &jd, name, &a, &b, &c) == 6) {
            table.planets.push_back({set, jd, ReferenceBodyIndex(name), a, b, c});
        } else if (std::sscanf(line, "moon %lf %lf %lf", &jd, &a, &b) == 3) {
            table.moons.push_back({jd, a, b});
        } else if (std::sscanf(line, "ring %lf %lf", &jd, &a) == 2) {
            table.rings.push_back({jd, a});
        }
    }
    std::fclose(file);
    return table;
}
