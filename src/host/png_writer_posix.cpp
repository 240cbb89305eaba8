/*
 * Copies the framebuffer into memory, then encodes it with libpng, whose errors all lead to one
 * cleanup branch.
 */
#include "host/png_writer_posix.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "gl.h"

bool WriteFramebufferPng(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    // The default alignment of 4 would pad rows: at width 5, 15 bytes become 16 and overrun the
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror(path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error jumps back here with a nonzero value. The null test comes first, so
    // png_jmpbuf is not reached without a png.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        std::fprintf(stderr, "%s: PNG encoding failed\n", path.c_str());
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // GL rows run bottom-up, PNG rows top-down.
    for (int row = height - 1; row >= 0; --row) {
        png_write_row(png, &pixels[static_cast<size_t>(row) * width * 3]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a full disk may show only now.
    return std::fclose(file) == 0;
}
