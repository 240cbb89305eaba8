/*
 * Places planets and Earth's Moon in their true directions while keeping the scene's own orbit
 * sizes. For each planet with a period, UpdatePlanetPositions passes the ephemeris direction to
 * PlaceOnRing, which finds where it crosses the sampled ring; if either step fails, the sampled
 * model places the body. PlaceTrueMoon instead rebuilds the Moon's whole ring around its current
 * direction.
 */
#include "orbit/real_sky.h"

#include <cmath>

#include "orbit/body_table.h"
#include "orbit/ephemeris.h"
#include "orbit/orbit_points.h"
#include "orbit/poles.h"
#include "orbit/units.h"

namespace {

constexpr double kElementEpochJulianDate = 2450680.5;

// Ecliptic (X, Y) of ring point k; scene z is -Y.
void RingPoint(const Planet& body, int k, double& x, double& y) {
    x = body.pointsX[k];
    y = -static_cast<double>(body.pointsZ[k]);
}

}  // namespace

double UtcJulianDate(double orbitClock) { return kElementEpochJulianDate + YearsToDays(orbitClock); }

// The clock counts years of 365.25 days from the epoch, so a reading of 1.0 is Julian date
// 2451045.75.
double OrbitClockAt(double utcJulianDate) { return DaysToYears(utcJulianDate - kElementEpochJulianDate); }

bool PlaceOnRing(Planet& body, double longitude, double latitude) {
    if (!body.pointsX || !body.pointsY || !body.pointsZ) return false;
    const double dx = std::cos(DegreesToRadians(longitude));
    const double dy = std::sin(DegreesToRadians(longitude));
    for (int k = 0; k < kOrbitPointCount; ++k) {
        const int next = (k + 1) % kOrbitPointCount;
        double ax, ay, bx, by;
        RingPoint(body, k, ax, ay);
        RingPoint(body, next, bx, by);
        // Which side of the ray each end lies on, and that the chord is on the ray's side of the Sun.
        const double sideA = dx * ay - dy * ax;
        const double sideB = dx * by - dy * bx;
        // Only a chord crossing the ray towards greater longitude matches, so the ring must be
        // sampled in that direction. Taking zero on one side only gives a point lying on the ray
        // to a single chord and keeps the divisor below from being zero.
        if (!(sideA <= 0 && sideB > 0) || dx * (ax + bx) + dy * (ay + by) <= 0) continue;
        // Share of the chord before the crossing: sides of -1 and 3 give -1 / -4 = 0.25.
        const double s = sideA / (sideA - sideB);
        const double reach = dx * (ax + s * (bx - ax)) + dy * (ay + s * (by - ay));
        body.posX = static_cast<float>(reach * dx);
        body.posZ = static_cast<float>(-reach * dy);
        // reach is measured in the ecliptic plane, hence the tangent: at latitude 45 the height
        // equals reach. The ring's own height is not used.
        body.posY = static_cast<float>(reach * std::tan(DegreesToRadians(latitude)));
        body.pointIndex = k;
        body.nextPointIndex = next;
        return true;
    }
    return false;
}

void UpdatePlanetPositions(SolarSystem& solarSystem, bool realTime, double orbitClock) {
    const TerrestrialTime tt = realTime ? TerrestrialTimeFromUtc(UtcJulianDate(orbitClock)) : TerrestrialTime{};
    for (int i = 0; i < kBodyCount; ++i) {
        Planet& body = solarSystem.bodies[i];
        // Bodies without a positive period keep the position they have.
        if (!(body.period > 0)) continue;
        EclipticPlace place;
        if (realTime && HeliocentricPlace(i, tt, place) && PlaceOnRing(body, place.longitude, place.latitude)) {
            continue;
        }
        UpdateBodyPosition(body, orbitClock);
    }
}

bool PlaceTrueMoon(int bodyIndex, Planet& moon, double orbitClock) {
    // Nothing has been written yet at this point, so after false the caller can still use the
    // sampled model.
    if (bodyIndex != kEarth || moon.name != "Moon" || !moon.pointsX || !moon.pointsY || !moon.pointsZ) {
        return false;
    }
    double position[3], velocity[3];
    GeocentricMoonState(TerrestrialTimeFromUtc(UtcJulianDate(orbitClock)), position, velocity);
    // Scene coordinates, then into Earth's tilted frame (the transpose of its pole frame).
    const double scenePosition[3] = {position[0], position[2], -position[1]};
    const double sceneVelocity[3] = {velocity[0], velocity[2], -velocity[1]};
    double frame[16];
    PoleFrame(kEarth, CenturiesFromJ2000(orbitClock), frame);
    double p[3], v[3];
    for (int row = 0; row < 3; ++row) {
        p[row] = v[row] = 0;
        for (int k = 0; k < 3; ++k) {
            // Indexing by row * 4 + k reads the stored columns as rows, which gives the transpose.
            p[row] += frame[row * 4 + k] * scenePosition[k];
            v[row] += frame[row * 4 + k] * sceneVelocity[k];
        }
    }
    // Unit vectors: u towards the Moon, w along its motion in the orbital plane.
    const double pLength = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    double u[3] = {p[0] / pLength, p[1] / pLength, p[2] / pLength};
    // Removing the part of the velocity along u leaves w at right angles to it: v = (3, 4, 0) with
    // u = (1, 0, 0) leaves (0, 4, 0).
    const double along = v[0] * u[0] + v[1] * u[1] + v[2] * u[2];
    double w[3] = {v[0] - along * u[0], v[1] - along * u[1], v[2] - along * u[2]};
    const double wLength = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    for (double& c : w) c /= wLength;
    const double radius = moon.orbitRadius;
    for (int k = 0; k < kOrbitPointCount; ++k) {
        const double angle = kTwoPi * k / kOrbitPointCount;
        const double c = std::cos(angle) * radius, s = std::sin(angle) * radius;
        // k = 0 gives radius * u, the Moon itself, and later points run ahead in its direction of
        // motion. The true distance has dropped out with pLength.
        moon.pointsX[k] = static_cast<float>(c * u[0] + s * w[0]);
        moon.pointsY[k] = static_cast<float>(c * u[1] + s * w[1]);
        moon.pointsZ[k] = static_cast<float>(c * u[2] + s * w[2]);
    }
    moon.posX = moon.pointsX[0];
    moon.posY = moon.pointsY[0];
    moon.posZ = moon.pointsZ[0];
    moon.pointIndex = 0;
    moon.nextPointIndex = 1;
    return true;
}
