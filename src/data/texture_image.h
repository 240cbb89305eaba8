#pragma once
// One BMP file as the pixels of a texture: red, green, blue (and alpha), bottom row first.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct TextureImage {
    int32_t width = 0;
    int32_t height = 0;                // 1 for a one-dimensional map
    bool alpha = false;                // four bytes a pixel when set, else three
    std::unique_ptr<uint8_t[]> pixels;  // null when the file cannot be used
};

// The image of the bitmap at path, or one without pixels when the file cannot
// be used. With alpha, each pixel's alpha is its brightness, so dark parts turn
// transparent; when there is no memory for that, the image stays opaque.
TextureImage ReadTextureImage(const char* path, bool alpha);

// Blue, green, red pixels to red, green, blue, in place.
void SwapRedAndBlue(uint8_t* pixels, size_t pixelCount);
// Red, green, blue pixels to red, green, blue, alpha = (r + g + b) / 3.
void FillBrightnessAlpha(const uint8_t* rgb, uint8_t* rgba, size_t pixelCount);
// The next smaller level of an image of `components` bytes a texel: half as
// wide and high (never below 1), each texel the mean of the block it covers.
// half is empty when there was no memory for it.
void HalveImage(const uint8_t* pixels, int width, int height, int components, std::vector<uint8_t>& half,
                int& halfWidth, int& halfHeight);
