#pragma once
// How a star fainter than the sphere-drawn ones looks as a point.
//
// star.dat carries no magnitude, but its colours are built from one: the
// brightest channel is 255 x 10^(-0.06 (m + 1.44)), so m is recovered from
// it. That stored scale is gentle (a factor 1.15 per magnitude), good for the
// sizes of the sphere stars but flat for the faint ones: at full scale every
// point then looks alike. Points instead fall off by 10^(-0.12) = 0.76 per
// magnitude (between the eye's true 0.40 per magnitude and the stored 0.87;
// the true ratio would leave the 100 000 stars of magnitude 7 to 10 black)
// from where the sphere stars end (about magnitude 4.5), down to a floor of
// 7% that a single pixel still shows (reached near magnitude 11). Stars
// brighter than magnitude 6 are round 2-pixel points and those brighter than
// 7.5 round 1.5-pixel points; the rest are single pixels. The Milky Way shows
// through the density of its stars: in this catalogue stars of magnitude 4
// to 8 lie 1.5 to 2.3 times as densely within 10 degrees of the galactic
// plane as beyond 30 degrees, while the incomplete fainter ones do not.
#include <cstdint>

// The magnitude whose stored intensity the brightest of the three channels holds.
double StarMagnitude(const uint8_t color[3]);

// Point sizes, from small to large: 1, 1.5 and 2 pixels at a viewport side of
// 768 pixels or less, larger in proportion beyond.
constexpr int kStarPointSizes = 3;
struct StarPointLook {
    uint8_t color[4];  // red, green, blue scaled to the point brightness; alpha 255
    uint8_t sizeClass;  // 0 to kStarPointSizes - 1
};
StarPointLook PointLookFor(const uint8_t color[3]);
// Diameter in pixels of a point of the size class for the smaller viewport side.
float StarPointDiameter(int sizeClass, int viewportSide);
