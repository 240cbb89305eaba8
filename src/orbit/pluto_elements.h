#pragma once
// Pluto's mean elements with linear rates, J2000 ecliptic and equinox: the value at
// J2000 (TT) and the change per Julian century. Written by tools/build-sky-reference
// --pluto, a least-squares fit to PyEphem 4.1.4 (Debian python3-ephem) over 1800-2100;
// largest error of the fit there: 0.0160 deg in longitude, 0.0047 deg in latitude.
// Units: AU, none, degrees.

struct LinearElement {
    double atJ2000;
    double perCentury;
};

constexpr LinearElement kPlutoElements[6] = {
    {39.4848079871, -0.0002816727},  // semiMajorAxis
    {0.2488533690, 0.0000975607},  // eccentricity
    {17.1401163753, 0.0002760153},  // inclination
    {238.9250915939, 145.2012871174},  // meanLongitude
    {224.0576659257, -0.0468523584},  // perihelionLongitude
    {110.3060260274, -0.0089590800},  // ascendingNode
};
