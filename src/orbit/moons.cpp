#include "orbit/moons.h"

#include "orbit/body_table.h"
#include "orbit/orbit_points.h"
#include "orbit/ring_sizes.h"
#include "orbit/units.h"
#include "settings/settings.h"

namespace {

double KmToSceneUnits(double km) { return MillionKmToSceneUnits(KmToMillionKm(km)); }

// Distance from the planet's centre at which the moon just clears it; for
// Saturn, clear of the ring's outer edge. An eccentric orbit comes nearer by
// the factor 1 - e, so its clearance is widened to keep the nearest point clear.
double Clearance(int bodyIndex, const Planet& body, const Satellite& moon) {
    const double touching = bodyIndex == kSaturn
                                ? body.displayRadius * kSaturnRingOuterKm / kSaturnRadiusKm + moon.displayRadius
                                : moon.displayRadius + body.displayRadius;
    const double e = moon.eccentricity;
    return e > 0 && e < 1 ? touching / (1 - e) : touching;
}

}  // namespace

void LayOutMoons(SolarSystem& solarSystem, const Settings& s) {
    const double large = s.moonsizerelative / 100.0;  // 0 "Normal" to 1 "Large"
    const double normal = 1 - large;
    for (int b = 0; b < kBodyCount; ++b) {
        const Planet& body = solarSystem.bodies[b];
        if (!body.satellites || body.radius <= 0) continue;
        // How much larger the planet is drawn than it truly is.
        const double magnification = body.displayRadius / KmToSceneUnits(body.radius);
        for (int m = 0; m < body.satelliteCount; ++m) {
            Satellite& moon = body.satellites[m];
            moon.displayRadius = static_cast<float>(
                large * DisplayRadius(moon.radius, s.distortplanets, s.planetsize) +
                normal * body.displayRadius * moon.radius / body.radius);
            const double clearance = Clearance(b, body, moon);
            // Always from the true distance, never a previous layout's result.
            const double trueDistance = KmToSceneUnits(moon.distance);
            const float radius =
                static_cast<float>(large * (magnification * trueDistance + clearance) + normal * clearance);
            moon.orbitRadius = radius;
            moon.semiMajorAxis = radius;
            ComputeOrbitPoints(moon, kOrbitPointCount, &moon, nullptr);
        }
    }
}
