#pragma once
// One BMP file into one OpenGL texture object.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gl.h"

// A new texture object from the bitmap at path, or 0 when the file cannot be
// used. A bitmap one pixel high becomes a 1D texture. With alpha, each texel's
// alpha is its brightness, so dark parts turn transparent. With a
// minification filter that reads mip levels, every smaller level is uploaded
// too.
GLuint TextureLoad(const char* path, bool alpha, GLenum minFilter, GLenum magFilter, GLenum wrap);

// Blue, green, red pixels to red, green, blue, in place.
void SwapRedAndBlue(uint8_t* pixels, size_t pixelCount);
// Red, green, blue pixels to red, green, blue, alpha = (r + g + b) / 3.
void FillBrightnessAlpha(const uint8_t* rgb, uint8_t* rgba, size_t pixelCount);
// The next smaller level of an image of `components` bytes a texel: half as
// wide and high (never below 1), each texel the mean of the block it covers.
// half is empty when there was no memory for it.
void HalveImage(const uint8_t* pixels, int width, int height, int components, std::vector<uint8_t>& half,
                int& halfWidth, int& halfHeight);
