#include "orbit/orbit_points.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "orbit/kepler.h"
#include "orbit/units.h"

namespace {

void AllocateIfAbsent(std::unique_ptr<float[]>& points) {
    // Always the full size, so a later call with any valid count fits.
    if (!points) points.reset(new (std::nothrow) float[kOrbitArraySize]);
}

// One ellipse sampled at even steps of mean anomaly. The orientation is
// worked out once per orbit (the unit vectors towards perihelion, P, and 90
// degrees further along the motion, Q), and Kepler's equation is solved for
// the eccentric anomaly starting from the previous sample's answer, so a point
// costs about two sine-cosine pairs instead of a dozen transcendental calls:
// the same positions OrbitPosition gives, several times faster, which is what
// thousands of catalogue orbits at start-up need.
class EllipseSampler {
public:
    explicit EllipseSampler(const OrbitBlock& record)
        : e_(record.eccentricity), a_(record.semiMajorAxis), b_(a_ * std::sqrt(1 - e_ * e_)) {
        const double node = record.ascendingNode;
        const double perihelion = record.perihelionLongitude - node;  // argument of perihelion
        const double cosNode = std::cos(node), sinNode = std::sin(node);
        const double cosPeri = std::cos(perihelion), sinPeri = std::sin(perihelion);
        const double cosI = std::cos(record.inclination), sinI = std::sin(record.inclination);
        p_[0] = cosNode * cosPeri - sinNode * sinPeri * cosI;
        p_[1] = sinNode * cosPeri + cosNode * sinPeri * cosI;
        p_[2] = sinPeri * sinI;
        q_[0] = -cosNode * sinPeri - sinNode * cosPeri * cosI;
        q_[1] = -sinNode * sinPeri + cosNode * cosPeri * cosI;
        q_[2] = cosPeri * sinI;
    }

    // Ecliptic position at mean anomaly `mean` (any angle).
    void At(double mean, double out[3]) {
        mean = NormalizeAngle(mean);
        // E - M = e sin E changes smoothly along the orbit: the previous
        // sample's offset is a close first guess.
        double anomaly = std::min(std::max(mean + previousOffset_, mean - e_), mean + e_);
        double low = mean - e_, high = mean + e_;
        double sinE = std::sin(anomaly), cosE = std::cos(anomaly);
        for (int step = 0; step < kMaxSteps; ++step) {
            const double f = anomaly - e_ * sinE - mean;
            if (std::fabs(f) < kTolerance) break;
            if (f < 0) {
                low = anomaly;
            } else {
                high = anomaly;
            }
            // Newton's step, bisecting instead when it would leave the bracket
            // (plain Newton can cycle at high eccentricity).
            const double next = anomaly - f / (1 - e_ * cosE);
            anomaly = (next >= low && next <= high) ? next : (low + high) / 2;
            sinE = std::sin(anomaly);
            cosE = std::cos(anomaly);
        }
        previousOffset_ = anomaly - mean;
        const double along = a_ * (cosE - e_), across = b_ * sinE;
        for (int k = 0; k < 3; ++k) out[k] = along * p_[k] + across * q_[k];
    }

private:
    static constexpr double kTolerance = 1e-8;
    static constexpr int kMaxSteps = 200;
    double e_, a_, b_;
    double p_[3], q_[3];
    double previousOffset_ = 0;  // E - M of the previous sample
};

bool IsEllipse(double eccentricity) { return eccentricity >= 0 && eccentricity < 1; }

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
    const double firstMean = record.meanLongitude - record.perihelionLongitude;
    EllipseSampler ellipse(record);
    for (int k = 0; k < count; ++k) {
        const double day = static_cast<double>(k) / count * daysPerPeriod;
        double p[3];
        if (IsEllipse(record.eccentricity)) {
            ellipse.At(ringMotion * day + firstMean, p);
        } else {
            // Not an ellipse: whatever the general formula makes of it.
            OrbitPosition(record.inclination, record.ascendingNode, record.perihelionLongitude,
                          record.semiMajorAxis, ringMotion, record.eccentricity,
                          record.meanLongitude, day, p[0], p[1], p[2]);
        }
        // Ecliptic (X, Y, Z north) to scene (x, y up, z).
        record.pointsX[k] = static_cast<float>(p[0]);
        record.pointsY[k] = static_cast<float>(p[2]);
        record.pointsZ[k] = static_cast<float>(-p[1]);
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
