#include "data/texture_table.h"

#include <algorithm>
#include <cstdio>

#include "data/texture_load.h"
#include "debug_log.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

TextureState textureState;

namespace {

struct SharedTexture {
    int step;
    const char* fileName;
    bool alpha;
    GLuint TextureState::*texture;
};

const SharedTexture kSharedTextures[] = {
    {10, "satring.bmp", true, &TextureState::RingTexture},
    {11, "asteroid.bmp", false, &TextureState::AsteroidTexture},
    {12, "comet.bmp", true, &TextureState::CometTexture},
    {13, "comttail.bmp", true, &TextureState::CometTailTexture},
};

void AddEntry(TextureTable& table, Planet* record, const std::string& fileName) {
    table.records.push_back(record);
    table.fileNames.push_back(fileName);
    if (fileName.empty()) return;
    DebugLog("LoadTexture '%s'", fileName.c_str());
    if (record && !record->name.empty()) DebugLog(" into planet '%s'", record->name.c_str());
    DebugLog(".\n");
}

}  // namespace

void BuildTexturePath(char* buffer, const char* dir, char separator, const char* fileName) {
    std::snprintf(buffer, kTexturePathSize, "%.255s%c%.255s", dir, separator, fileName);
}

const char* TexturePath(const char* fileName) {
    BuildTexturePath(textureState.pathBuffer, settings.texturedir, PathSeparator(), fileName);
    return textureState.pathBuffer;
}

void BuildTextureTable(Planet* bodies, int bodyCount) {
    TextureTable table;
    for (int b = 0; b < bodyCount; ++b) AddEntry(table, &bodies[b], bodies[b].textureFile);
    for (const SharedTexture& shared : kSharedTextures) AddEntry(table, nullptr, shared.fileName);
    for (int b = 0; b < bodyCount; ++b) {
        for (int m = 0; m < bodies[b].satelliteCount; ++m) {
            AddEntry(table, &bodies[b].satellites[m], bodies[b].satellites[m].textureFile);
        }
    }
    textureState.table = std::move(table);
    textureState.step = std::min(textureState.step, kFirstMoonTextureEntry);
}

void FreeTextureTable() { textureState.table = TextureTable(); }

void DeleteSatelliteTextures(Planet& body) {
    for (int m = 0; m < body.satelliteCount; ++m) {
        GLuint& texture = body.satellites[m].texture;
        if (texture != 0) glDeleteTextures(1, &texture);
        texture = 0;
    }
}

void DeleteLoadedTextures(Planet* bodies, int bodyCount) {
    for (int b = 0; b < bodyCount; ++b) {
        DeleteSatelliteTextures(bodies[b]);
        if (bodies[b].texture != 0) glDeleteTextures(1, &bodies[b].texture);
        bodies[b].texture = 0;
    }
    for (const SharedTexture& shared : kSharedTextures) {
        GLuint& texture = textureState.*shared.texture;
        if (texture != 0) glDeleteTextures(1, &texture);
        texture = 0;
    }
}

bool TexturesLoaded() {
    const int length = static_cast<int>(textureState.table.fileNames.size());
    return textureState.step >= std::max(length, kFirstMoonTextureEntry);
}

void LoadTexture() {
    TextureState& t = textureState;
    const int s = t.step;
    if (TexturesLoaded()) return;
    const int length = static_cast<int>(t.table.fileNames.size());

    if (s < length && !t.table.fileNames[s].empty()) {
        const std::string& fileName = t.table.fileNames[s];
        DebugLog("LoadTexture '%s'\n", fileName.c_str());
        if (Planet* record = t.table.records[s]) {
            if (!record->name.empty()) DebugLog("    into planet '%s'\n", record->name.c_str());
            record->texture = TextureLoad(TexturePath(fileName.c_str()), false, GL_NEAREST, GL_NEAREST, GL_REPEAT);
        }
    }
    for (const SharedTexture& shared : kSharedTextures) {
        if (shared.step == s) {
            t.*shared.texture = TextureLoad(TexturePath(shared.fileName), shared.alpha, GL_NEAREST, GL_NEAREST, GL_REPEAT);
        }
    }
    ++t.step;
}
