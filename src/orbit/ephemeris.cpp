#include "orbit/ephemeris.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "orbit/pluto_orbit.h"
#include "orbit/units.h"

namespace {

// The leap-second table's span used here; eraDat knows 1960 to its release.
constexpr int kFirstTableYear = 1960;
constexpr int kLastTableYear = 2030;

// Morrison and Stephenson's long-term parabola, seconds.
double ParabolaDeltaT(double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

double TableDeltaT(int year) {
    double taiMinusUtc = 0;
    eraDat(year, 1, 1, 0.0, &taiMinusUtc);  // a "dubious year" still gives the last known value
    return taiMinusUtc + 32.184;
}

// ICRS (the frame of eraPlan94 and eraMoon98) to the ecliptic of J2000.
void ToEclipticJ2000(const double in[3], double out[3]) {
    double rm[3][3];
    eraEcm06(ERFA_DJ00, 0.0, rm);
    double v[3] = {in[0], in[1], in[2]};
    eraRxp(rm, v, out);
}

}  // namespace

double DeltaTSeconds(double year) {
    if (year < kFirstTableYear) {
        return ParabolaDeltaT(year) - ParabolaDeltaT(kFirstTableYear) + TableDeltaT(kFirstTableYear);
    }
    if (year >= kLastTableYear + 1) {
        return ParabolaDeltaT(year) - ParabolaDeltaT(kLastTableYear + 1) + TableDeltaT(kLastTableYear);
    }
    return TableDeltaT(static_cast<int>(std::floor(year)));
}

TerrestrialTime TerrestrialTimeFromUtc(double utcJulianDate) {
    const double year = 2000.0 + (utcJulianDate - ERFA_DJ00) / ERFA_DJY;
    TerrestrialTime tt;
    tt.jd1 = std::floor(utcJulianDate) + 0.5;
    tt.jd2 = utcJulianDate - tt.jd1 + DeltaTSeconds(year) / ERFA_DAYSEC;
    return tt;
}

EclipticPlace ToEclipticPlace(const double xyz[3]) {
    EclipticPlace place;
    const double planar = std::hypot(xyz[0], xyz[1]);
    place.distance = std::sqrt(planar * planar + xyz[2] * xyz[2]);
    double longitude = std::atan2(xyz[1], xyz[0]) / kRadiansPerDegree;
    if (longitude < 0) longitude += 360.0;
    place.longitude = longitude;
    place.latitude = std::atan2(xyz[2], planar) / kRadiansPerDegree;
    return place;
}

bool HeliocentricPlace(int body, TerrestrialTime tt, EclipticPlace& place) {
    double ecliptic[3];
    if (body == 9) {
        PlutoPosition((tt.jd1 - ERFA_DJ00 + tt.jd2) / ERFA_DJC, ecliptic);
    } else if (body >= 1 && body <= 8) {
        // eraPlan94 numbers the planets as we do; 3 is the Earth-Moon barycentre.
        // Outside 1000-3000 it warns (status 1) but still answers.
        double pv[2][3];
        if (eraPlan94(tt.jd1, tt.jd2, body, pv) < 0) return false;
        ToEclipticJ2000(pv[0], ecliptic);
    } else {
        return false;
    }
    place = ToEclipticPlace(ecliptic);
    return true;
}

void GeocentricMoonState(TerrestrialTime tt, double position[3], double velocity[3]) {
    double pv[2][3];
    eraMoon98(tt.jd1, tt.jd2, pv);
    ToEclipticJ2000(pv[0], position);
    ToEclipticJ2000(pv[1], velocity);
}
