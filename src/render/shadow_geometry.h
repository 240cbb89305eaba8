#pragma once
// Where shadows fall, lit from the Sun's true direction: a moon's on its
// planet, the planet's on its moons and on Saturn's ring, the ring's on
// Saturn. Everything is in the planet's pole frame (planet at the origin, its
// equator and ring in the xz plane); `sun` is the unit direction towards the
// Sun, and the Sun's rays are taken as parallel.

// The Sun's direction in the pole frame of a body at `position` (scene
// coordinates; the Sun sits at the origin), given the frame's column-major
// rotation as PoleFrame gives it.
void SunInPoleFrame(const double position[3], const double frame[16], double sun[3]);

// The centre of a moon's shadow on its planet: where the line from the Sun
// through the moon's centre meets the planet's sunlit surface. False when the
// moon is on the far side or its shadow misses the planet.
bool MoonShadowCentre(const double moon[3], double planetRadius, const double sun[3], double centre[3]);

// How deep the shadow of a sphere of `casterRadius` at `caster` is at
// `point`: 1 inside the umbra, 0 outside, a soft edge of a tenth of the
// caster's radius between; 0 for a point on the sunward side of the caster.
double ShadowDepth(const double point[3], const double caster[3], double casterRadius, const double sun[3]);

// ShadowDepth's profile across the shadow, at `distanceOverRadius` caster
// radii from its axis.
double ShadowDepthAcross(double distanceOverRadius);

// The shadow of a sphere at `caster` seen down the Sun's rays: two planes
// giving any point the texture coordinates s, t (each plane dotted with
// x, y, z, 1) of a square map across the shadow's axis, centred on it and
// reaching `halfWidth` either side. A point's distance from the axis is
// 2 halfWidth times its coordinates' distance from (0.5, 0.5).
void ShadowAxisPlanes(const double caster[3], const double sun[3], double halfWidth, double sPlane[4],
                      double tPlane[4]);

// The share of a moon's disc in sunlight while its planet may eclipse it
// (1 in full sunlight, 0 wholly in the planet's shadow).
double MoonSunlight(const double moon[3], double moonRadius, double planetRadius, const double sun[3]);

// The distance from the planet's centre at which the ray from a surface point
// towards the Sun crosses the ring plane, or -1 when it does not (the point
// faces away from the Sun, or the ray runs away from the plane).
double RingCrossingRadius(const double point[3], const double sun[3]);

// Where the ray from a point towards the Sun crosses the ring plane is
// linear in the point: x - y sx / sy and z - y sz / sy. The two planes give
// that crossing as texture coordinates s, t (each plane dotted with
// x, y, z, 1) of a square map of the ring plane from -`halfWidth` to
// +`halfWidth` on both axes, centred on the planet. False for a Sun in the
// ring plane, whose rays never cross it.
bool RingCrossingPlanes(const double sun[3], double halfWidth, double sPlane[4], double tPlane[4]);

// The ring's opacity at a radius given over Saturn's radius: the B ring
// densest, the Cassini division almost clear, the A ring between.
double SaturnRingOpacity(double radiusOverSaturn);
