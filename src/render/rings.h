#pragma once
// Planetary rings, drawn in each planet's tilted and spun equatorial plane.

// Saturn's ring radii over Saturn's radius, all in km; scaled to its drawn
// radius. Moons orbit clear of the outer edge.
constexpr double kSaturnRadiusKm = 60268;
constexpr double kSaturnRingInnerKm = 92300;
constexpr double kSaturnRingOuterKm = 136200;

// The faint rings of Jupiter, Uranus and Neptune as circles.
void DrawMinorRings();

// Saturn's ring: a disk in solid mode, its outer circle in wire-frame mode.
void DrawSaturnRing();
