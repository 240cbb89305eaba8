#pragma once
// What the screen shows inside a rectangle, read back through GDI: the way a
// test sees another process's drawing.
#include <windows.h>

#include <cstdint>
#include <vector>

// 0x00RRGGBB per pixel, rows from the top.
std::vector<uint32_t> CaptureScreen(const RECT& rect);
// Share of the pixels that are not black.
double LitShare(const std::vector<uint32_t>& pixels);
// Mean of the red, green and blue levels over all pixels, 0 to 255.
double MeanLevel(const std::vector<uint32_t>& pixels);
// The client area of window in screen coordinates.
RECT ClientRectOnScreen(HWND window);
