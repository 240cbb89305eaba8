#pragma once
// The logical palette of palette-based pixel formats, the application's
// palette messages, and the return to the registry's display mode.
#include <windows.h>

// Builds, selects and realises a palette matching dc's pixel format; nullptr
// for formats that need none (every true-colour format).
HPALETTE SetupPalette(HDC dc);

// Puts the display back into the mode stored in the registry.
void RestoreDisplayMode();

// WM_QUERYNEWPALETTE: realises the palette in the foreground; the number of
// entries that changed.
LRESULT WMQueryNewPalette(HWND window, HDC dc, HPALETTE palette);
// WM_PALETTECHANGED: follows a system palette changed by another window.
void WMPaletteChanged(HWND window, HWND changedBy, HDC dc, HPALETTE palette);
