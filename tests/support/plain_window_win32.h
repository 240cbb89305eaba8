#pragma once
// A small hidden popup window with its own device context (CS_OWNDC), as the
// render window has, for tests that need a real DC.
#include <windows.h>

class PlainWindow {
public:
    PlainWindow(int width, int height);
    ~PlainWindow();
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;

    HWND window() const { return window_; }
    HDC dc() const { return dc_; }

private:
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
};
