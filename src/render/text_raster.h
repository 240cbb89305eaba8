#pragma once
// The platform's text drawing surface behind GLTextLabel: GDI on Windows,
// FreeType and fontconfig on Linux. Both fill the same 24-bit image.
#include <cstdint>

#include "render/font_description.h"

// Opaque: the device context, bitmap and font of one label.
struct TextRaster;

// Bytes in one row of a 24-bit image: rows start on 4-byte boundaries.
constexpr int32_t TextRasterStride(int32_t width) { return (width * 3 + 3) & ~3; }

// Makes a width x height surface, 3 bytes (blue, green, red) per pixel, rows
// stored bottom row first, that draws white on black with the described font
// (the platform's default font when font is null). Returns null, having released
// whatever it made, when the surface cannot be made. pixels receives the image.
TextRaster* CreateTextRaster(int32_t width, int32_t height, const FontDescription* font,
                             uint8_t** pixels);

// Clears the image to black and draws text as one line from the top-left corner.
// Text wider than the surface ends in an ellipsis. textWidth and textHeight get
// the extent of the whole text, however much of it was drawn.
void DrawTextRaster(TextRaster* raster, const char* text, int32_t* textWidth, int32_t* textHeight);

void DestroyTextRaster(TextRaster* raster);
