/*
 * Turns a stored mode number into a size and depth; 10 or more gives 1280x1024x32 instead of
 * reading past the table.
 */
#include "settings/video_modes.h"

const VideoMode VideoModeTable[kVideoModeCount] = {
    {320, 240, 16},  {640, 480, 16},  {800, 600, 16},  {1024, 768, 16},  {1280, 1024, 16},
    {320, 240, 32},  {640, 480, 32},  {800, 600, 32},  {1024, 768, 32},  {1280, 1024, 32},
};

const VideoMode& VideoModeFor(uint32_t videomode) {
    return VideoModeTable[videomode < kVideoModeCount ? videomode : kVideoModeCount - 1];
}
