/*
 * Turns date-time text or the system clock into a UTC Julian date, and prints where the bodies are
 * drawn at such a date as a text table. The report first has UpdatePlanetPositions write new
 * places into the caller's SolarSystem, then reads them back and turns them from scene to ecliptic
 * coordinates. The Moon comes last and is placed separately, because its position is held relative
 * to Earth in a tilted frame that has to be undone first. Asking for a report therefore changes
 * the scene as well as describing it.
 */
#include "orbit/positions_report.h"

#include <chrono>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <string>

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
    // Years are counted from March, so a leap day is the last day of its year and needs no special
    // case. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 +
    // 135080 - 719468 is 0.
    y -= m <= 2;
    // Integer division truncates towards zero, so a negative year is shifted by 399 to round down:
    // -1 gives era -1 and yoe 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

int DaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month indexes the table unchecked, so it must already be 1 to 12; ParseUtcDateTime tests
    // that first in the same condition.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads a date-time's fields from left to right; each call takes what it
// reads only when all of it is there.
class DateTimeReader {
public:
    explicit DateTimeReader(const std::string& text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }

    bool Take(char c) {
        if (AtEnd() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    // Exactly `count` decimal digits.
    bool Digits(int count, int& value) {
        // at_ never passes the end of the text, so this unsigned subtraction cannot wrap. Neither
        // at_ nor value changes until all the digits have been accepted.
        if (text_.size() - at_ < static_cast<size_t>(count)) return false;
        int result = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text_[at_ + i];
            if (c < '0' || c > '9') return false;
            result = result * 10 + (c - '0');
        }
        at_ += count;
        value = result;
        return true;
    }

    // The digits after a decimal sign, at least one, as a fraction of one.
    bool Fraction(double& value) {
        double result = 0, scale = 0.1;
        const size_t first = at_;
        for (; !AtEnd() && text_[at_] >= '0' && text_[at_] <= '9'; ++at_, scale /= 10) {
            // The digits "25" add 2 * 0.1 and 5 * 0.01, giving 0.25.
            result += (text_[at_] - '0') * scale;
        }
        value = result;
        return at_ > first;
    }

private:
    const std::string& text_;
    size_t at_ = 0;
};

// Ecliptic longitude and latitude (degrees) of a scene-coordinate vector.
EclipticPlace SceneToEcliptic(double x, double y, double z) {
    // Scene y points to ecliptic north and scene z is minus ecliptic Y; PlaceTrueMoon applies the
    // opposite mapping, so the two must change together.
    const double ecliptic[3] = {x, -z, y};
    return ToEclipticPlace(ecliptic);
}

void AppendLine(std::string& out, const char* format, ...) {
    char line[200];
    va_list args;
    va_start(args, format);
    // Output beyond 199 characters is cut off, and the newline at the end of the format would go
    // with it.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
}

// The Moon's drawn place relative to Earth, turned out of Earth's tilted frame.
bool DrawnMoonDirection(SolarSystem& solarSystem, double orbitClock, bool realTime, EclipticPlace& place) {
    Planet& earth = solarSystem.bodies[kEarth];
    for (int m = 0; m < earth.satelliteCount; ++m) {
        Planet& moon = earth.satellites[m];
        if (moon.name != "Moon" || !moon.pointsX) continue;
        // In simulated time, or when PlaceTrueMoon declines, the sampled model sets the position
        // instead. Either way it is fresh before it is read below.
        if (!realTime || !PlaceTrueMoon(kEarth, moon, orbitClock)) UpdateBodyPosition(moon, orbitClock);
        double frame[16];
        PoleFrame(kEarth, CenturiesFromJ2000(orbitClock), frame);
        const double local[3] = {moon.posX, moon.posY, moon.posZ};
        double scene[3];
        for (int row = 0; row < 3; ++row) {
            // The frame is stored by columns, so this is frame times local. PlaceTrueMoon
            // multiplies by the transpose for the same clock, which this undoes.
            scene[row] = frame[row] * local[0] + frame[4 + row] * local[1] + frame[8 + row] * local[2];
        }
        place = SceneToEcliptic(scene[0], scene[1], scene[2]);
        return true;
    }
    return false;
}

}  // namespace

bool ParseUtcDateTime(const std::string& text, double& utcJulianDate) {
    DateTimeReader in{text};
    int year = 0, month = 0, day = 0;
    if (!in.Digits(4, year) || !in.Take('-') || !in.Digits(2, month) || !in.Take('-') || !in.Digits(2, day)) {
        return false;
    }
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    double seconds = 0;  // into the day, UTC
    if (!in.AtEnd()) {
        int hour = 0, minute = 0, second = 0;
        double fraction = 0;
        if (!(in.Take('T') || in.Take('t') || in.Take(' '))) return false;
        if (!in.Digits(2, hour) || !in.Take(':') || !in.Digits(2, minute)) return false;
        if (in.Take(':')) {
            if (!in.Digits(2, second)) return false;
            if ((in.Take('.') || in.Take(',')) && !in.Fraction(fraction)) return false;
        }
        if (hour > 23 || minute > 59 || second > 59) return false;
        int offsetMinutes = 0;
        // Reaching the end here means no zone was given, which counts as UTC; otherwise a full
        // signed offset must follow.
        if (!in.Take('Z') && !in.Take('z') && !in.AtEnd()) {
            const int sign = in.Take('+') ? 1 : in.Take('-') ? -1 : 0;
            int offsetHours = 0, offsetRest = 0;
            if (sign == 0 || !in.Digits(2, offsetHours) || !in.Take(':') || !in.Digits(2, offsetRest) ||
                offsetHours > 23 || offsetRest > 59) {
                return false;
            }
            offsetMinutes = sign * (offsetHours * 60 + offsetRest);
        }
        if (!in.AtEnd()) return false;
        // The result may be negative or exceed a day: 01:00+02:00 gives 3600 - 7200 = -3600, which
        // the sum below carries into the previous day.
        seconds = hour * 3600.0 + minute * 60.0 + second + fraction - offsetMinutes * 60.0;
    }
    const double days = static_cast<double>(DaysFromCivil(year, month, day));
    // Written only on success, so a failed parse leaves the caller's value alone. 2000-01-01T12:00
    // is 10957 days and 43200 seconds, giving 2451545.0.
    utcJulianDate = kUnixEpochJulianDate + days + seconds / 86400.0;
    return true;
}

double UtcJulianDateNow() {
    using namespace std::chrono;
    const double seconds = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000.0;
    return kUnixEpochJulianDate + seconds / 86400.0;
}

std::string PositionsReport(SolarSystem& solarSystem, double utcJulianDate, bool realTime) {
    const double orbitClock = OrbitClockAt(utcJulianDate);
    // Must run before the loop below, which reads the positions it stores.
    UpdatePlanetPositions(solarSystem, realTime, orbitClock);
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
        // A drawn distance of 1.0 scene unit is 159 million km, printed as 1.0628 AU.
        const double drawnAu = SceneUnitsToMillionKm(drawn.distance) * 1e6 / kKmPerAu;
        AppendLine(out, "%-8s %10.4f %10.4f %10.4f %10.4f\n", body.name.c_str(), drawn.longitude,
                   drawn.latitude, drawnAu, truth.distance);
    }
    EclipticPlace moon;
    if (DrawnMoonDirection(solarSystem, orbitClock, realTime, moon)) {
        AppendLine(out, "%-8s %10.4f %10.4f   (geocentric)\n", "Moon", moon.longitude, moon.latitude);
    }
    return out;
}
