#pragma once
// Elliptic orbits from osculating elements. Angles in radians.

// The angle reduced to [0, 2π).
double NormalizeAngle(double angle);

// True anomaly in [0, 2π) for mean anomaly M and eccentricity e (0 ≤ e < 1),
// with Kepler's equation solved to 10^-digits.
double SolveKepler(double meanAnomaly, double eccentricity, int digits);

// Ecliptic position (X, Y, Z north), in the unit of a, day d after the epoch.
void OrbitPosition(double inclination, double ascendingNode, double perihelionLongitude,
                   double semiMajorAxis, double dailyMotion, double eccentricity,
                   double meanLongitude, double day, double& x, double& y, double& z);
