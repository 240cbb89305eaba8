#pragma once
// How much larger than at 96 dots per inch the overlay's text, star points and
// lines are drawn: the display's DPI / 96, as Windows reports it per monitor
// and X desktops publish it in the Xft.dpi resource.
#include <cstdint>

constexpr int kBaseDpi = 96;

// dpi / 96; 1 for a DPI of 0 (unknown) or outside 48..960, which no display has.
float DisplayScaleForDpi(int dpi);
// The DPI an Xft.dpi resource value gives ("192", "144.0", " 120 "); 0 when the
// text is missing or is not a number.
int DpiFromResourceText(const char* text);
// A size given at 96 DPI, in pixels at `scale`, rounded; at least 1.
int32_t ScaledPixels(int32_t size, float scale);
// The width of lines and of a sub-pixel body's point at `scale`: whole pixels,
// so they stay sharp.
float ScaledLineWidth(float scale);
