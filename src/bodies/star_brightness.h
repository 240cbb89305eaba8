#pragma once
// How a star fainter than the sphere-drawn ones looks as a point.
//
// star.dat carries no magnitude, but its colours are built from one: the
// brightest channel is 255 x 10^(-0.06 (m + 1.44)), so m is recovered from
// it. That stored scale is gentle (a factor 1.15 per magnitude), good for the
// sizes of the sphere stars but flat for the faint ones: at full scale every
// point then looks alike. Points instead fall off by 10^(-0.15) = 0.71 per
// magnitude (between the eye's true 0.40 per magnitude and the stored 0.87)
// from where the sphere stars end (about magnitude 4.5), down to a floor that
// a single pixel still shows. Faint stars are thus dim, and the Milky Way
// shows through the density of its stars rather than as uniform snow.
#include <cstdint>

// The magnitude whose stored intensity the brightest of the three channels holds.
double StarMagnitude(const uint8_t color[3]);

// Point sizes, from small to large: 1, 1.5 and 2 pixels at a 768-pixel viewport side.
constexpr int kStarPointSizes = 3;
struct StarPointLook {
    uint8_t color[4];  // red, green, blue scaled to the point brightness; alpha 255
    uint8_t sizeClass;  // 0 to kStarPointSizes - 1
};
StarPointLook PointLookFor(const uint8_t color[3]);
// Diameter in pixels of a point of the size class for the smaller viewport side.
float StarPointDiameter(int sizeClass, int viewportSide);
