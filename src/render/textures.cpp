#include "render/textures.h"

#include <algorithm>
#include <cstdint>

#include "debug_log.h"
#include "settings/settings.h"
#include "settings/settings_store.h"


namespace {

constexpr double kPi = 3.14159265358979;

// The fields that hold the shared textures, in the order of kSharedTextureFiles.
GLuint TextureState::* const kSharedTextureFields[] = {
    &TextureState::RingTexture,
    &TextureState::AsteroidTexture,
    &TextureState::CometTexture,
    &TextureState::CometTailTexture,
};

void UploadLevel(GLenum target, GLint level, int width, int height, GLint components, GLenum format,
                 const uint8_t* pixels) {
    if (target == GL_TEXTURE_1D) {
        glTexImage1D(target, level, components, width, 0, format, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(target, level, components, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    }
}

bool UsesMipLevels(GLenum minFilter) { return minFilter != GL_NEAREST && minFilter != GL_LINEAR; }

GLenum FormatOf(int components) {
    switch (components) {
        case 1: return GL_LUMINANCE;
        case 4: return GL_RGBA;
        default: return GL_RGB;
    }
}

// The base image, then, for a filter that reads them, every smaller level
// down to one texel (a third more memory, so only then), each halved in place
// from the one before. `topLevelsLeftOut` halvings come before the first level.
void UploadImage(GLenum target, TextureImage& image, bool mipLevels, int topLevelsLeftOut) {
    // A grey image is one intensity: red, green, blue and alpha alike.
    const GLint internalFormat = image.components == 1 ? GL_INTENSITY : image.components;
    const GLenum format = FormatOf(image.components);
    // Rows are tightly packed; the default 4-byte alignment would read past
    // the end of a block whose rows are not a multiple of 4 bytes.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int width = image.width, height = image.height;
    uint8_t* pixels = image.pixels.get();
    for (int n = 0; n < topLevelsLeftOut && (width > 1 || height > 1); ++n) {
        HalveImage(pixels, width, height, image.components);
    }
    UploadLevel(target, 0, width, height, internalFormat, format, pixels);
    for (GLint n = 1; mipLevels && (width > 1 || height > 1); ++n) {
        HalveImage(pixels, width, height, image.components);
        UploadLevel(target, n, width, height, internalFormat, format, pixels);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

}  // namespace

GLuint UploadTexture(TextureImage image, GLenum minFilter, GLenum magFilter, GLenum wrap, int topLevelsLeftOut) {
    if (!image.pixels) return 0;
    const GLenum target = image.height == 1 ? GL_TEXTURE_1D : GL_TEXTURE_2D;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(target, name);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(target, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    UploadImage(target, image, UsesMipLevels(minFilter), topLevelsLeftOut);
    return name;
}

GLuint TextureLoad(const std::string& path, bool alpha, GLenum minFilter, GLenum magFilter, GLenum wrap) {
    return UploadTexture(ReadTextureImage(path.c_str(), alpha), minFilter, magFilter, wrap, 0);
}

GLuint GreyTextureLoad(const std::string& path, GLenum minFilter, GLenum magFilter, GLenum wrap) {
    return UploadTexture(ReadGreyTextureImage(path.c_str()), minFilter, magFilter, wrap, 0);
}

std::string TexturePath(const char* textureDir, const char* fileName) {
    char path[kTexturePathSize];
    BuildTexturePath(path, textureDir, PathSeparator(), fileName);
    return path;
}

void UseTextureTable(TextureState& t, TextureTable table) {
    const size_t kept = std::min(t.recordTextures.size(), static_cast<size_t>(kFirstMoonTextureEntry));
    for (size_t e = kept; e < t.recordTextures.size(); ++e) {
        if (t.recordTextures[e] != 0) glDeleteTextures(1, &t.recordTextures[e]);
    }
    t.recordTextures.resize(kept);
    t.recordTextures.resize(table.records.size(), 0);
    t.maps.resize(std::min(t.maps.size(), kept));
    t.maps.resize(std::max(table.records.size(), static_cast<size_t>(kFirstMoonTextureEntry)));
    t.table = std::move(table);
    t.step = std::min(t.step, kFirstMoonTextureEntry);
    ++t.generation;
}

void FreeTextureTable(TextureState& textures) {
    textures.table = TextureTable();
    textures.recordTextures.clear();
    textures.maps.clear();
}

void DeleteLoadedTextures(TextureState& t) {
    for (GLuint& texture : t.recordTextures) {
        if (texture != 0) glDeleteTextures(1, &texture);
        texture = 0;
    }
    for (GLuint TextureState::*field : kSharedTextureFields) {
        GLuint& texture = t.*field;
        if (texture != 0) glDeleteTextures(1, &texture);
        texture = 0;
    }
    for (LoadedMap& map : t.maps) map = LoadedMap{};
    ++t.generation;
}

GLuint RecordTexture(const TextureState& textures, const Planet& record) {
    const std::vector<GLuint>& names = textures.recordTextures;
    const int entry = record.textureEntry;
    return entry >= 0 && static_cast<size_t>(entry) < names.size() ? names[static_cast<size_t>(entry)] : 0;
}

namespace {

// The widest level of a map made without its top level.
int ReducedWidth(int fileWidth) { return fileWidth > 1 ? fileWidth / 2 : 1; }

void NoteSpan(const TextureState& textures, int entry, double span) {
    const std::vector<LoadedMap>& maps = textures.maps;
    if (entry < 0 || static_cast<size_t>(entry) >= maps.size()) return;
    const LoadedMap& map = maps[static_cast<size_t>(entry)];
    map.spanSeen = std::max(map.spanSeen, span);
}

}  // namespace

void NoteMapSeenAcross(const TextureState& textures, const Planet& record, double pixels) {
    // A sphere's map wraps once round it: its width spans pi times the
    // diameter along the equator.
    NoteSpan(textures, record.textureEntry, pixels * kPi);
}

void NoteRingSeenAcross(const TextureState& textures, double pixels) {
    // The ring's map is laid flat across the disk.
    NoteSpan(textures, kRingTextureEntry, pixels);
}

bool TexturesLoaded(const TextureState& textures) {
    const int length = static_cast<int>(textures.table.fileNames.size());
    return textures.step >= std::max(length, kFirstMoonTextureEntry);
}

namespace {

// The maps whose drawing notes how large they are seen: the bodies', the
// moons' and Saturn's ring's. The small bodies' shared maps keep every level.
bool TopLevelFollowsSize(int entry) {
    return entry < kFirstSharedTextureEntry || entry == kRingTextureEntry || entry >= kFirstMoonTextureEntry;
}

// Seen large: the map's width spans more pixels than the reduced map has
// texels, so somewhere a pixel covers fewer than two texels of the top
// level, where filtering between levels starts to read it (taking the
// nearest level, as a software renderer does, reads it only below 1.4).
// The notes are at the scale of the body's nearest point, the largest it
// shows, so short of that the reduced map draws the same pixels.
bool SeenLarge(const LoadedMap& map, int fileWidth) { return map.spanSeen > ReducedWidth(fileWidth); }

// How entry e's map is wanted now: the Classic look's base level; in the
// Enhanced look every level, but the top level only while its body was seen
// large lately (most bodies are a few dozen pixels across most of the time,
// and the top level is three quarters of a map's memory).
MapDetail WantedDetail(const Settings& s, int entry, const LoadedMap& map) {
    if (map.fileLost) return map.detail;
    if (!s.enhancedlook) return MapDetail::kClassic;
    if (TopLevelFollowsSize(entry) && map.stepsSinceLarge >= kStepsTopLevelKept) return MapDetail::kReduced;
    return MapDetail::kLevels;
}

// Counts the step for every made map: seen large since the last step, or
// one more step without. A map not made yet keeps what was seen for its
// first making.
void AgeSizeNotes(TextureState& t) {
    for (LoadedMap& map : t.maps) {
        if (map.fileWidth == 0) continue;
        const bool large = SeenLarge(map, map.fileWidth);
        map.stepsSinceLarge = large ? 0 : std::min(map.stepsSinceLarge + 1, kStepsTopLevelKept);
        map.spanSeen = 0;
    }
}

// Makes entry e's map as `detail` asks, giving back the one it replaces.
void MakeMap(TextureState& t, const Settings& s, int e, MapDetail detail) {
    const size_t entry = static_cast<size_t>(e);
    const bool classic = detail == MapDetail::kClassic;
    // The Enhanced look filters the maps between mip levels; the Classic
    // look reads the base level only and saves the levels' memory.
    const GLenum minFilter = classic ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLenum magFilter = classic ? GL_NEAREST : GL_LINEAR;
    GLuint* slot = nullptr;
    TextureImage image;
    const int shared = e - kFirstSharedTextureEntry;
    if (shared >= 0 && e < kFirstMoonTextureEntry) {
        const SharedTextureFile& file = kSharedTextureFiles[shared];
        slot = &(t.*kSharedTextureFields[shared]);
        image = ReadTextureImage(TexturePath(s.texturedir, file.fileName).c_str(), file.alpha);
    } else if (entry < t.table.fileNames.size() && !t.table.fileNames[entry].empty() && t.table.records[entry]) {
        const std::string& fileName = t.table.fileNames[entry];
        DebugLog("LoadTexture '%s'\n", fileName.c_str());
        const std::string& name = t.table.records[entry]->name;
        if (!name.empty()) DebugLog("    into planet '%s'\n", name.c_str());
        slot = &t.recordTextures[entry];
        image = ReadTextureImage(TexturePath(s.texturedir, fileName.c_str()).c_str(), false);
    }
    if (slot == nullptr) return;
    LoadedMap& map = t.maps[entry];
    if (!image.pixels && *slot != 0) {
        DebugLog("LoadTexture(): entry %d's file can no longer be read; its map is kept as it is.\n", e);
        map.fileLost = true;
        return;
    }
    // A first making judges what was seen before it.
    const bool largeAlready = detail == MapDetail::kReduced && image.pixels && SeenLarge(map, image.width);
    if (largeAlready) detail = MapDetail::kLevels;
    const int leftOut = detail == MapDetail::kReduced ? 1 : 0;
    const int fileWidth = image.width;
    const GLuint made = UploadTexture(std::move(image), minFilter, magFilter, GL_REPEAT, leftOut);
    if (*slot != 0) glDeleteTextures(1, slot);
    *slot = made;
    map.detail = made != 0 ? detail : MapDetail::kNone;
    map.fileWidth = made != 0 ? fileWidth : 0;
    if (largeAlready) map.stepsSinceLarge = 0;
    ++t.generation;
}

}  // namespace

void LoadTexture(TextureState& t, const Settings& s) {
    if (t.maps.size() < kFirstMoonTextureEntry) t.maps.resize(kFirstMoonTextureEntry);  // no table yet: the shared maps
    AgeSizeNotes(t);
    if (!TexturesLoaded(t)) {
        MakeMap(t, s, t.step, WantedDetail(s, t.step, t.maps[static_cast<size_t>(t.step)]));
        ++t.step;
        return;
    }
    // Then one map a frame made again where the look changed since it was
    // made, or its body was seen large or no longer is.
    for (size_t e = 0; e < t.maps.size(); ++e) {
        const LoadedMap& map = t.maps[e];
        const MapDetail wanted = WantedDetail(s, static_cast<int>(e), map);
        if (map.detail != MapDetail::kNone && map.detail != wanted) {
            MakeMap(t, s, static_cast<int>(e), wanted);
            return;
        }
    }
}
