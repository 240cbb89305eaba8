#include "render/shadow_geometry.h"

#include <algorithm>
#include <cmath>

#include "orbit/ring_sizes.h"

namespace {

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The distance of `point` from the line through `through` along unit `axis`,
// and how far along the axis it lies.
double FromAxis(const double point[3], const double through[3], const double axis[3], double& along) {
    const double d[3] = {point[0] - through[0], point[1] - through[1], point[2] - through[2]};
    along = Dot(d, axis);
    const double p[3] = {d[0] - along * axis[0], d[1] - along * axis[1], d[2] - along * axis[2]};
    return std::sqrt(Dot(p, p));
}

// Cassini division and the A ring, in km (the B ring ends at the division).
constexpr double kCassiniInnerKm = 117580;
constexpr double kCassiniOuterKm = 122200;

}  // namespace

void SunInPoleFrame(const double position[3], const double frame[16], double sun[3]) {
    const double length = std::sqrt(Dot(position, position));
    const double toSun[3] = {-position[0] / length, -position[1] / length, -position[2] / length};
    for (int i = 0; i < 3; ++i) sun[i] = Dot(frame + 4 * i, toSun);
}

bool MoonShadowCentre(const double moon[3], double planetRadius, const double sun[3], double centre[3]) {
    const double origin[3] = {0, 0, 0};
    double along = 0;
    const double d = FromAxis(origin, moon, sun, along);
    // along < 0: the planet lies beyond the moon, seen from the Sun.
    if (!(along < 0) || !(d < planetRadius)) return false;
    // Back from the moon along -sun to the near side of the sphere.
    const double mAlong = Dot(moon, sun);
    const double t = mAlong - std::sqrt(planetRadius * planetRadius - d * d);
    for (int i = 0; i < 3; ++i) centre[i] = moon[i] - t * sun[i];
    return true;
}

double ShadowDepth(const double point[3], const double caster[3], double casterRadius, const double sun[3]) {
    double along = 0;
    const double d = FromAxis(point, caster, sun, along);
    if (!(along < 0)) return 0;
    return ShadowDepthAcross(d / casterRadius);
}

double ShadowDepthAcross(double distanceOverRadius) {
    // A soft edge a tenth of the caster's radius wide, centred on its radius.
    constexpr double kSoft = 0.1;
    return std::clamp((1 + kSoft / 2 - distanceOverRadius) / kSoft, 0.0, 1.0);
}

void ShadowAxisPlanes(const double caster[3], const double sun[3], double halfWidth, double sPlane[4],
                      double tPlane[4]) {
    // Two unit vectors across the axis: u level with the frame's y = 0 plane
    // unless the Sun is straight above it.
    double u[3] = {sun[2], 0, -sun[0]};
    double length = std::sqrt(Dot(u, u));
    if (!(length > 1e-9)) u[0] = 1, u[1] = 0, u[2] = 0, length = 1;
    for (double& c : u) c /= length;
    const double w[3] = {sun[1] * u[2] - sun[2] * u[1], sun[2] * u[0] - sun[0] * u[2], sun[0] * u[1] - sun[1] * u[0]};
    const double k = 0.5 / halfWidth;
    for (int i = 0; i < 3; ++i) sPlane[i] = k * u[i], tPlane[i] = k * w[i];
    sPlane[3] = 0.5 - k * Dot(u, caster);
    tPlane[3] = 0.5 - k * Dot(w, caster);
}

double MoonSunlight(const double moon[3], double moonRadius, double planetRadius, const double sun[3]) {
    const double origin[3] = {0, 0, 0};
    double along = 0;
    const double d = FromAxis(moon, origin, sun, along);
    if (!(along < 0)) return 1;
    // The moon's disc against the edge of the shadow, taken as straight.
    return std::clamp((d - (planetRadius - moonRadius)) / (2 * moonRadius), 0.0, 1.0);
}

double RingCrossingRadius(const double point[3], const double sun[3]) {
    if (!(std::fabs(sun[1]) > 1e-9)) return -1;
    const double t = -point[1] / sun[1];
    if (!(t > 0)) return -1;
    const double x = point[0] + t * sun[0], z = point[2] + t * sun[2];
    return std::sqrt(x * x + z * z);
}

bool RingCrossingPlanes(const double sun[3], double halfWidth, double sPlane[4], double tPlane[4]) {
    if (!(std::fabs(sun[1]) > 1e-9) || !(halfWidth > 0)) return false;
    const double k = 0.5 / halfWidth;
    sPlane[0] = k, sPlane[1] = -k * sun[0] / sun[1], sPlane[2] = 0, sPlane[3] = 0.5;
    tPlane[0] = 0, tPlane[1] = -k * sun[2] / sun[1], tPlane[2] = k, tPlane[3] = 0.5;
    return true;
}

double SaturnRingOpacity(double radiusOverSaturn) {
    const double km = radiusOverSaturn * kSaturnRadiusKm;
    if (km < kSaturnRingInnerKm || km > kSaturnRingOuterKm) return 0;
    if (km < kCassiniInnerKm) return 0.85;  // the B ring
    if (km < kCassiniOuterKm) return 0.12;  // the Cassini division
    return 0.6;                             // the A ring
}
