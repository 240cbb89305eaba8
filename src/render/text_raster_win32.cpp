// Text drawn by GDI into a memory device context holding a 24-bit DIB section.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "render/text_raster.h"

// Owns the memory DC, the bitmap and the font. The pixels pointer looks into the DIB section's own
// memory, so it is valid only while the bitmap lives and must not be freed separately.
struct TextRaster {
    RECT drawRect{};
    HDC memoryDC = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    BITMAPINFOHEADER bitmapInfo{};
    HFONT font = nullptr;
    HGDIOBJ previousFont = nullptr;
    uint8_t* pixels = nullptr;
    int32_t width = 0, height = 0;
};

namespace {
LOGFONTA ToLogFont(const FontDescription& description) {
    LOGFONTA logFont{};
    logFont.lfHeight = description.height;
    logFont.lfWeight = description.weight;
    logFont.lfItalic = description.italic;
    // A face name longer than 31 characters is cut so that its terminating null still fits.
    std::snprintf(logFont.lfFaceName, LF_FACESIZE, "%s", description.faceName);
    return logFont;
}
}  // namespace

TextRaster* CreateTextRaster(int32_t width, int32_t height, const FontDescription* font,
                             uint8_t** pixels) {
    TextRaster* raster = new TextRaster;
    raster->width = width;
    raster->height = height;
    BITMAPINFOHEADER& info = raster->bitmapInfo;
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = width;
    info.biHeight = height;  // positive: bottom row first
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    raster->drawRect = RECT{0, 0, width, height};

    raster->memoryDC = CreateCompatibleDC(nullptr);
    if (raster->memoryDC == nullptr) {
        delete raster;
        return nullptr;
    }
    void* bits = nullptr;
    // A bare header can stand in for BITMAPINFO because a 24-bit BI_RGB bitmap has no colour table
    // after it.
    raster->bitmap = CreateDIBSection(raster->memoryDC, reinterpret_cast<const BITMAPINFO*>(&info),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    if (raster->bitmap == nullptr) {
        DeleteDC(raster->memoryDC);
        delete raster;
        return nullptr;
    }
    raster->pixels = static_cast<uint8_t*>(bits);
    raster->previousBitmap = SelectObject(raster->memoryDC, raster->bitmap);
    if (font != nullptr) {
        const LOGFONTA logFont = ToLogFont(*font);
        raster->font = CreateFontIndirectA(&logFont);
        raster->previousFont = SelectObject(raster->memoryDC, raster->font);
    }
    SetBkColor(raster->memoryDC, RGB(0, 0, 0));
    SetTextColor(raster->memoryDC, RGB(255, 255, 255));
    *pixels = raster->pixels;
    return raster;
}

void DrawTextRaster(TextRaster* raster, const char* text, int32_t* textWidth, int32_t* textHeight) {
    // Rows of a DIB are padded to four bytes: at width 5, 15 bytes of colour take up 16.
    std::memset(raster->pixels, 0, static_cast<size_t>(TextRasterStride(raster->width)) * raster->height);
    RECT rect = raster->drawRect;
    DrawTextA(raster->memoryDC, text, -1, &rect, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // GDI may batch its drawing, so it has to be flushed before the caller reads the pixels
    // directly.
    GdiFlush();
    SIZE extent{};
    // Measures the whole string, not the part drawn: where the ellipsis shortened the text, the
    // width returned can exceed the raster's.
    GetTextExtentPoint32A(raster->memoryDC, text, static_cast<int>(std::strlen(text)), &extent);
    *textWidth = extent.cx;
    *textHeight = extent.cy;
}

void DestroyTextRaster(TextRaster* raster) {
    if (raster->font != nullptr) {
        // A font must not be deleted while a DC has it selected, so the earlier one is put back
        // first.
        SelectObject(raster->memoryDC, raster->previousFont);
        DeleteObject(raster->font);
    }
    // Deleting the DC first releases the bitmap that is still selected into it.
    if (raster->memoryDC != nullptr) DeleteDC(raster->memoryDC);
    if (raster->bitmap != nullptr) DeleteObject(raster->bitmap);
    delete raster;
}
