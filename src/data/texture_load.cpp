/*
 * Turns a bitmap file into a texture object: the pixels are loaded, reordered to red, green, blue,
 * optionally widened with an alpha byte, and handed to OpenGL. A context must be current on the
 * calling thread. The loader's buffers live only until TextureLoad returns, which is enough
 * because glTexImage copies the data. The new texture is left bound to its target.
 */
#include "data/texture_load.h"

#include <memory>
#include <new>
#include <utility>

#include "data/bitmap_file.h"
#include "debug_log.h"

namespace {

void UploadImage(GLenum target, const BitmapInfo& info, GLint components, GLenum format, const uint8_t* pixels) {
    // Rows are tightly packed; the default 4-byte alignment would read past
    // the end of a block whose rows are not a multiple of 4 bytes.
    GLint alignment = 4;
    // The previous alignment is read here and put back after the upload, so other uploads are not
    // affected.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (target == GL_TEXTURE_1D) {
        glTexImage1D(target, 0, components, info.width, 0, format, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(target, 0, components, info.width, info.height, 0, format, GL_UNSIGNED_BYTE, pixels);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

}  // namespace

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

    // Counted from the dimensions and not from imageSize, because the block may hold extra bytes
    // after the last row.
    const size_t pixelCount = static_cast<size_t>(info.width) * static_cast<size_t>(info.height);
    SwapRedAndBlue(pixels.get(), pixelCount);
    const GLenum target = info.height == 1 ? GL_TEXTURE_1D : GL_TEXTURE_2D;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(target, name);
    // These settings go to the texture bound above, so the bind has to come first. Only level 0 is
    // uploaded, so a minFilter that needs mipmaps would leave the texture incomplete.
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(target, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
    // Unlike the parameters above, this belongs to the active texture unit and not to the texture
    // object.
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
        UploadImage(target, info, 4, GL_RGBA, rgba.get());
    } else {
        UploadImage(target, info, 3, GL_RGB, pixels.get());
    }
    return name;
}
