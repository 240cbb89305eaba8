#pragma once
// The real sky: where the planets and the Moon truly are at an instant, from
// the ERFA library (Mercury to Neptune and the Moon) and Pluto's fitted
// elements. Frame: the ecliptic and equinox of J2000.
#include <cstdint>

struct EclipticPlace {
    double longitude = 0;  // degrees, 0 to 360
    double latitude = 0;   // degrees
    double distance = 0;   // AU
};

// An instant of Terrestrial Time as a two-part Julian date.
struct TerrestrialTime {
    double jd1 = 0;
    double jd2 = 0;
};

// TT minus UT in seconds for a (fractional) year: leap seconds plus 32.184 s
// where the leap-second table holds (1960 on), a parabola in the year outside
// it, joined to the table's ends without a step.
double DeltaTSeconds(double year);

// The instant of a UTC Julian date.
TerrestrialTime TerrestrialTimeFromUtc(double utcJulianDate);

// Heliocentric place of a planet, body index 1 (Mercury) to 9 (Pluto); Earth's
// is the Earth-Moon barycentre's (within 0.002 degrees of Earth's centre).
// False for any other index.
bool HeliocentricPlace(int body, TerrestrialTime tt, EclipticPlace& place);

// The Moon's geocentric position (AU) and velocity (AU per day), ecliptic J2000.
void GeocentricMoonState(TerrestrialTime tt, double position[3], double velocity[3]);

// Longitude and latitude (degrees, longitude 0 to 360) and length of a vector.
EclipticPlace ToEclipticPlace(const double xyz[3]);
