#pragma once
// Which texture file goes to which body, and the one-per-frame loading of them.
#include <string>
#include <vector>

#include "gl.h"
#include "orbit/planet.h"

// Parallel lists: entries 0-9 the ten bodies, 10-13 the shared textures (no
// record), then every moon of body 0, of body 1, ... in file order.
struct TextureTable {
    std::vector<Planet*> records;        // null for the shared entries
    std::vector<std::string> fileNames;  // bare file names; empty when none
};

constexpr int kTexturePathSize = 512;
constexpr int kFirstMoonTextureEntry = 14;

struct TextureState {
    TextureTable table;
    int step = 0;  // the next entry LoadTexture handles
    // Shared texture objects, 0 until loaded.
    GLuint RingTexture = 0;       // Saturn's ring, with alpha
    GLuint AsteroidTexture = 0;   // asteroids, and moons without a map of their own
    GLuint CometTexture = 0;      // comet heads, with alpha
    GLuint CometTailTexture = 0;  // comet tails, with alpha
    char pathBuffer[kTexturePathSize] = {};  // TexturePath's result
};

extern TextureState textureState;

// dir + separator + fileName into buffer (kTexturePathSize), at most 255
// characters from each part.
void BuildTexturePath(char* buffer, const char* dir, char separator, const char* fileName);
// The full path of a texture file in the texturedir setting; the buffer is
// overwritten by the next call.
const char* TexturePath(const char* fileName);

// Lists the bodies' and their moons' files. After a re-initialisation the
// moons are new records, so loading resumes at the first moon entry.
void BuildTextureTable(Planet* bodies, int bodyCount);
// Empties the table (its records are about to be freed).
void FreeTextureTable();
// Gives back the texture objects of a body's moons before they are replaced.
void DeleteSatelliteTextures(Planet& body);
// Gives back every map loaded into the bodies, their moons and the shared
// slots, with the context they were made in still current: a later context
// would reuse their names for objects of its own.
void DeleteLoadedTextures(Planet* bodies, int bodyCount);
// One loading step; call once per frame with the GL context current.
void LoadTexture();
// Every entry has had its loading step.
bool TexturesLoaded();
