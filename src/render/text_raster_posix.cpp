// Text drawn with FreeType into a 24-bit image laid out like a bottom-up DIB, so
// the labels read the same pixels as on Windows. Fonts are found by fontconfig;
// the Windows faces the overlay asks for map to their metric twins.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "debug_log.h"
#include "render/text_raster.h"

// One drawing surface: the image that labels read, and a FreeType library and face of its own that
// draw into it. A null face means no font could be opened; the raster still works, but text then
// has no extent and the image stays black.
struct TextRaster {
    int32_t width = 0, height = 0, stride = 0;
    // The caller holds a pointer into this storage, so it must keep its size for the raster's
    // whole life.
    std::vector<uint8_t> image;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int32_t ascent = 0, descent = 0;  // pixels above and below the baseline
};

namespace {

constexpr int32_t kDefaultCellHeight = 16;

// Codes 0x80 to 0x9F of the Windows ANSI code page; the rest of 0..255 is Latin-1.
const uint16_t kAnsiHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character code to look up for a byte of text: 0x85 takes entry 5 of the table, while 0xE9
// stays 0xE9.
FT_ULong CharCode(unsigned char code) {
    return code >= 0x80 && code <= 0x9F ? kAnsiHighControls[code - 0x80] : code;
}

// Names compare without regard to case, and one not listed goes to fontconfig as it is. The result
// may be faceName itself, so it lives no longer than that string.
const char* FamilyFor(const char* faceName) {
    if (strcasecmp(faceName, "Arial Narrow") == 0) return "Liberation Sans Narrow";
    if (strcasecmp(faceName, "Arial") == 0) return "Liberation Sans";
    if (faceName[0] == '\0') return "sans-serif";
    return faceName;
}

// The file fontconfig picks for family, weight and slant. Fontconfig always
// answers with its closest font, so an unknown family still gets a sans face.
bool MatchFontFile(const char* family, int32_t weight, bool italic, std::string& file, int& index) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return false;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    // A weight of 0 or less counts as 400. Fontconfig has its own weight scale, hence the
    // conversion.
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight > 0 ? weight : 400));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions have to come before the match: they apply the configured aliases and fill
    // in what the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return false;
    FcChar8* path = nullptr;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch;
    // The path belongs to match, so it is copied before match is destroyed.
    if (found) file = reinterpret_cast<const char*>(path);
    // Picks the face within a collection file; it stays 0 when the match names none.
    index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternDestroy(match);
    return found;
}

FT_Face OpenFace(FT_Library library, const FontDescription& font) {
    const bool italic = font.italic != 0;
    // The generic family is the second try, for when the first match gives no file or FreeType
    // cannot open it. Null comes back only after both fail.
    for (const char* family : {FamilyFor(font.faceName), "sans-serif"}) {
        std::string file;
        int index = 0;
        FT_Face face = nullptr;
        if (MatchFontFile(family, font.weight, italic, file, index) &&
            FT_New_Face(library, file.c_str(), index, &face) == 0) {
            return face;
        }
        DebugLog("No font file for [%s].\n", family);
    }
    return nullptr;
}

// A positive height is the whole cell (ascent + descent), a negative one the em
// size, as GDI reads lfHeight.
void SetCellHeight(FT_Face face, int32_t height) {
    if (height == 0) height = kDefaultCellHeight;
    FT_Size_RequestRec request{};
    request.type = height > 0 ? FT_SIZE_REQUEST_TYPE_REAL_DIM : FT_SIZE_REQUEST_TYPE_NOMINAL;
    // Sizes are in 64ths of a pixel, so a height of 16 or -16 asks for 1024; the sign only picks
    // the request type above.
    request.height = static_cast<FT_Long>(height > 0 ? height : -height) * 64;
    // If the face refuses the request, the plain pixel size is tried instead, with the em standing
    // in for the cell.
    if (FT_Request_Size(face, &request) != 0) FT_Set_Pixel_Sizes(face, 0, height > 0 ? height : -height);
}

// Pen advance in whole pixels, rounded from 64ths: 600 gives 9 and 610 gives 10. A glyph that
// cannot be loaded, or a null face, counts as 0 wide.
int32_t Advance(FT_Face face, unsigned char code) {
    if (face == nullptr || FT_Load_Char(face, CharCode(code), FT_LOAD_DEFAULT) != 0) return 0;
    return static_cast<int32_t>((face->glyph->advance.x + 32) >> 6);
}

// Adds up the rounded advances without kerning, just as the pen moves when drawing, so measured
// and drawn widths agree.
int32_t Extent(FT_Face face, const unsigned char* text, size_t length) {
    int32_t width = 0;
    for (size_t i = 0; i < length; ++i) width += Advance(face, text[i]);
    return width;
}

