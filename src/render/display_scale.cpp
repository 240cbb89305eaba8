/*
 * Turns a display's DPI, given as a number or as text, into a drawing scale, and applies that
 * scale to sizes and line widths.
 */
#include "render/display_scale.h"

#include <cmath>
#include <cstdlib>

#include "debug_log.h"

namespace {
constexpr int kLowestDpi = 48;
constexpr int kHighestDpi = 960;
}  // namespace

float DisplayScaleForDpi(int dpi) {
    if (dpi == 0) return 1.0f;
    if (dpi < kLowestDpi || dpi > kHighestDpi) {
        DebugLog("Display: %d DPI is out of range; drawing at 96.\n", dpi);
        return 1.0f;
    }
    return static_cast<float>(dpi) / kBaseDpi;
}

int DpiFromResourceText(const char* text) {
    if (text == nullptr) return 0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text) return 0;
    while (*end == ' ' || *end == '\t') ++end;
    // Rejects trailing text, NaN and values too large to round safely into an int.
    if (*end != '\0' || !(value > 0) || value > 100000) return 0;
    return static_cast<int>(std::lround(value));
}

int32_t ScaledPixels(int32_t size, float scale) {
    // Halves round away from zero: 13 at 1.5 is 19.5, giving 20.
    const long scaled = std::lround(static_cast<double>(size) * scale);
    return scaled < 1 ? 1 : static_cast<int32_t>(scaled);
}

float ScaledLineWidth(float scale) {
    // Scale 1.25 gives width 1, and 1.5 gives 2.
    const float width = std::round(scale);
    return width < 1 ? 1.0f : width;
}
