/*
 * Copies a screen rectangle into a vector of pixels through a memory bitmap, and reduces such
 * vectors to single numbers a test can compare. ClientRectOnScreen supplies the rectangle for a
 * window. A failed or empty capture gives an empty vector, which both measures report as 0.
 */
#include "support/screen_pixels_win32.h"

std::vector<uint32_t> CaptureScreen(const RECT& rect) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    std::vector<uint32_t> result;
    if (width <= 0 || height <= 0) return result;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so its first row is the top one.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
        // GDI may batch drawing; the flush finishes the copy before bits is read directly.
        GdiFlush();
        const uint32_t* pixels = static_cast<const uint32_t*>(bits);
        result.assign(pixels, pixels + static_cast<size_t>(width) * height);
        // The unused top byte must go, or a black pixel could count as lit.
        for (uint32_t& pixel : result) pixel &= 0xFFFFFF;
        // A bitmap cannot be deleted while it is selected into a context.
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return result;
}

double LitShare(const std::vector<uint32_t>& pixels) {
    if (pixels.empty()) return 0;
    size_t lit = 0;
    for (uint32_t pixel : pixels) lit += pixel != 0 ? 1 : 0;
    return static_cast<double>(lit) / static_cast<double>(pixels.size());
}

double MeanLevel(const std::vector<uint32_t>& pixels) {
    if (pixels.empty()) return 0;
    double sum = 0;
    // For example, 0x102030 adds 48 + 32 + 16 = 96, a mean level of 32.
    for (uint32_t pixel : pixels) sum += (pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF);
    return sum / (3.0 * static_cast<double>(pixels.size()));
}

RECT ClientRectOnScreen(HWND window) {
    RECT rect = {};
    GetClientRect(window, &rect);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    OffsetRect(&rect, origin.x, origin.y);
    return rect;
}
