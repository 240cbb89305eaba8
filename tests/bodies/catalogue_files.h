#pragma once
// Builds catalogue files byte by byte for the reader tests.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

struct CatalogueBytes {
    std::vector<uint8_t> bytes;

    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void F32(float f) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        U32(v);
    }
    void Text(const char* text) { bytes.insert(bytes.end(), text, text + std::strlen(text)); }
    void Zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
    void PutU8(size_t at, uint8_t v) { bytes[at] = v; }
    void PutF32(size_t at, float f) { std::memcpy(&bytes[at], &f, 4); }
    void PutU32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
};

// Header of the given magic: the star file keeps its record size at offset 4,
// the comet and asteroid files at offset 8.
inline CatalogueBytes CatalogueHeaderBytes(const char* magic, int recordSizeOffset, int32_t recordSize,
                                           int32_t count) {
    CatalogueBytes b;
    b.Text(magic);
    b.Zeros(12);
    b.PutU32(static_cast<size_t>(recordSizeOffset), static_cast<uint32_t>(recordSize));
    b.PutU32(12, static_cast<uint32_t>(count));
    return b;
}

// Tests of one binary run as parallel processes, so every file goes into the
// calling test's own folder.
inline std::string WriteTestFile(const ScratchDir& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir.Path(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr) << path;
    if (f != nullptr) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}
