#pragma once
// One BMP file into one OpenGL texture object.
#include <cstddef>
#include <cstdint>

#include "gl.h"

// A new texture object from the bitmap at path, or 0 when the file cannot be
// used. A bitmap one pixel high becomes a 1D texture. With alpha, each texel's
// alpha is its brightness, so dark parts turn transparent.
GLuint TextureLoad(const char* path, bool alpha, GLenum minFilter, GLenum magFilter, GLenum wrap);

// Blue, green, red pixels to red, green, blue, in place.
void SwapRedAndBlue(uint8_t* pixels, size_t pixelCount);
// Red, green, blue pixels to red, green, blue, alpha = (r + g + b) / 3.
void FillBrightnessAlpha(const uint8_t* rgb, uint8_t* rgba, size_t pixelCount);