// Draws one glyph with its pen position at penX and the baseline at baseline
// pixels below the top; coverage combines with what is there by maximum.
int32_t DrawGlyph(TextRaster& raster, unsigned char code, int32_t penX, int32_t baseline) {
    FT_Face face = raster.face;
    if (FT_Load_Char(face, CharCode(code), FT_LOAD_RENDER) != 0) return 0;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int32_t left = penX + slot->bitmap_left;
    // bitmap_top counts upward from the baseline: with the baseline at 12 and bitmap_top 10, the
    // glyph starts in row 2.
    const int32_t top = baseline - slot->bitmap_top;
    for (int32_t row = 0; row < static_cast<int32_t>(bitmap.rows); ++row) {
        const int32_t y = top + row;
        if (y < 0 || y >= raster.height) continue;
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        // The image is stored bottom row first, so at height 16 the top row, y = 0, is stored row
        // 15.
        uint8_t* line = raster.image.data() + static_cast<size_t>(raster.height - 1 - y) * raster.stride;
        for (int32_t column = 0; column < static_cast<int32_t>(bitmap.width); ++column) {
            const int32_t x = left + column;
            if (x < 0 || x >= raster.width) continue;
            // A pixel mode other than the two below keeps coverage 0 and leaves the image as it
            // was.
            uint8_t coverage = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                // Stretches the glyph's grey levels to 0..255: with 16 levels, 15 becomes 255;
                // with 256 they stay as they are.
                coverage = static_cast<uint8_t>(source[column] * 255 / (bitmap.num_grays - 1));
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Eight pixels share a byte, leftmost in the highest bit: column 10 is bit 0x20 of
                // byte 1.
                coverage = (source[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
            }
            uint8_t* pixel = line + x * 3;
            const uint8_t value = std::max(pixel[0], coverage);
            pixel[0] = pixel[1] = pixel[2] = value;
        }
    }
    // The whole advance is returned even when the glyph was partly or fully clipped.
    return static_cast<int32_t>((slot->advance.x + 32) >> 6);
}

}  // namespace

TextRaster* CreateTextRaster(int32_t width, int32_t height, const FontDescription* font,
                             uint8_t** pixels) {
    if (width <= 0 || height <= 0) return nullptr;
    TextRaster* raster = new TextRaster;
    raster->width = width;
    raster->height = height;
    raster->stride = TextRasterStride(width);
    raster->image.assign(static_cast<size_t>(raster->stride) * height, 0);
    if (FT_Init_FreeType(&raster->library) != 0) {
        delete raster;
        return nullptr;
    }
    FontDescription description;
    if (font != nullptr) description = *font;
    raster->face = OpenFace(raster->library, description);
    // A missing font is not a failure: the raster is returned all the same and draws only black.
    if (raster->face != nullptr) {
        // The metrics read below are those of the size set here, so this has to come first.
        SetCellHeight(raster->face, description.height);
        const FT_Size_Metrics& metrics = raster->face->size->metrics;
        raster->ascent = static_cast<int32_t>((metrics.ascender + 32) >> 6);
        // The descender is negative below the baseline, hence the sign change: -230 gives (230 +
        // 32) >> 6 = 4 pixels.
        raster->descent = static_cast<int32_t>((-metrics.descender + 32) >> 6);
    }
    *pixels = raster->image.data();
    return raster;
}

void DrawTextRaster(TextRaster* raster, const char* text, int32_t* textWidth, int32_t* textHeight) {
    std::fill(raster->image.begin(), raster->image.end(), 0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const size_t length = std::strlen(text);
    *textWidth = Extent(raster->face, bytes, length);
    *textHeight = raster->face != nullptr ? raster->ascent + raster->descent : 0;
    if (raster->face == nullptr) return;

    // Too wide: as many leading characters as leave room for "...", then "...".
    size_t shown = length;
    bool ellipsis = false;
    if (*textWidth > raster->width) {
        ellipsis = true;
        // With width 32 and a 4-pixel dot, room is 20, so two 8-pixel characters fit and the
        // third, reaching 24, does not. When the dots alone are too wide, room is negative, no
        // character is shown and DrawGlyph clips the dots.
        const int32_t room = raster->width - 3 * Advance(raster->face, '.');
        int32_t used = 0;
        shown = 0;
        for (; shown < length; ++shown) {
            const int32_t advance = Advance(raster->face, bytes[shown]);
            if (used + advance > room) break;
            used += advance;
        }
    }
    int32_t penX = 0;
    for (size_t i = 0; i < shown; ++i) penX += DrawGlyph(*raster, bytes[i], penX, raster->ascent);
    if (ellipsis) {
        for (int i = 0; i < 3; ++i) penX += DrawGlyph(*raster, '.', penX, raster->ascent);
    }
}

void DestroyTextRaster(TextRaster* raster) {
    // The face goes before its library, since closing the library frees any faces still open and
    // would leave this pointer dangling.
    if (raster->face != nullptr) FT_Done_Face(raster->face);
    if (raster->library != nullptr) FT_Done_FreeType(raster->library);
    delete raster;
}
