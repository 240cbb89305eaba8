#include "orbit/orbit_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <new>

#include "orbit/kepler.h"
#include "orbit/units.h"

namespace {

void AllocateIfAbsent(std::unique_ptr<float[]>& points) {
    // Always the full size, so a later call with any valid count fits.
    if (!points) points.reset(new (std::nothrow) float[kOrbitArraySize]);
}

// Sine and cosine of E + delta from those of E: a short series when delta is
// small (error below 1e-14 up to 0.1), otherwise the functions themselves.
inline void TurnBy(double delta, double turned, double& sinE, double& cosE) {
    if (std::fabs(delta) > 0.1) {
        sinE = std::sin(turned);
        cosE = std::cos(turned);
        return;
    }
    const double d2 = delta * delta;
    // delta - delta^3/3! + delta^5/5! - delta^7/7!, and 1 - delta^2/2! + ... + delta^8/8!
    const double sinD = delta * (1 - d2 * (1.0 / 6) * (1 - d2 * (1.0 / 20) * (1 - d2 * (1.0 / 42))));
    const double cosD = 1 - d2 * 0.5 * (1 - d2 * (1.0 / 12) * (1 - d2 * (1.0 / 30) * (1 - d2 * (1.0 / 56))));
    const double s = sinE * cosD + cosE * sinD;
    cosE = cosE * cosD - sinE * sinD;
    sinE = s;
}

// One ellipse sampled at small steps of mean anomaly. The orientation is
// worked out once per orbit (the unit vectors towards perihelion, P, and 90
// degrees further along the motion, Q); Kepler's equation is solved for the
// eccentric anomaly E starting from the previous sample's answer moved on by
// dE/dM = 1 / (1 - e cos E), and sin E and cos E are carried along by the
// angle-sum rule. A point then costs a few multiplications instead of a dozen
// transcendental calls: the same positions OrbitPosition gives, many times
// faster, which is what thousands of catalogue orbits at start-up need.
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

    // Moves to mean anomaly `mean` (any angle): solves for E.
    void MoveTo(double mean) {
        mean = NormalizeAngle(mean);
        const double low0 = mean - e_, high0 = mean + e_;
        double anomaly = mean;
        if (started_) {
            // The step in mean anomaly from the previous sample, across 0 if need be.
            double step = mean - previousMean_;
            if (step > kPi) step -= kTwoPi;
            if (step < -kPi) step += kTwoPi;
            const double delta = step / (1 - e_ * cosE_);
            anomaly = mean + previousOffset_ - step + delta;
            if (anomaly >= low0 && anomaly <= high0) {
                TurnBy(delta, anomaly, sinE_, cosE_);
            } else {
                anomaly = std::min(std::max(anomaly, low0), high0);
                sinE_ = std::sin(anomaly);
                cosE_ = std::cos(anomaly);
            }
        } else {
            sinE_ = std::sin(anomaly);
            cosE_ = std::cos(anomaly);
            started_ = true;
        }
        // Newton's method on E - e sin E = M, guarded by a bracket: a step
        // leaving it bisects instead (plain Newton can cycle at high
        // eccentricity).
        double low = low0, high = high0;
        for (int step = 0; step < kMaxSteps; ++step) {
            const double f = anomaly - e_ * sinE_ - mean;
            if (std::fabs(f) < kTolerance) break;
            if (f < 0) {
                low = anomaly;
            } else {
                high = anomaly;
            }
            const double next = anomaly - f / (1 - e_ * cosE_);
            if (next >= low && next <= high) {
                TurnBy(next - anomaly, next, sinE_, cosE_);
                anomaly = next;
            } else {
                anomaly = (low + high) / 2;
                sinE_ = std::sin(anomaly);
                cosE_ = std::cos(anomaly);
            }
        }
        previousMean_ = mean;
        previousOffset_ = anomaly - mean;
    }

    double CosE() const { return cosE_; }
    double SinE() const { return sinE_; }

    // Ecliptic position at the current anomaly.
    void Position(double out[3]) const {
        const double along = a_ * (cosE_ - e_), across = b_ * sinE_;
        for (int k = 0; k < 3; ++k) out[k] = along * p_[k] + across * q_[k];
    }

    // The ellipse's centre and axes (semi-axis long) in ecliptic coordinates.
    void Frame(double centre[3], double alongAxis[3], double acrossAxis[3]) const {
        for (int k = 0; k < 3; ++k) {
            centre[k] = -a_ * e_ * p_[k];
            alongAxis[k] = a_ * p_[k];
            acrossAxis[k] = b_ * q_[k];
        }
    }

private:
    static constexpr double kTolerance = 1e-8;
    static constexpr int kMaxSteps = 200;
    double e_, a_, b_;
    double p_[3], q_[3];
    bool started_ = false;
    // The previous sample: its mean anomaly, E - M, and sin E, cos E.
    double previousMean_ = 0, previousOffset_ = 0;
    double sinE_ = 0, cosE_ = 1;
};

bool IsEllipse(double eccentricity) { return eccentricity >= 0 && eccentricity < 1; }

