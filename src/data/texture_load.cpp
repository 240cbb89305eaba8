#include "data/texture_load.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "data/bitmap_file.h"
#include "debug_log.h"

namespace {

void UploadLevel(GLenum target, GLint level, int width, int height, GLint components, GLenum format,
                 const uint8_t* pixels) {
    if (target == GL_TEXTURE_1D) {
        glTexImage1D(target, level, components, width, 0, format, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(target, level, components, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    }
}

bool UsesMipLevels(GLenum minFilter) { return minFilter != GL_NEAREST && minFilter != GL_LINEAR; }

// The base image, then, for a filter that reads them, every smaller level
// down to one texel (a third more memory, so only then).
void UploadImage(GLenum target, const BitmapInfo& info, GLint components, GLenum format, const uint8_t* pixels,
                 bool mipLevels) {
    // Rows are tightly packed; the default 4-byte alignment would read past
    // the end of a block whose rows are not a multiple of 4 bytes.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int width = info.width, height = info.height;
    UploadLevel(target, 0, width, height, components, format, pixels);
    if (!mipLevels) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
        return;
    }
    std::vector<uint8_t> level, smaller;
    const uint8_t* source = pixels;
    for (GLint n = 1; width > 1 || height > 1; ++n) {
        int nextWidth = 0, nextHeight = 0;
        HalveImage(source, width, height, components, smaller, nextWidth, nextHeight);
        if (smaller.empty()) break;  // out of memory: the levels so far, and the map filters without the rest
        level.swap(smaller);
        source = level.data();
        width = nextWidth;
        height = nextHeight;
        UploadLevel(target, n, width, height, components, format, source);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

}  // namespace

void HalveImage(const uint8_t* pixels, int width, int height, int components, std::vector<uint8_t>& half,
                int& halfWidth, int& halfHeight) {
    halfWidth = width > 1 ? width / 2 : 1;
    halfHeight = height > 1 ? height / 2 : 1;
    half.clear();
    try {
        half.resize(static_cast<size_t>(halfWidth) * halfHeight * components);
    } catch (const std::bad_alloc&) {
        half.clear();
        return;
    }
    // Each texel the mean of the 2x2 (or 2x1) block it covers; an odd last
    // row or column is left out, as the next level has no room for it.
    const int stepX = width > 1 ? 2 : 1, stepY = height > 1 ? 2 : 1;
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            for (int c = 0; c < components; ++c) {
                int sum = 0;
                for (int dy = 0; dy < stepY; ++dy) {
                    for (int dx = 0; dx < stepX; ++dx) {
                        sum += pixels[(static_cast<size_t>(y * stepY + dy) * width + x * stepX + dx) * components + c];
                    }
                }
                const int count = stepX * stepY;
                half[(static_cast<size_t>(y) * halfWidth + x) * components + c] =
                    static_cast<uint8_t>((sum + count / 2) / count);
            }
        }
    }
}

// Running it twice restores the original order, so it must be applied exactly once per image.
void SwapRedAndBlue(uint8_t* pixels, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) std::swap(pixels[3 * i], pixels[3 * i + 2]);
}

// The buffers must be separate, with 4 bytes per pixel in rgba. The sum is computed as int and
// cannot overflow a byte: 200, 100 and 0 give an alpha of 100.
void FillBrightnessAlpha(const uint8_t* rgb, uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
        rgba[4 * i] = r;
        rgba[4 * i + 1] = g;
        rgba[4 * i + 2] = b;
        rgba[4 * i + 3] = static_cast<uint8_t>((r + g + b) / 3);
    }
}

GLuint TextureLoad(const char* path, bool alpha, GLenum minFilter, GLenum magFilter, GLenum wrap) {
    DebugLog("TextureLoad(): filename=[%s].\n", path);
    BitmapInfo info;
    const std::unique_ptr<uint8_t[]> pixels = LoadBitmapFile(path, info);
    if (!pixels) return 0;

    const size_t pixelCount = static_cast<size_t>(info.width) * static_cast<size_t>(info.height);
    SwapRedAndBlue(pixels.get(), pixelCount);
    const GLenum target = info.height == 1 ? GL_TEXTURE_1D : GL_TEXTURE_2D;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(target, name);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(target, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    std::unique_ptr<uint8_t[]> rgba;
    if (alpha) {
        rgba.reset(new (std::nothrow) uint8_t[pixelCount * 4]);
        if (rgba) {
            DebugLog("rgba malloc=[%p].\n", static_cast<void*>(rgba.get()));
            FillBrightnessAlpha(pixels.get(), rgba.get(), pixelCount);
        } else {
            // Better an opaque map than none.
            DebugLog("rgba malloc failed: '%s' loads without alpha.\n", path);
        }
    }
    if (rgba) {
        UploadImage(target, info, 4, GL_RGBA, rgba.get(), UsesMipLevels(minFilter));
    } else {
        UploadImage(target, info, 3, GL_RGB, pixels.get(), UsesMipLevels(minFilter));
    }
    return name;
}
