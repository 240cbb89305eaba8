#pragma once
// One BMP file as the pixels of a texture: red, green, blue (and alpha), or
// one grey value a texel; bottom row first.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct TextureImage {
    int32_t width = 0;
    int32_t height = 0;                // 1 for a one-dimensional map
    int components = 3;                // bytes a texel: 3 red, green, blue; 4 with alpha; 1 grey
    std::unique_ptr<uint8_t[]> pixels;  // null when the file cannot be used
};

// The image of the bitmap at path, or one without pixels when the file cannot
// be used. With alpha, each pixel's alpha is its brightness, so dark parts turn
// transparent; when there is no memory for that, the image stays opaque.
TextureImage ReadTextureImage(const char* path, bool alpha);
// The image of a grey bitmap as one byte a texel, its red channel (red, green
// and blue are the same in such a file).
TextureImage ReadGreyTextureImage(const char* path);

// Blue, green, red pixels to red, green, blue, in place.
void SwapRedAndBlue(uint8_t* pixels, size_t pixelCount);
// Red, green, blue pixels to red, green, blue, alpha = (r + g + b) / 3.
void FillBrightnessAlpha(const uint8_t* rgb, uint8_t* rgba, size_t pixelCount);
// The next smaller level of an image of `components` bytes a texel, in place:
// half as wide and high (never below 1), each texel the mean of the block it
// covers, packed at the start of `pixels`; width and height become the
// level's. Every texel is written after the texels it is made of were read,
// so no second buffer is needed.
void HalveImage(uint8_t* pixels, int& width, int& height, int components);
