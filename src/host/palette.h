#pragma once
// Colours of the logical palette that a palette-based pixel format needs:
// each index is split into its red, green and blue fields by the format's
// bit counts and shifts, and each field is spread evenly over 0 to 255.
#include <cstdint>
#include <vector>

struct PixelLayout {
    int colorBits;
    int redBits, redShift;
    int greenBits, greenShift;
    int blueBits, blueShift;
};

struct PaletteColor {
    uint8_t red, green, blue;
};

// 2^colorBits colours; empty for layouts too deep to have a palette.
std::vector<PaletteColor> PaletteColors(const PixelLayout& layout);
