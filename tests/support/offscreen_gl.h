#pragma once
// An off-screen OpenGL compatibility context for drawing tests (Linux: EGL
// surfaceless with a pbuffer, no X server needed; Windows: a window never
// shown, with the render window's pixel format, drawn in its back buffer).
#include <cstdint>
#include <string>
#include <vector>

class OffscreenGl {
public:
    // Creates a width × height RGBA context with a depth buffer and makes it
    // current. Check ok() and error() afterwards.
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    struct Pixel {
        uint8_t r, g, b;
    };
    // The colour buffer after glFinish; (x, y) with y up, as OpenGL counts.
    std::vector<Pixel> ReadPixels() const;
    Pixel At(const std::vector<Pixel>& pixels, int x, int y) const { return pixels[y * width_ + x]; }

private:
    void* display_ = nullptr;  // the EGL display; on Windows the hidden window
    void* surface_ = nullptr;  // the pbuffer; on Windows the window's device context
    void* context_ = nullptr;
    int width_, height_;
    bool ok_ = false;
    std::string error_;
};
