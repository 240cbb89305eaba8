#pragma once
// The texture objects made from the texture table, one file per frame.
#include <string>
#include <vector>

#include "data/texture_image.h"
#include "data/texture_table.h"
#include "gl.h"
#include "settings/settings.h"

// How a loaded map was made.
enum class MapDetail : uint8_t {
    kNone,     // not made: not loaded yet, or no usable file
    kClassic,  // the base level only, sampled at the nearest texel
    kLevels,   // every mip level, filtered between them
    kReduced,  // every mip level but the top one (the body not seen large lately)
};

// Loading steps (one a frame) a map keeps its top level after its body was
// last seen large: a body that comes and goes near the threshold is not
// made again every frame.
constexpr int kStepsTopLevelKept = 150;

struct LoadedMap {
    MapDetail detail = MapDetail::kNone;
    int fileWidth = 0;  // the bitmap's width, 0 until made
    // The most pixels the map's width was seen to span since the last
    // loading step: noted by the drawing, which reads the maps as they are,
    // and judged by the next step.
    mutable double spanSeen = 0;
    int stepsSinceLarge = kStepsTopLevelKept;  // loading steps since it was last seen large
    // Its file could not be read again to make it anew: kept as it is.
    bool fileLost = false;
};

struct TextureState {
    TextureTable table;
    std::vector<GLuint> recordTextures;  // per table entry: a body's or moon's map, 0 until loaded
    std::vector<LoadedMap> maps;         // per table entry, how its map was made
    int step = 0;  // the next entry LoadTexture handles
    // Raised whenever maps are made, made again or given back: the map
    // filters are set again after it changes.
    int generation = 0;
    // Shared texture objects, 0 until loaded.
    GLuint RingTexture = 0;       // Saturn's ring, with alpha
    GLuint AsteroidTexture = 0;   // asteroids, and moons without a map of their own
    GLuint CometTexture = 0;      // comet heads, with alpha
    GLuint CometTailTexture = 0;  // comet tails, with alpha
};

// A new texture object from the image, or 0 when it has no pixels. An image one
// pixel high becomes a 1D texture. With a minification filter that reads mip
// levels, every smaller level is uploaded too. The first `topLevelsLeftOut`
// levels are left out: the base is the image halved that many times. The
// image's pixels are used up in making the levels.
GLuint UploadTexture(TextureImage image, GLenum minFilter, GLenum magFilter, GLenum wrap, int topLevelsLeftOut);
// The same, read from the bitmap at path (see ReadTextureImage).
GLuint TextureLoad(const std::string& path, bool alpha, GLenum minFilter, GLenum magFilter, GLenum wrap);
// A grey bitmap as a one-byte intensity map (see ReadGreyTextureImage).
GLuint GreyTextureLoad(const std::string& path, GLenum minFilter, GLenum magFilter, GLenum wrap);

// The full path of a texture file in the folder of the maps (the texturedir setting).
std::string TexturePath(const char* textureDir, const char* fileName);

// Loads from this table from now on. The bodies' and the shared textures are
// kept; the moons are new records, so their old texture objects are given back
// and loading resumes at the first moon entry.
void UseTextureTable(TextureState& textures, TextureTable table);
// Forgets the table and its records' textures (the records are about to be freed).
void FreeTextureTable(TextureState& textures);
// Gives back every map loaded for the bodies, their moons and the shared
// slots, with the context they were made in still current: a later context
// would reuse their names for objects of its own.
void DeleteLoadedTextures(TextureState& textures);
// The map loaded for a body or moon, 0 when none.
GLuint RecordTexture(const TextureState& textures, const Planet& record);
// The record's body or moon is drawn `pixels` across (at the scale of its
// side nearest the camera), or Saturn's ring is: a map made without its top
// level is made again with it once that would show, and made without it
// again once the body was not seen that large for kStepsTopLevelKept steps.
void NoteMapSeenAcross(const TextureState& textures, const Planet& record, double pixels);
void NoteRingSeenAcross(const TextureState& textures, double pixels);
// One loading step; call once per frame with the GL context current. Once
// every entry was loaded, each step makes one map again that is not as the
// look now wants it (loaded under the other look, or a body seen large or no
// longer so).
void LoadTexture(TextureState& textures, const Settings& s);
// Every entry has had its loading step.
bool TexturesLoaded(const TextureState& textures);
