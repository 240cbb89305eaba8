#include "render/textures.h"

#include <algorithm>
#include <cstdint>

#include "debug_log.h"
#include "settings/settings.h"
#include "settings/settings_store.h"


namespace {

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

// The base image, then, for a filter that reads them, every smaller level
// down to one texel (a third more memory, so only then).
void UploadImage(GLenum target, const TextureImage& image, GLint components, GLenum format, bool mipLevels) {
    // Rows are tightly packed; the default 4-byte alignment would read past
    // the end of a block whose rows are not a multiple of 4 bytes.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int width = image.width, height = image.height;
    UploadLevel(target, 0, width, height, components, format, image.pixels.get());
    if (mipLevels) {
        std::vector<uint8_t> level, smaller;
        const uint8_t* source = image.pixels.get();
        for (GLint n = 1; width > 1 || height > 1; ++n) {
            int nextWidth = 0, nextHeight = 0;
            HalveImage(source, width, height, components, smaller, nextWidth, nextHeight);
            if (smaller.empty()) break;  // out of memory: the levels so far, and the map filters without the rest
            level.swap(smaller);
            source = level.data();
            width = nextWidth;
            height = nextHeight;
            UploadLevel(target, n, width, height, components, format, source);
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

}  // namespace

GLuint UploadTexture(const TextureImage& image, GLenum minFilter, GLenum magFilter, GLenum wrap) {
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
    if (image.alpha) {
        UploadImage(target, image, 4, GL_RGBA, UsesMipLevels(minFilter));
    } else {
        UploadImage(target, image, 3, GL_RGB, UsesMipLevels(minFilter));
    }
    return name;
}

GLuint TextureLoad(const std::string& path, bool alpha, GLenum minFilter, GLenum magFilter, GLenum wrap) {
    return UploadTexture(ReadTextureImage(path.c_str(), alpha), minFilter, magFilter, wrap);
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
    t.table = std::move(table);
    t.step = std::min(t.step, kFirstMoonTextureEntry);
}

void FreeTextureTable(TextureState& textures) {
    textures.table = TextureTable();
    textures.recordTextures.clear();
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
}

GLuint RecordTexture(const TextureState& textures, const Planet& record) {
    const std::vector<GLuint>& names = textures.recordTextures;
    const int entry = record.textureEntry;
    return entry >= 0 && static_cast<size_t>(entry) < names.size() ? names[static_cast<size_t>(entry)] : 0;
}

bool TexturesLoaded(const TextureState& textures) {
    const int length = static_cast<int>(textures.table.fileNames.size());
    return textures.step >= std::max(length, kFirstMoonTextureEntry);
}

void LoadTexture(TextureState& t, const Settings& settings) {
    const int s = t.step;
    const int length = static_cast<int>(t.table.fileNames.size());
    if (TexturesLoaded(t)) return;

    // The Enhanced look filters the maps between mip levels; the Classic
    // look reads the base level only and saves the levels' memory.
    const GLenum minFilter = settings.enhancedlook ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST;
    const GLenum magFilter = settings.enhancedlook ? GL_LINEAR : GL_NEAREST;
    if (s < length && !t.table.fileNames[s].empty()) {
        const std::string& fileName = t.table.fileNames[s];
        DebugLog("LoadTexture '%s'\n", fileName.c_str());
        if (Planet* record = t.table.records[s]) {
            if (!record->name.empty()) DebugLog("    into planet '%s'\n", record->name.c_str());
            const std::string path = TexturePath(settings.texturedir, fileName.c_str());
            t.recordTextures[s] = TextureLoad(path, false, minFilter, magFilter, GL_REPEAT);
        }
    }
    const int shared = s - kFirstSharedTextureEntry;
    if (shared >= 0 && s < kFirstMoonTextureEntry) {
        const SharedTextureFile& file = kSharedTextureFiles[shared];
        const std::string path = TexturePath(settings.texturedir, file.fileName);
        t.*kSharedTextureFields[shared] = TextureLoad(path, file.alpha, minFilter, magFilter, GL_REPEAT);
    }
    ++t.step;
}
