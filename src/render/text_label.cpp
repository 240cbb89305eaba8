/*
 * Turns text into luminance-alpha textures and draws strings with them. A label draws into its
 * raster, copies one byte of each pixel into both halves of a two-byte pair and uploads the result
 * to whatever texture is bound. A font binds one texture per character code, has its single label
 * fill each in turn and keeps the text width as the pen advance. Build must run before DrawString,
 * with the rendering context current for both.
 */
#include "render/text_label.h"

#include "debug_log.h"

bool GLTextLabel::Create(int32_t newWidth, int32_t newHeight, const FontDescription* font) {
    DebugLog("GLTextLabel Initializing for [%s].\n", font != nullptr ? font->faceName : "");
    raster = CreateTextRaster(newWidth, newHeight, font, &pixels);
    // The buffer and the size are left untouched here; RenderText decides by raster alone.
    if (raster == nullptr) return false;
    const size_t size = static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight) * 2;
    luminanceAlpha.reset(new uint8_t[size]);
    DebugLog("pAlphaBytes new=[%p].\n", static_cast<void*>(luminanceAlpha.get()));
    width = newWidth;
    height = newHeight;
    return true;
}

int32_t GLTextLabel::RenderText(const char* text) {
    if (raster == nullptr) {
        // No surface: load a transparent texel so the glyph's square draws nothing
        // instead of an untextured block.
        static const uint8_t transparent[2] = {0, 0};
        textWidth = textHeight = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, 2, 1, 1, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, transparent);
        return textWidth;
    }
    DrawTextRaster(raster, text, &textWidth, &textHeight);
    BlueToLuminanceAlpha(pixels, width, height, luminanceAlpha.get());
    glTexImage2D(GL_TEXTURE_2D, 0, 2, width, height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 luminanceAlpha.get());
    return textWidth;
}

GLTextLabel::~GLTextLabel() {
    DebugLog("GLTestLabel Destructor starting.\n");
    luminanceAlpha.reset();
    if (raster != nullptr) DestroyTextRaster(raster);
    raster = nullptr;
    pixels = nullptr;
    DebugLog("GLTestLabel Destructor finished.\n");
}

void BlueToLuminanceAlpha(const uint8_t* pixels, int32_t width, int32_t height, uint8_t* luminanceAlpha) {
    // Source rows are padded and output rows are packed: at width 5 a row takes 16 bytes in pixels
    // and 10 in luminanceAlpha.
    const int32_t stride = TextRasterStride(width);
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* pixel = pixels + static_cast<size_t>(row) * stride;
        for (int32_t column = 0; column < width; ++column, pixel += 3) {
            *luminanceAlpha++ = pixel[0];
            *luminanceAlpha++ = pixel[0];
        }
    }
}

void GLTextFont::Build(const FontDescription* font, int32_t first, int32_t last, float newCellSize,
                       GLint filter) {
    // The clamping keeps each code inside the 256-entry arrays.
    firstChar = first < 0 ? 0 : first;
    lastChar = last > 255 ? 255 : last;
    cellSize = newCellSize;
    // One name per code from 0, so a code indexes its texture directly.
    if (lastChar >= 0) glGenTextures(lastChar + 1, glyphTextures);
    label.Create(static_cast<int32_t>(cellSize), static_cast<int32_t>(cellSize), font);
    for (int32_t code = firstChar; code <= lastChar; ++code) {
        const char text[2] = {static_cast<char>(code), '\0'};
        // The bind comes first because RenderText uploads to the bound texture and the parameters
        // below stick to it. Only level 0 is loaded, so filter has to be one that needs no
        // mipmaps.
        glBindTexture(GL_TEXTURE_2D, glyphTextures[code]);
        label.RenderText(text);
        advance[code] = static_cast<float>(label.textWidth);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    }
    built = 1;
}

void GLTextFont::DrawString(float x, float y, float scale, const char* text) const {
    const float side = cellSize * scale;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != '\0'; ++p) {
        const int32_t code = *p;
        if (code < firstChar || code > lastChar) continue;
        glBindTexture(GL_TEXTURE_2D, glyphTextures[code]);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 1);
        glVertex2f(x, y);
        glTexCoord2f(0, 0);
        glVertex2f(x, y + side);
        glTexCoord2f(1, 0);
        glVertex2f(x + side, y + side);
        glTexCoord2f(1, 1);
        glVertex2f(x + side, y);
        glEnd();
        // The pen moves by the text's width, not the square's side, so squares overlap: with
        // cellSize 32, advance 10 and scale 0.5, squares 16 wide are set 5 apart.
        x += advance[code] * scale;
    }
}

GLTextFont::~GLTextFont() {
    // Build makes names from code 0 up, even below firstChar, so the same count from the array's
    // start frees them all.
    if (built && lastChar >= 0) glDeleteTextures(lastChar + 1, glyphTextures);
}