// The common part of both ways of keeping a path: sets the body's aphelion
// and the record's daily motion, then walks the ring, calling
// onSample(k, day, ringMotion) with the sampler moved to sample k (elliptic
// orbits only) until done or stopped. Returns whether every sample was visited.
template <typename OnSample>
bool SampleRing(OrbitBlock& record, int count, Planet* body, const std::atomic<bool>* stop,
                EllipseSampler& ellipse, OnSample onSample) {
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
    for (int k = 0; k < count; ++k) {
        const double day = static_cast<double>(k) / count * daysPerPeriod;
        if (IsEllipse(record.eccentricity)) ellipse.MoveTo(ringMotion * day + firstMean);
        onSample(k, day, ringMotion);
        if (stop != nullptr && stop->load(std::memory_order_acquire)) return false;
    }
    return true;
}

// Ecliptic (X, Y, Z north) to scene (x, y up, z).
void ToScene(const double ecliptic[3], float scene[3]) {
    scene[0] = static_cast<float>(ecliptic[0]);
    scene[1] = static_cast<float>(ecliptic[2]);
    scene[2] = static_cast<float>(-ecliptic[1]);
}

int16_t PackDifference(double difference, double step) {
    if (!(step > 0)) return 0;
    const double steps = std::min<double>(kPackedPathUnit, std::max<double>(-kPackedPathUnit, difference / step));
    return static_cast<int16_t>(std::lround(steps));
}

std::array<RingTurn, kOrbitPointCount> BuildRingTurns() {
    std::array<RingTurn, kOrbitPointCount> turns{};
    for (int i = 0; i < kOrbitPointCount; ++i) {
        const double t = kTwoPi * i / kOrbitPointCount;
        turns[i] = {std::cos(t), std::sin(t)};
    }
    return turns;
}

}  // namespace

void ComputeOrbitPoints(OrbitBlock& record, int count, Planet* body, const std::atomic<bool>* stop) {
    if (count < 1 || count > kOrbitPointCount) return;
    AllocateIfAbsent(record.pointsX);
    AllocateIfAbsent(record.pointsY);
    AllocateIfAbsent(record.pointsZ);
    if (!record.pointsX || !record.pointsY || !record.pointsZ) return;

    EllipseSampler ellipse(record);
    const bool complete = SampleRing(record, count, body, stop, ellipse, [&](int k, double day, double ringMotion) {
        double p[3];
        if (IsEllipse(record.eccentricity)) {
            ellipse.Position(p);
        } else {
            // Not an ellipse: whatever the general formula makes of it.
            OrbitPosition(record.inclination, record.ascendingNode, record.perihelionLongitude,
                          record.semiMajorAxis, ringMotion, record.eccentricity,
                          record.meanLongitude, day, p[0], p[1], p[2]);
        }
        float scene[3];
        ToScene(p, scene);
        record.pointsX[k] = scene[0];
        record.pointsY[k] = scene[1];
        record.pointsZ[k] = scene[2];
    });
    if (complete) record.pointsReady.store(1, std::memory_order_release);
}

const RingTurn& RingTurnAt(int i) {
    static const std::array<RingTurn, kOrbitPointCount> turns = BuildRingTurns();
    return turns[i];
}

void ComputePackedPath(OrbitBlock& record, const std::atomic<bool>* stop) {
    // The stored differences assume the ring's mean anomaly steps by a whole
    // turn over its samples, which needs a finite period.
    if (!IsEllipse(record.eccentricity) || !(record.period > 0) || !std::isfinite(record.period)) return;
    if (!record.packedPath) record.packedPath.reset(new (std::nothrow) PackedPath());
    PackedPath* path = record.packedPath.get();
    if (path == nullptr) return;

    EllipseSampler ellipse(record);
    const double firstMean = record.meanLongitude - record.perihelionLongitude;
    const double c0 = std::cos(firstMean), s0 = std::sin(firstMean);
    double differences[kOrbitPointCount][2];
    double largest = 0;
    const bool complete = SampleRing(record, kOrbitPointCount, nullptr, stop, ellipse, [&](int k, double, double) {
        const RingTurn& turn = RingTurnAt(k);
        const double cosM = c0 * turn.cosine - s0 * turn.sine;
        const double sinM = s0 * turn.cosine + c0 * turn.sine;
        differences[k][0] = ellipse.CosE() - cosM;
        differences[k][1] = ellipse.SinE() - sinM;
        largest = std::max({largest, std::fabs(differences[k][0]), std::fabs(differences[k][1])});
    });
    if (!complete) return;

    double centre[3], along[3], across[3], turnedAlong[3], turnedAcross[3];
    ellipse.Frame(centre, along, across);
    for (int k = 0; k < 3; ++k) {
        turnedAlong[k] = c0 * along[k] + s0 * across[k];
        turnedAcross[k] = -s0 * along[k] + c0 * across[k];
    }
    ToScene(centre, path->centre);
    ToScene(along, path->alongAxis);
    ToScene(across, path->acrossAxis);
    ToScene(turnedAlong, path->turnedAlong);
    ToScene(turnedAcross, path->turnedAcross);
    path->differenceStep = static_cast<float>(largest / kPackedPathUnit);
    // Rounded against the stored step, so its own rounding is not doubled.
    for (int k = 0; k < kOrbitPointCount; ++k) {
        path->cosine[k] = PackDifference(differences[k][0], path->differenceStep);
        path->sine[k] = PackDifference(differences[k][1], path->differenceStep);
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
