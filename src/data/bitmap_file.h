#pragma once
// Uncompressed 24-bit BMP files, bottom-up rows of blue, green, red.
#include <cstdint>
#include <memory>

// The fields of the information block that matter.
struct BitmapInfo {
    int32_t width = 0;
    int32_t height = 0;  // rows; always positive after LoadBitmapFile
    uint16_t bitsPerPixel = 0;
    uint32_t imageSize = 0;  // bytes of pixel data; 0 in the file means "compute it"
};

// Largest width or height accepted; beyond any texture size a GL driver takes.
constexpr int32_t kMaxBitmapSide = 32768;

// The pixel block, width × height × 3 bytes at least, bottom row first; null
// when the file is missing, unreadable, not a 24-bit uncompressed bitmap, or
// announces more than it holds (logged). A top-down file's rows are turned
// round so that the result is always bottom-up.
std::unique_ptr<uint8_t[]> LoadBitmapFile(const char* path, BitmapInfo& info);
