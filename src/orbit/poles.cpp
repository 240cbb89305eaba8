#include "orbit/poles.h"

#include <cmath>

#include "orbit/body_table.h"
#include "orbit/units.h"

namespace {

// Obliquity of the ecliptic of J2000 to the J2000 equator.
constexpr double kObliquityJ2000 = 23.4392911;

// IAU/IAG Working Group report (2000, Table I; Pluto from the 2009 report, by
// the right-hand rule): right ascension and declination of the north pole,
// degrees, at J2000 and per Julian century, and the sense of the prime
// meridian's motion about that pole (-1 where the report's rotation rate is
// negative). Neptune's periodic term is added below.
struct PoleRow {
    double rightAscension, rightAscensionRate;
    double declination, declinationRate;
    int spinSense;
};

const PoleRow kPoles[kBodyCount] = {
    {286.13, 0, 63.87, 0, 1},                       // Sun
    {281.01, -0.033, 61.45, -0.005, 1},             // Mercury
    {272.76, 0, 67.16, 0, -1},                      // Venus
    {0.00, -0.641, 90.00, -0.557, 1},               // Earth
    {317.68143, -0.1061, 52.88650, -0.0609, 1},     // Mars
    {268.05, -0.009, 64.49, 0.003, 1},              // Jupiter
    {40.589, -0.036, 83.537, -0.004, 1},            // Saturn
    {257.311, 0, -15.175, 0, -1},                   // Uranus
    {299.36, 0, 43.46, 0, 1},                       // Neptune
    {132.993, 0, -6.163, 0, 1},                     // Pluto
};

}  // namespace

double CenturiesFromJ2000(double orbitClock) {
    // The orbit clock counts years of 365.25 days from JD 2450680.5; J2000 is JD 2451545.0.
    return (orbitClock * 365.25 - (2451545.0 - 2450680.5)) / 36525.0;
}

void ScenePole(int body, double t, double pole[3]) {
    if (body < 0 || body >= kBodyCount) {
        pole[0] = 0, pole[1] = 1, pole[2] = 0;
        return;
    }
    const PoleRow& row = kPoles[body];
    double alpha = row.rightAscension + row.rightAscensionRate * t;
    double delta = row.declination + row.declinationRate * t;
    if (body == kNeptune) {
        const double n = DegreesToRadians(357.85 + 52.316 * t);
        alpha += 0.70 * std::sin(n);
        delta -= 0.51 * std::cos(n);
    }
    const double a = DegreesToRadians(alpha), d = DegreesToRadians(delta);
    const double x = std::cos(d) * std::cos(a), y = std::cos(d) * std::sin(a), z = std::sin(d);
    const double e = DegreesToRadians(kObliquityJ2000);
    // Equatorial to ecliptic, then ecliptic (X, Y, Z) to scene (X, Z, -Y).
    const double eclipticY = y * std::cos(e) + z * std::sin(e);
    const double eclipticZ = -y * std::sin(e) + z * std::cos(e);
    pole[0] = x;
    pole[1] = eclipticZ;
    pole[2] = -eclipticY;
}

int SpinSenseAboutPole(int body) { return body < 0 || body >= kBodyCount ? 1 : kPoles[body].spinSense; }

void PoleFrame(int body, double t, double m[16]) {
    double p[3];
    ScenePole(body, t, p);
    // Rotation about y × p by the angle between y and p (Rodrigues' formula).
    double k[3] = {p[2], 0, -p[0]};
    const double s = std::hypot(k[0], k[2]);
    const double c = p[1];
    if (s < 1e-12) {
        k[0] = 1, k[2] = 0;  // p along ±y: any axis in the xz plane
    } else {
        k[0] /= s, k[2] /= s;
    }
    const double v = 1 - c;
    double r[3][3] = {
        {c + k[0] * k[0] * v, -k[2] * s + k[0] * k[1] * v, k[1] * s + k[0] * k[2] * v},
        {k[2] * s + k[1] * k[0] * v, c + k[1] * k[1] * v, -k[0] * s + k[1] * k[2] * v},
        {-k[1] * s + k[2] * k[0] * v, k[0] * s + k[2] * k[1] * v, c + k[2] * k[2] * v},
    };
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            m[col * 4 + row] = (row < 3 && col < 3) ? r[row][col] : (row == col ? 1.0 : 0.0);
        }
    }
}
