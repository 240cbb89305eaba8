/*
 * Reads a bitmap in stages: file header, information block, then pixels, stopping with null at the
 * first check that fails. Sizes taken from the file are compared with its real length before
 * memory is allocated from them. Reading runs strictly forwards, so each fread relies on the
 * position the one before it left. The caller's info is filled before its values are checked, so
 * after a null return it may hold rejected ones.
 */
#include "data/bitmap_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "debug_log.h"

namespace {

constexpr uint16_t kBitmapFileType = 19778;  // "BM"
constexpr long kFileHeaderSize = 14;
constexpr long kMinInfoSize = 40;

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::unique_ptr<uint8_t[]> Reject(const char* path, const char* reason) {
    DebugLog("Bitmap '%s' rejected: %s.\n", path, reason);
    return nullptr;
}

// Measures by seeking to the end, then goes back to the earlier position so that LoadBitmapFile's
// next read continues behind the header. Any failed step gives -1.
long FileSize(std::FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(file);
    return std::fseek(file, here, SEEK_SET) == 0 ? size : -1;
}

// Swaps rows from the outside inwards; with an odd count the middle row stays in place. rows must
// be at least 1, because rows - 1 would wrap for 0.
void FlipRows(uint8_t* pixels, size_t rowBytes, size_t rows) {
    for (size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels + top * rowBytes, pixels + (top + 1) * rowBytes, pixels + bottom * rowBytes);
    }
}

}  // namespace

std::unique_ptr<uint8_t[]> LoadBitmapFile(const char* path, BitmapInfo& info) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file) return nullptr;

    uint8_t header[kFileHeaderSize];
    if (std::fread(header, 1, sizeof header, file.get()) != sizeof header || ReadU16(header) != kBitmapFileType) {
        return Reject(path, "no bitmap file header");
    }
    const long fileSize = FileSize(file.get());
    const uint32_t pixelOffset = ReadU32(header + 10);
    if (pixelOffset < kFileHeaderSize + kMinInfoSize) return Reject(path, "information block under 40 bytes");
    if (fileSize < 0 || pixelOffset > static_cast<unsigned long>(fileSize)) {
        return Reject(path, "pixel data offset past the end of the file");
    }

    // The block is taken as everything between the file header and the pixels, 40 bytes for an
    // offset of 54. Reading all of it leaves the file at the first pixel, so no seek is needed.
    const size_t infoSize = pixelOffset - kFileHeaderSize;
    std::unique_ptr<uint8_t[]> infoBlock(new (std::nothrow) uint8_t[infoSize]);
    if (!infoBlock) return nullptr;
    DebugLog("*info malloc=[%p].\n", static_cast<void*>(infoBlock.get()));
    if (std::fread(infoBlock.get(), 1, infoSize, file.get()) != infoSize) return nullptr;

    info.width = static_cast<int32_t>(ReadU32(infoBlock.get() + 4));
    info.height = static_cast<int32_t>(ReadU32(infoBlock.get() + 8));
    info.bitsPerPixel = ReadU16(infoBlock.get() + 14);
    info.imageSize = ReadU32(infoBlock.get() + 20);
    const uint32_t compression = ReadU32(infoBlock.get() + 16);
    if (info.bitsPerPixel != 24 || compression != 0) return Reject(path, "not a 24-bit uncompressed bitmap");
    // These limits also keep the later arithmetic in range: -info.height cannot overflow, and
    // 32768 × 32768 × 3 is 3221225472, which still fits in 32 bits.
    if (info.width <= 0 || info.height == 0 || info.width > kMaxBitmapSide || info.height > kMaxBitmapSide ||
        info.height < -kMaxBitmapSide) {
        return Reject(path, "unusable dimensions");
    }

    const bool topDown = info.height < 0;
    const size_t rows = static_cast<size_t>(topDown ? -info.height : info.height);
    const size_t rowBytes = (static_cast<size_t>(info.bitsPerPixel) * info.width + 7) / 8;
    const size_t dataSize = info.imageSize != 0 ? info.imageSize : rowBytes * rows;
    // The pixels are taken as tightly packed rows of 3 bytes per pixel.
    if (dataSize < rowBytes * rows) return Reject(path, "image size smaller than its pixels");
    // The subtraction cannot wrap, since pixelOffset was checked against fileSize above.
    if (dataSize > static_cast<unsigned long>(fileSize) - pixelOffset) {
        return Reject(path, "pixel data runs past the end of the file");
    }

    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[dataSize]);
    if (!pixels) return nullptr;
    DebugLog("bits malloc=[%p].\n", static_cast<void*>(pixels.get()));
    if (std::fread(pixels.get(), 1, dataSize, file.get()) != dataSize) return nullptr;

    if (topDown) {
        FlipRows(pixels.get(), rowBytes, rows);
        info.height = static_cast<int32_t>(rows);
    }
    return pixels;
}
