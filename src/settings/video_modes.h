#pragma once
// The built-in video modes: they size the application's window and fill the
// settings sheet's list. The display itself is never switched.
#include <cstdint>

struct VideoMode {
    int32_t width;
    int32_t height;
    int32_t bitsPerPixel;
};

constexpr int kVideoModeCount = 10;
extern const VideoMode VideoModeTable[kVideoModeCount];

// The entry for a stored videomode value; values past the table use the last entry.
const VideoMode& VideoModeFor(uint32_t videomode);
