/*
 * Places each planet by blending a linear and a logarithmic distance, both added to the room the
 * bodies inside it need, then samples its orbit. Display radii come first because the planets'
 * spacing and the moons' layout read them.
 */
#include "orbit/orbit_layout.h"

#include <cmath>

#include "orbit/body_table.h"
#include "orbit/moons.h"
#include "orbit/orbit_points.h"
#include "settings/settings.h"

namespace {

// Pluto's true display distance (5900 / 159): the span the orbits share.
constexpr double kPlutoDistance = 37.10692;

}  // namespace

void LayOutOrbits(SolarSystem& solarSystem, const Settings& s) {
    UpdateDisplayRadii(solarSystem, s);
    Planet* bodies = solarSystem.bodies;

    // Space left once every planet keeps the radii of all bodies inside it clear.
    double clearance = 0;
    for (int k = 0; k < kPluto; ++k) clearance += bodies[k].displayRadius + bodies[k + 1].displayRadius;
    const double spare = kPlutoDistance - clearance;

    const double equalized = s.distortorbits / 100.0;
    // The 1.5 gives Mercury ln 1.5, about 0.41, instead of zero, so it too gets a share of the
    // spare room.
    const double mercuryScale = 1.5 / bodies[kMercury].distance;
    const double logSpan =
        std::log(bodies[kPluto].distance * 1.5 / bodies[kMercury].distance * 1.5);

    double inside = 0;
    for (int u = kMercury; u <= kPluto; ++u) {
        Planet& body = bodies[u];
        // With radii 3, 1 and 2 for Sun, Mercury and Venus, this reaches 4, then 7; at Pluto it
        // equals clearance.
        inside += bodies[u - 1].displayRadius + body.displayRadius;
        const double linear = body.distance / kPlutoDistance * spare + inside;
        const double logarithmic = std::log(body.distance * mercuryScale) / logSpan * spare + inside;
        const float radius = static_cast<float>((1 - equalized) * linear + equalized * logarithmic);
        // Both are set before sampling, which takes the aphelion from orbitRadius and the ellipse
        // from semiMajorAxis.
        body.orbitRadius = radius;
        body.semiMajorAxis = radius;
        ComputeOrbitPoints(body, kOrbitPointCount, &body, nullptr);
    }
    LayOutMoons(solarSystem, s);
}
