/*
 * Reads the current context's pixels back as packed RGB bytes, bottom row first.
 */
#include "support/offscreen_gl.h"

#include "gl.h"

std::vector<OffscreenGl::Pixel> OffscreenGl::ReadPixels() const {
    glFinish();
    std::vector<Pixel> pixels(static_cast<size_t>(width_) * height_);
    // With the default alignment of 4, a 5-pixel row would take 16 bytes instead of 15.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
