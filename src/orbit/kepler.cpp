#include "orbit/kepler.h"

#include <cmath>

#include "orbit/units.h"

double NormalizeAngle(double angle) {
    const double turns = angle / kTwoPi;
    double reduced = (turns - std::trunc(turns)) * kTwoPi;
    if (reduced < 0) reduced += kTwoPi;
    // A tiny negative input rounds up to exactly 2π.
    if (reduced >= kTwoPi) reduced = 0;
    return reduced;
}

double SolveKepler(double meanAnomaly, double eccentricity, int digits) {
    const double e = eccentricity;
    const double tolerance = std::pow(10.0, -digits);
    // Newton's method from E = M, guarded by a bracket: E − e sin E − M changes
    // sign between M − e and M + e. Plain Newton can cycle for ever at high
    // eccentricity (e = 0.99, M ≈ 0.4); a step leaving the bracket bisects it.
    double low = meanAnomaly - e;
    double high = meanAnomaly + e;
    double anomaly = meanAnomaly;
    // Bisection alone shrinks the bracket below any tolerance in fewer steps.
    constexpr int kMaxSteps = 200;
    double residual = 0.05;
    for (int step = 0; residual >= tolerance && step < kMaxSteps; ++step) {
        const double f = anomaly - e * std::sin(anomaly) - meanAnomaly;
        residual = std::fabs(f);
        if (f < 0) {
            low = anomaly;
        } else {
            high = anomaly;
        }
        const double next = anomaly - f / (1 - e * std::cos(anomaly));
        anomaly = (next >= low && next <= high) ? next : (low + high) / 2;
    }
    double trueAnomaly = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(anomaly / 2));
    if (trueAnomaly < 0) trueAnomaly += kTwoPi;
    return trueAnomaly;
}

void OrbitPosition(double inclination, double ascendingNode, double perihelionLongitude,
                   double semiMajorAxis, double dailyMotion, double eccentricity,
                   double meanLongitude, double day, double& x, double& y, double& z) {
    const double meanAnomaly = NormalizeAngle(dailyMotion * day + meanLongitude - perihelionLongitude);
    const double trueAnomaly = SolveKepler(meanAnomaly, eccentricity, 8);
    const double e = eccentricity;
    const double r = semiMajorAxis * (1 - e * e) / (1 + e * std::cos(trueAnomaly));
    const double u = trueAnomaly + perihelionLongitude - ascendingNode;
    const double cosNode = std::cos(ascendingNode), sinNode = std::sin(ascendingNode);
    const double cosU = std::cos(u), sinU = std::sin(u);
    const double cosI = std::cos(inclination);
    x = r * (cosNode * cosU - sinNode * sinU * cosI);
    y = r * (sinNode * cosU + cosNode * sinU * cosI);
    z = r * sinU * std::sin(inclination);
}
