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
            image.alpha = true;
            image.pixels = std::move(rgba);
            return image;
        }
        // Better an opaque map than none.
        DebugLog("rgba malloc failed: '%s' loads without alpha.\n", path);
    }
    image.pixels = std::move(pixels);
    return image;
}
