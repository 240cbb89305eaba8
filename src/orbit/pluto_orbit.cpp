/*
 * Evaluates six linear elements at the given century count, converts the four angles to radians
 * and leaves the Kepler step to OrbitPosition, which writes straight into the caller's array.
 */
#include "orbit/pluto_orbit.h"

#include <cmath>

#include "orbit/kepler.h"
#include "orbit/pluto_elements.h"
#include "orbit/units.h"

void PlutoPosition(double t, double xyz[3]) {
    double value[6];
    // The indices below follow the row order of kPlutoElements.
    for (int k = 0; k < 6; ++k) value[k] = kPlutoElements[k].atJ2000 + kPlutoElements[k].perCentury * t;
    const double a = value[0], e = value[1];
    const double inclination = DegreesToRadians(value[2]);
    const double meanLongitude = DegreesToRadians(value[3]);
    const double perihelion = DegreesToRadians(value[4]);
    const double node = DegreesToRadians(value[5]);
    // OrbitPosition at day 0 with these elements: no daily motion needed.
    OrbitPosition(inclination, node, perihelion, a, 0, e, meanLongitude, 0, xyz[0], xyz[1], xyz[2]);
}
