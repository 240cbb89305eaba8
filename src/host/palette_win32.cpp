/*
 * Creates a logical palette for a device context's pixel format and realises it again when Windows
 * sends palette messages. SetupPalette needs the pixel format to be set already; its result goes
 * to the two message handlers, which do nothing for a null palette.
 */
#include "host/palette_win32.h"

#include <cstddef>
#include <cstdlib>

#include "host/palette.h"

HPALETTE SetupPalette(HDC dc) {
    PIXELFORMATDESCRIPTOR format = {};
    const int index = GetPixelFormat(dc);
    if (index == 0 || DescribePixelFormat(dc, index, sizeof format, &format) == 0) return nullptr;
    if (!(format.dwFlags & PFD_NEED_PALETTE)) return nullptr;

    const std::vector<PaletteColor> colors = PaletteColors({format.cColorBits, format.cRedBits, format.cRedShift,
                                                            format.cGreenBits, format.cGreenShift,
                                                            format.cBlueBits, format.cBlueShift});
    if (colors.empty()) return nullptr;
    // LOGPALETTE already includes one entry, so 256 colours get room for 257.
    LOGPALETTE* logical = static_cast<LOGPALETTE*>(
        std::malloc(sizeof(LOGPALETTE) + colors.size() * sizeof(PALETTEENTRY)));
    if (logical == nullptr) return nullptr;
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(colors.size());
    // palPalEntry is declared with one element; the block holds them all.
    PALETTEENTRY* entries =
        reinterpret_cast<PALETTEENTRY*>(reinterpret_cast<BYTE*>(logical) + offsetof(LOGPALETTE, palPalEntry));
    for (size_t i = 0; i < colors.size(); ++i) entries[i] = {colors[i].red, colors[i].green, colors[i].blue, 0};

    // CreatePalette copies the table, so the block can be freed whether or not it succeeded.
    HPALETTE palette = CreatePalette(logical);
    std::free(logical);
    if (palette != nullptr) {
        SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    return palette;
}

void RestoreDisplayMode() { ChangeDisplaySettingsA(nullptr, 0); }

LRESULT WMQueryNewPalette(HWND window, HDC dc, HPALETTE palette) {
    if (palette == nullptr) return 0;
    SelectPalette(dc, palette, FALSE);
    const UINT changed = RealizePalette(dc);
    InvalidateRect(window, nullptr, FALSE);
    // A failed realisation is reported as 0, the same as no changed entries.
    return changed == GDI_ERROR ? 0 : static_cast<LRESULT>(changed);
}

void WMPaletteChanged(HWND window, HWND changedBy, HDC dc, HPALETTE palette) {
    // Realising a palette can itself send this message; answering our own could go round in a
    // loop.
    if (palette == nullptr || changedBy == window) return;
    SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
    // Matches the pixels already on screen to the new system palette without a repaint.
    UpdateColors(dc);
}
