#pragma once
// Which texture file goes to which body: the table the renderer loads from.
#include <string>
#include <vector>

#include "orbit/planet.h"

// Parallel lists: entries 0-9 the ten bodies, 10-13 the shared textures (no
// record), then every moon of body 0, of body 1, ... in file order.
struct TextureTable {
    std::vector<Planet*> records;        // null for the shared entries
    std::vector<std::string> fileNames;  // bare file names; empty when none
};

constexpr int kTexturePathSize = 512;
constexpr int kFirstSharedTextureEntry = 10;
constexpr int kFirstMoonTextureEntry = 14;
constexpr int kRingTextureEntry = kFirstSharedTextureEntry;  // Saturn's ring, the first shared file

// The shared textures, entries 10 to 13 in this order.
struct SharedTextureFile {
    const char* fileName;
    bool alpha;
};
constexpr SharedTextureFile kSharedTextureFiles[kFirstMoonTextureEntry - kFirstSharedTextureEntry] = {
    {"satring.bmp", true},   // Saturn's ring
    {"asteroid.bmp", false}, // asteroids, and moons without a map of their own
    {"comet.bmp", true},     // comet heads
    {"comttail.bmp", true},  // comet tails
};

// dir + separator + fileName into buffer (kTexturePathSize), at most 255
// characters from each part.
void BuildTexturePath(char* buffer, const char* dir, char separator, const char* fileName);

// Lists the bodies' and their moons' files, and gives every record its entry.
TextureTable BuildTextureTable(Planet* bodies, int bodyCount);
