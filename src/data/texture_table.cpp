/*
 * Flattens the bodies, the shared files and the moons into two parallel lists, and writes each
 * body's and moon's index in them back into its record as textureEntry.
 */
#include "data/texture_table.h"

#include <cstdio>

#include "debug_log.h"

namespace {

void AddEntry(TextureTable& table, Planet* record, const std::string& fileName) {
    // The size before the push is the index this record is about to take, so this has to precede
    // push_back.
    if (record) record->textureEntry = static_cast<int32_t>(table.records.size());
    table.records.push_back(record);
    table.fileNames.push_back(fileName);
    if (fileName.empty()) return;
    DebugLog("LoadTexture '%s'", fileName.c_str());
    if (record && !record->name.empty()) DebugLog(" into planet '%s'", record->name.c_str());
    DebugLog(".\n");
}

}  // namespace

void BuildTexturePath(char* buffer, const char* dir, char separator, const char* fileName) {
    // At most 255 + 1 + 255 characters and the terminator: 512 bytes, exactly kTexturePathSize.
    std::snprintf(buffer, kTexturePathSize, "%.255s%c%.255s", dir, separator, fileName);
}

TextureTable BuildTextureTable(Planet* bodies, int bodyCount) {
    TextureTable table;
    // The fixed indices for the shared files and the first moon hold only when bodyCount is 10.
    for (int b = 0; b < bodyCount; ++b) AddEntry(table, &bodies[b], bodies[b].textureFile);
    for (const SharedTextureFile& shared : kSharedTextureFiles) AddEntry(table, nullptr, shared.fileName);
    for (int b = 0; b < bodyCount; ++b) {
        for (int m = 0; m < bodies[b].satelliteCount; ++m) {
            AddEntry(table, &bodies[b].satellites[m], bodies[b].satellites[m].textureFile);
        }
    }
    return table;
}
