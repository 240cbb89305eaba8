#pragma once
// OpenGL has no text: a label draws a string with the platform's fonts into an
// off-screen image and uploads it as a luminance-alpha texture, and a font bakes
// one such texture per character and draws strings as rows of textured squares.
#include <cstdint>
#include <memory>

#include "gl.h"
#include "render/font_description.h"
#include "render/text_raster.h"

class GLTextLabel {
public:
    GLTextLabel() = default;
    ~GLTextLabel();
    GLTextLabel(const GLTextLabel&) = delete;
    GLTextLabel& operator=(const GLTextLabel&) = delete;

    // A width x height surface drawing with font (the default font when null).
    // False when the surface cannot be made; the label then renders nothing.
    bool Create(int32_t width, int32_t height, const FontDescription* font);
    // Draws text and loads it into the texture bound to GL_TEXTURE_2D, bottom
    // row first, so t = 1 is the top of the text. Returns textWidth.
    int32_t RenderText(const char* text);

    int32_t width = 0, height = 0;
    int32_t textWidth = 0, textHeight = 0;  // extent of the string last rendered
    TextRaster* raster = nullptr;           // owned
    uint8_t* pixels = nullptr;              // the raster's image, 3 bytes per pixel
    std::unique_ptr<uint8_t[]> luminanceAlpha;  // width x height x 2, rows as in pixels
};

// Each luminance-alpha pair = the blue byte of its pixel: white text on black
// becomes luminance and alpha equal to the glyph's coverage.
void BlueToLuminanceAlpha(const uint8_t* pixels, int32_t width, int32_t height, uint8_t* luminanceAlpha);

class GLTextFont {
public:
    GLTextFont() = default;
    ~GLTextFont();
    GLTextFont(const GLTextFont&) = delete;
    GLTextFont& operator=(const GLTextFont&) = delete;

    // Bakes codes first to last (clamped to 0..255) into cellSize-square textures.
    void Build(const FontDescription* font, int32_t first, int32_t last, float cellSize, GLint filter);
    // Draws text with its top-left corner at (x, y) in a projection whose y grows
    // downward. Codes outside the baked range draw nothing and do not move the pen.
    void DrawString(float x, float y, float scale, const char* text) const;

    int32_t firstChar = 0, lastChar = 0;
    GLTextLabel label;
    float advance[256] = {};  // pen advance in pixels per code
    float cellSize = 0;
    GLuint glyphTextures[256] = {};
    uint8_t built = 0;
};
