#pragma once
// An OpenGL context drawing into an off-screen RGBA surface, for tests that draw
// and read the pixels back. Linux only: Mesa through EGL surfaceless, no X server.
#include <cstdint>
#include <vector>

class OffscreenGL {
public:
    OffscreenGL(int width, int height);
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    bool ok() const { return ok_; }
    // The framebuffer as RGBA rows, top row first.
    std::vector<uint8_t> ReadPixels() const;

    const int width, height;

private:
    bool ok_ = false;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};
