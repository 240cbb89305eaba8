#pragma once
// The texture objects made from the texture table, one file per frame.
#include <string>
#include <vector>

#include "data/texture_image.h"
#include "data/texture_table.h"
#include "gl.h"
#include "settings/settings.h"

struct TextureState {
    TextureTable table;
    std::vector<GLuint> recordTextures;  // per table entry: a body's or moon's map, 0 until loaded
    int step = 0;  // the next entry LoadTexture handles
    // Shared texture objects, 0 until loaded.
    GLuint RingTexture = 0;       // Saturn's ring, with alpha
    GLuint AsteroidTexture = 0;   // asteroids, and moons without a map of their own
    GLuint CometTexture = 0;      // comet heads, with alpha
    GLuint CometTailTexture = 0;  // comet tails, with alpha
};

// A new texture object from the image, or 0 when it has no pixels. An image one
// pixel high becomes a 1D texture. With a minification filter that reads mip
// levels, every smaller level is uploaded too.
GLuint UploadTexture(const TextureImage& image, GLenum minFilter, GLenum magFilter, GLenum wrap);
// The same, read from the bitmap at path (see ReadTextureImage).
GLuint TextureLoad(const std::string& path, bool alpha, GLenum minFilter, GLenum magFilter, GLenum wrap);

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
// One loading step; call once per frame with the GL context current.
void LoadTexture(TextureState& textures, const Settings& s);
// Every entry has had its loading step.
bool TexturesLoaded(const TextureState& textures);
