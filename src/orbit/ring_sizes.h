#pragma once
// Saturn's ring radii over Saturn's radius, all in km, scaled to its drawn
// radius: the renderer draws the ring, and the moons orbit clear of its outer edge.
constexpr double kSaturnRadiusKm = 60268;
constexpr double kSaturnRingInnerKm = 92300;
constexpr double kSaturnRingOuterKm = 136200;
