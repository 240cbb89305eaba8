#include "host/png_writer_posix.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "debug_log.h"
#include "gl.h"

namespace {

// Where libpng's output goes, and the first failure on the way. libpng's own
// handlers would print their texts on stderr; these keep them for the
// caller's message.
struct PngOutput {
    std::FILE* file = nullptr;
    int failedErrno = 0;      // of a failed write, 0 when the encoder failed
    std::string encoderError;  // copied: libpng may format it on a stack it leaves
};

void OnPngError(png_structp png, png_const_charp message) {
    PngOutput* output = static_cast<PngOutput*>(png_get_error_ptr(png));
    if (output->failedErrno == 0 && output->encoderError.empty()) output->encoderError = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp message) { DebugLog("PNG: %s\n", message); }

void WriteBytes(png_structp png, png_bytep data, size_t length) {
    PngOutput* output = static_cast<PngOutput*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, output->file) != length) {
        output->failedErrno = errno != 0 ? errno : EIO;
        png_error(png, "write failed");
    }
}

void FlushBytes(png_structp png) {
    PngOutput* output = static_cast<PngOutput*>(png_get_io_ptr(png));
    if (std::fflush(output->file) != 0) {
        output->failedErrno = errno != 0 ? errno : EIO;
        png_error(png, "write failed");
    }
}

// Encodes the rows (bottom-up, as GL gives them) into output; false when
// libpng or a write failed.
bool EncodeRows(PngOutput& output, const std::vector<unsigned char>& pixels, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, &info);
        output.encoderError = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &output, WriteBytes, FlushBytes);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // GL rows run bottom-up, PNG rows top-down.
    for (int row = height - 1; row >= 0; --row) {
        png_write_row(png, const_cast<png_bytep>(&pixels[static_cast<size_t>(row) * width * 3]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WriteFramebufferPng(const std::string& path, int width, int height, std::string& failure) {
    if (width <= 0 || height <= 0) {
        failure = "the window has no size";
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

    PngOutput output;
    output.file = std::fopen(path.c_str(), "wb");
    if (output.file == nullptr) {
        failure = std::strerror(errno);
        return false;
    }
    bool ok = EncodeRows(output, pixels, width, height);
    errno = 0;
    const bool closed = std::fclose(output.file) == 0;
    if (ok && !closed) output.failedErrno = errno != 0 ? errno : EIO;
    ok = ok && closed;
    if (ok) return true;
    failure = output.failedErrno != 0 ? std::strerror(output.failedErrno)
                                      : "PNG encoding failed: " + output.encoderError;
    // A half-written picture is worse than none; a device (/dev/full) stays.
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(path.c_str());
    return false;
}
