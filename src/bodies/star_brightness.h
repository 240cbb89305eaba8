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
// brighter than magnitude 6 are round 2-pixel points (larger in proportion
// on viewports taller than 768 pixels); the fainter ones are single sharp
// pixels, those brighter than 7.5 holding the light of a round 1.5-pixel
// point. Round points cost Mesa's software GL about ten times as much as
// plain ones (and it draws a round 1.5-pixel point as a 2-pixel disc, so that
// class looked as large as the brightest). The Milky Way's band is the glow
// of bodies/sky_glow.h.
#include <cstdint>

// The magnitude whose stored intensity the brightest of the three channels holds.
double StarMagnitude(const uint8_t color[3]);

// Size classes, from faint to bright: single pixels, single pixels with the
// light of 1.77 pixels, round points.
constexpr int kStarPointSizes = 3;
struct StarPointLook {
    uint8_t color[4];  // red, green, blue scaled to the point brightness; alpha 255
    uint8_t sizeClass;  // 0 to kStarPointSizes - 1
};
StarPointLook PointLookFor(const uint8_t color[3]);
// Diameter in pixels of a point of the size class for the smaller viewport
// side: 1 for the single pixels, 2 or more for the round points. On a display
// at displayScale × 96 DPI the single pixels become squares of the scale in
// whole pixels and the round points are at least 2 × displayScale wide.
float StarPointDiameter(int sizeClass, int viewportSide, float displayScale = 1.0f);
