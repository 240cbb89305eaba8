#include "orbit/orbit_points.h"

#include <cmath>
#include <new>

#include "orbit/kepler.h"
#include "orbit/units.h"

namespace {

void AllocateIfAbsent(std::unique_ptr<float[]>& points) {
    // Always the full size, so a later call with any valid count fits.
    if (!points) points.reset(new (std::nothrow) float[kOrbitArraySize]);
}

}  // namespace

void ComputeOrbitPoints(OrbitBlock& record, int count, Planet* body, const std::atomic<bool>* stop) {
    if (count < 1 || count > kOrbitPointCount) return;
    AllocateIfAbsent(record.pointsX);
    AllocateIfAbsent(record.pointsY);
    AllocateIfAbsent(record.pointsZ);
    if (!record.pointsX || !record.pointsY || !record.pointsZ) return;

    const double daysPerPeriod = YearsToDays(record.period);
    if (body) body->aphelion = body->orbitRadius / (1 - body->eccentricity);
    if (record.dailyMotion == 0) record.dailyMotion = static_cast<float>(kTwoPi / daysPerPeriod);

    // The ring spans exactly one turn of mean anomaly over the period the clock
    // wraps at, so its last point runs smoothly into its first. The elements'
    // own daily motion may give a period a year or more away from the display
    // period (Saturn 29.61 against 29.5 years), which would leave a jump of
    // degrees where the clock wraps; the display period wins, and the body
    // stands where the elements put it at the epoch and every period after.
    const double ringMotion = daysPerPeriod > 0 ? kTwoPi / daysPerPeriod : record.dailyMotion;
    for (int k = 0; k < count; ++k) {
        const double day = static_cast<double>(k) / count * daysPerPeriod;
        double x, y, z;
        OrbitPosition(record.inclination, record.ascendingNode, record.perihelionLongitude,
                      record.semiMajorAxis, ringMotion, record.eccentricity,
                      record.meanLongitude, day, x, y, z);
        // Ecliptic (X, Y, Z north) to scene (x, y up, z).
        record.pointsX[k] = static_cast<float>(x);
        record.pointsY[k] = static_cast<float>(z);
        record.pointsZ[k] = static_cast<float>(-y);
        if (stop != nullptr && stop->load(std::memory_order_acquire)) return;
    }
    record.pointsReady.store(1, std::memory_order_release);
}

void UpdateBodyPosition(Planet& body, double orbitClock) {
    body.posX = body.posY = body.posZ = 0;
    if (!body.pointsX || !(body.period > 0)) return;
    const double place = orbitClock / body.period * kOrbitPointCount;
    // Floor, not truncation, so times before the epoch interpolate forwards too;
    // the point index is reduced in double so no run time can overflow it.
    const double whole = std::floor(place);
    const double fraction = place - whole;
    int i = static_cast<int>(std::fmod(whole, kOrbitPointCount));
    if (i < 0) i += kOrbitPointCount;
    const int j = (i + 1) % kOrbitPointCount;
    const float* xs = body.pointsX.get();
    const float* ys = body.pointsY.get();
    const float* zs = body.pointsZ.get();
    body.posX = static_cast<float>(xs[i] + (static_cast<double>(xs[j]) - xs[i]) * fraction);
    body.posY = static_cast<float>(ys[i] + (static_cast<double>(ys[j]) - ys[i]) * fraction);
    body.posZ = static_cast<float>(zs[i] + (static_cast<double>(zs[j]) - zs[i]) * fraction);
    body.pointIndex = i;
    body.nextPointIndex = j;
}
