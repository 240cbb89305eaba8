#include "bodies/star_brightness.h"

#include <algorithm>
#include <cmath>

namespace {
// The catalogue's stored scale: intensity 10^(-0.06 (m - brightest)).
constexpr double kStoredBrightest = -1.44;
constexpr double kStoredSlope = 0.06;
// Points: from the faintest sphere stars down, a steeper fall to a floor.
constexpr double kPointStart = 4.5;
constexpr double kPointSlope = 0.12;
constexpr double kPointFloor = 0.07;
// Stars of the middle class are single pixels holding the light of the round
// 1.5-pixel points they were once drawn as: a disc of 1.77 square pixels.
constexpr double kMediumLight = 1.767;
// Upper magnitude limits of the two larger size classes.
constexpr double kLargeBelow = 6.0;
constexpr double kMediumBelow = 7.5;

double StoredIntensity(double magnitude) {
    return std::min(1.0, std::pow(10.0, -kStoredSlope * (magnitude - kStoredBrightest)));
}
}  // namespace

double StarMagnitude(const uint8_t color[3]) {
    const int brightest = std::max({color[0], color[1], color[2], uint8_t{1}});
    return kStoredBrightest - std::log10(brightest / 255.0) / kStoredSlope;
}

StarPointLook PointLookFor(const uint8_t color[3]) {
    const double m = StarMagnitude(color);
    double intensity = StoredIntensity(std::min(m, kPointStart));
    if (m > kPointStart) intensity *= std::pow(10.0, -kPointSlope * (m - kPointStart));
    intensity = std::max(intensity, kPointFloor);
    StarPointLook look{};
    look.sizeClass = m < kLargeBelow ? 2 : (m < kMediumBelow ? 1 : 0);
    if (look.sizeClass == 1) intensity *= kMediumLight;
    const int brightest = std::max({color[0], color[1], color[2], uint8_t{1}});
    const double gain = intensity * 255.0 / brightest;
    for (int i = 0; i < 3; ++i) {
        look.color[i] = static_cast<uint8_t>(std::min(255.0, std::round(color[i] * gain)));
    }
    look.color[3] = 255;
    return look;
}

float StarPointDiameter(int sizeClass, int viewportSide, float displayScale) {
    const float scale = displayScale > 1.0f ? displayScale : 1.0f;
    if (sizeClass < kStarPointSizes - 1) return std::round(scale);
    const float byViewport = viewportSide > 768 ? 2.0f * viewportSide / 768.0f : 2.0f;
    return byViewport > 2.0f * scale ? byViewport : 2.0f * scale;
}
