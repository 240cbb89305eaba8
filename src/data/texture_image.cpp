#include "data/texture_image.h"

#include <new>
#include <utility>

#include "data/bitmap_file.h"
#include "debug_log.h"

void SwapRedAndBlue(uint8_t* pixels, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) std::swap(pixels[3 * i], pixels[3 * i + 2]);
}

void FillBrightnessAlpha(const uint8_t* rgb, uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
        rgba[4 * i] = r;
        rgba[4 * i + 1] = g;
        rgba[4 * i + 2] = b;
        rgba[4 * i + 3] = static_cast<uint8_t>((r + g + b) / 3);
    }
}

void HalveImage(uint8_t* pixels, int& width, int& height, int components) {
    const int halfWidth = width > 1 ? width / 2 : 1;
    const int halfHeight = height > 1 ? height / 2 : 1;
    // Each texel the mean of the 2x2 (or 2x1) block it covers; an odd last
    // row or column is left out, as the next level has no room for it. Texel
    // (x, y) of the half lands at or before the first texel of its block, and
    // later half texels read only later blocks.
    const int stepX = width > 1 ? 2 : 1, stepY = height > 1 ? 2 : 1;
    const int count = stepX * stepY;
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            for (int c = 0; c < components; ++c) {
                int sum = 0;
                for (int dy = 0; dy < stepY; ++dy) {
                    for (int dx = 0; dx < stepX; ++dx) {
                        sum += pixels[(static_cast<size_t>(y * stepY + dy) * width + x * stepX + dx) * components + c];
                    }
                }
                pixels[(static_cast<size_t>(y) * halfWidth + x) * components + c] =
                    static_cast<uint8_t>((sum + count / 2) / count);
            }
        }
    }
    width = halfWidth;
    height = halfHeight;
}

TextureImage ReadTextureImage(const char* path, bool alpha) {
    DebugLog("TextureLoad(): filename=[%s].\n", path);
    TextureImage image;
    BitmapInfo info;
    std::unique_ptr<uint8_t[]> pixels = LoadBitmapFile(path, info);
    if (!pixels) return image;

    const size_t pixelCount = static_cast<size_t>(info.width) * static_cast<size_t>(info.height);
    SwapRedAndBlue(pixels.get(), pixelCount);
    image.width = info.width;
    image.height = info.height;
    if (alpha) {
        std::unique_ptr<uint8_t[]> rgba(new (std::nothrow) uint8_t[pixelCount * 4]);
        if (rgba) {
            DebugLog("rgba malloc=[%p].\n", static_cast<void*>(rgba.get()));
            FillBrightnessAlpha(pixels.get(), rgba.get(), pixelCount);
            image.components = 4;
            image.pixels = std::move(rgba);
            return image;
        }
        // Better an opaque map than none.
        DebugLog("rgba malloc failed: '%s' loads without alpha.\n", path);
    }
    image.pixels = std::move(pixels);
    return image;
}

TextureImage ReadGreyTextureImage(const char* path) {
    TextureImage image = ReadTextureImage(path, false);
    if (!image.pixels) return image;
    // Red, green and blue are alike: the first of each pixel, packed at the
    // front (each lands at or before where it was read).
    const size_t pixelCount = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    for (size_t i = 0; i < pixelCount; ++i) image.pixels[i] = image.pixels[3 * i];
    image.components = 1;
    return image;
}
