/*
 * Turns a UTC date into a text table of where the bodies are drawn. ParseUtcDateTime or
 * UtcJulianDateNow supplies the Julian date; PositionsReport converts it to the orbit clock, moves
 * the planets in the shared solarSystem table, then reads their scene positions back as ecliptic
 * angles beside the ephemeris values. The Moon is placed separately, since its position is
 * relative to Earth and lies in Earth's tilted frame. Producing a report therefore changes the
 * drawn state of the bodies.
 */
#include "orbit/positions_report.h"

#include <chrono>
#include <cstdarg>
#include <cmath>
#include <cstdio>

#include "orbit/body_table.h"
#include "orbit/ephemeris.h"
#include "orbit/orbit_points.h"
#include "orbit/poles.h"
#include "orbit/real_sky.h"
#include "orbit/units.h"

namespace {

constexpr double kKmPerAu = 149597870.7;
constexpr double kUnixEpochJulianDate = 2440587.5;

// Days from 1970-01-01 of a Gregorian date (proleptic), any year.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, so a leap day is the last day of
    // its year.
    y -= m <= 2;
    // Rounds towards minus infinity: year -1 gives (-1 - 399) / 400 = -1, which keeps yoe within 0
    // to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

int DaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Ecliptic longitude and latitude (degrees) of a scene-coordinate vector.
EclipticPlace SceneToEcliptic(double x, double y, double z) {
    // Undoes the scene mapping (X, Z, -Y), so ecliptic Y is -z and ecliptic Z is the scene's y.
    const double ecliptic[3] = {x, -z, y};
    return ToEclipticPlace(ecliptic);
}

void AppendLine(std::string& out, const char* format, ...) {
    // A longer line is cut to 199 characters, which would also lose its newline.
    char line[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
}

// The Moon's drawn place relative to Earth, turned out of Earth's tilted frame.
bool DrawnMoonDirection(double orbitClock, bool realTime, EclipticPlace& place) {
    Planet& earth = solarSystem.bodies[kEarth];
    for (int m = 0; m < earth.satelliteCount; ++m) {
        Planet& moon = earth.satellites[m];
        if (moon.name != "Moon" || !moon.pointsX) continue;
        // Real time tries the true direction first; simulated time, or a refusal by PlaceTrueMoon,
        // uses the sampled ring.
        if (!realTime || !PlaceTrueMoon(kEarth, moon, orbitClock)) UpdateBodyPosition(moon, orbitClock);
        double frame[16];
        PoleFrame(kEarth, CenturiesFromJ2000(orbitClock), frame);
        const double local[3] = {moon.posX, moon.posY, moon.posZ};
        double scene[3];
        for (int row = 0; row < 3; ++row) {
            // The matrix is column-major, so stepping by 4 walks along a row. This applies the
            // frame itself, the inverse of the transpose used in PlaceTrueMoon.
            scene[row] = frame[row] * local[0] + frame[4 + row] * local[1] + frame[8 + row] * local[2];
        }
        place = SceneToEcliptic(scene[0], scene[1], scene[2]);
        return true;
    }
    return false;
}

}  // namespace

bool ParseUtcDateTime(const std::string& text, double& utcJulianDate) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char separator = 'T';
    int used = 0;
    const char* s = text.c_str();
    // %n stores the characters consumed and does not count towards the result, so three fields is
    // a full date.
    if (std::sscanf(s, "%5d-%2d-%2d%n", &year, &month, &day, &used) != 3) return false;
    if (s[used] != '\0') {
        int more = 0;
        // The first %n marks the end of the minutes and the second overwrites it only if seconds
        // were read. "T12:30:" leaves more at 6, on the last colon, so the end-of-text test
        // rejects it.
        const int fields = std::sscanf(s + used, "%c%2d:%2d%n:%2d%n", &separator, &hour, &minute, &more, &second, &more);
        if (fields < 3 || (separator != 'T' && separator != ' ') || s[used + more] != '\0') return false;
    }
    // The month is checked before DaysInMonth uses it as an array index.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59 || hour < 0 || minute < 0 || second < 0) {
        return false;
    }
    const double days = static_cast<double>(DaysFromCivil(year, month, day));
    utcJulianDate = kUnixEpochJulianDate + days + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    return true;
}

double UtcJulianDateNow() {
    using namespace std::chrono;
    const double seconds = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000.0;
    return kUnixEpochJulianDate + seconds / 86400.0;
}

std::string PositionsReport(double utcJulianDate, bool realTime) {
    const double orbitClock = OrbitClockAt(utcJulianDate);
    // Must run before the loop below, which reads the positions it writes.
    UpdatePlanetPositions(realTime, orbitClock);
    const TerrestrialTime tt = TerrestrialTimeFromUtc(utcJulianDate);
    std::string out;
    AppendLine(out, "# JD %.5f UTC, %s; heliocentric ecliptic J2000 of the drawn place\n", utcJulianDate,
               realTime ? "real time" : "simulated time");
    AppendLine(out, "# body       lon_deg    lat_deg   drawn_AU    true_AU\n");
    for (int i = 1; i < kBodyCount; ++i) {
        const Planet& body = solarSystem.bodies[i];
        const EclipticPlace drawn = SceneToEcliptic(body.posX, body.posY, body.posZ);
        EclipticPlace truth;
        HeliocentricPlace(i, tt, truth);
        // Scene units go through million km and km to AU: 149.5978707 million km gives 1.
        const double drawnAu = SceneUnitsToMillionKm(drawn.distance) * 1e6 / kKmPerAu;
        AppendLine(out, "%-8s %10.4f %10.4f %10.4f %10.4f\n", body.name.c_str(), drawn.longitude,
                   drawn.latitude, drawnAu, truth.distance);
    }
    EclipticPlace moon;
    if (DrawnMoonDirection(orbitClock, realTime, moon)) {
        AppendLine(out, "%-8s %10.4f %10.4f   (geocentric)\n", "Moon", moon.longitude, moon.latitude);
    }
    return out;
}
