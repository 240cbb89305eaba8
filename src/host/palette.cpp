#include "host/palette.h"

namespace {

// Largest colour depth a logical palette is built for (an 8-bit format has 256 entries).
constexpr int kMaxPaletteBits = 8;

uint8_t Level(int index, int bits, int shift) {
    // A field without bits, or one a descriptor cannot really hold, stays dark.
    if (bits <= 0 || bits > kMaxPaletteBits || shift < 0 || shift >= kMaxPaletteBits) return 0;
    const int mask = (1 << bits) - 1;
    return static_cast<uint8_t>(((index >> shift) & mask) * 255.0 / mask);
}

}  // namespace

std::vector<PaletteColor> PaletteColors(const PixelLayout& layout) {
    std::vector<PaletteColor> colors;
    if (layout.colorBits <= 0 || layout.colorBits > kMaxPaletteBits) return colors;
    const int count = 1 << layout.colorBits;
    colors.reserve(count);
    for (int i = 0; i < count; ++i) {
        colors.push_back({Level(i, layout.redBits, layout.redShift), Level(i, layout.greenBits, layout.greenShift),
                          Level(i, layout.blueBits, layout.blueShift)});
    }
    return colors;
}
