#pragma once
// The parts of a GDI LOGFONT the text labels use. Every other LOGFONT member is 0.
#include <cstdint>

constexpr int kFaceNameSize = 32;  // LF_FACESIZE

struct FontDescription {
    int32_t height = 0;  // character cell height in pixels (ascent + descent), as a positive lfHeight
    int32_t weight = 0;  // 400 normal, 700 bold; 0 means normal
    uint8_t italic = 0;
    char faceName[kFaceNameSize] = "";
};
