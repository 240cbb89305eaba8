#pragma once
// Builds BMP file bytes for tests, field by field, little-endian.
#include <cstdint>
#include <string>
#include <vector>

struct BmpBuilder {
    int32_t width = 4;
    int32_t height = 2;
    uint16_t type = 19778;
    uint16_t bitsPerPixel = 24;
    uint32_t compression = 0;
    uint32_t infoSize = 40;      // bytes of information block written
    uint32_t imageSize = 0;      // the field; the pixel bytes themselves come from pixels
    int64_t pixelOffset = -1;    // -1: directly behind the information block
    std::vector<uint8_t> pixels; // empty: width × |height| × 3 bytes of a counting pattern

    std::string Bytes() const {
        std::vector<uint8_t> data = pixels;
        if (data.empty()) {
            const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
            const int64_t count = static_cast<int64_t>(width) * rows * 3;
            for (int64_t i = 0; i < count; ++i) data.push_back(static_cast<uint8_t>(i * 7 + 1));
        }
        const uint32_t offset = pixelOffset >= 0 ? static_cast<uint32_t>(pixelOffset) : 14 + infoSize;
        std::string out;
        Put(out, type, 2);
        Put(out, 14 + infoSize + data.size(), 4);
        Put(out, 0, 4);
        Put(out, offset, 4);
        std::string info;
        Put(info, infoSize, 4);
        Put(info, static_cast<uint32_t>(width), 4);
        Put(info, static_cast<uint32_t>(height), 4);
        Put(info, 1, 2);
        Put(info, bitsPerPixel, 2);
        Put(info, compression, 4);
        Put(info, imageSize, 4);
        Put(info, 2835, 4);
        Put(info, 2835, 4);
        Put(info, 0, 4);
        Put(info, 0, 4);
        info.resize(infoSize, '\0');
        out += info;
        out.append(data.begin(), data.end());
        return out;
    }

    static void Put(std::string& out, uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 255);
    }
};
