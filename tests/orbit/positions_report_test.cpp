// The positions report: its date-time argument, and that its lines give the
// drawn places (true ones in real time, the sampled model otherwise).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "orbit/body_table.h"
#include "orbit/ephemeris.h"
#include "orbit/orbit_fixture.h"
#include "orbit/orbit_points.h"
#include "orbit/positions_report.h"
#include "orbit/real_sky.h"
#include "orbit/sky_reference.h"
#include "support/positions_lines.h"

namespace {

// ISO 8601 as tools write it (`date -u +%FT%TZ`, `date --iso-8601=seconds`),
// offsets taken off to give UTC; every other form and every impossible date or
// time is refused.
TEST(ParseUtcDateTime, AcceptsIsoDateTimesRejectsTheRest) {
    // Julian dates count in days, so this is one second as a fraction of a day.
    constexpr double kSecond = 1 / 86400.0;
    struct Case {
        const char* text;
        bool valid;
        double julianDate;
    };
    // Julian days begin at noon, so a date without a time, meaning midnight, ends in .5. An offset
    // is subtracted to reach UTC: 13:30+01:30 and 10:15-01:45 both come to 12:00 and give
    // 2451545.0.
    const Case cases[] = {
        {"2000-01-01T12:00", true, 2451545.0},
        {"2000-01-01 12:00:00", true, 2451545.0},
        {"2000-01-01", true, 2451544.5},
        {"1970-01-01T00:00:01", true, 2440587.5 + kSecond},
        {"2024-02-29", true, 2460369.5},   // leap day
        {"1000-03-01", true, 2086361.5},   // proleptic Gregorian: the Julian calendar says 02-24
        {"2000-02-29", true, 2451603.5},   // divisible by 400: a leap year
        {"0000-01-01", true, 1721059.5},
        {"9999-12-31T23:59:59", true, 5373484.5 - kSecond},
        {"2000-01-01T12:00:00Z", true, 2451545.0},
        {"2000-01-01t12:00:00z", true, 2451545.0},
        {"2000-01-01T12:00Z", true, 2451545.0},
        {"2000-01-01T12:00:00.5Z", true, 2451545.0 + 0.5 * kSecond},
        {"2000-01-01T12:00:00,25", true, 2451545.0 + 0.25 * kSecond},
        {"2000-01-01T12:00:00.123456", true, 2451545.0 + 0.123456 * kSecond},
        {"2000-01-01T13:30:00+01:30", true, 2451545.0},
        {"2000-01-01T10:15-01:45", true, 2451545.0},
        {"2000-01-02T00:30:00+12:30", true, 2451545.0},   // the day before in UTC
        {"1999-12-31T23:00:00-13:00", true, 2451545.0},   // the day after in UTC
        {"2000-01-01T12:00:00+00:00", true, 2451545.0},
        {"2000-01-01T12:00:00-00:00", true, 2451545.0},
        // Impossible dates and times.
        {"2023-02-29", false, 0},
        {"1900-02-29", false, 0},          // divisible by 100 only: no leap year
        {"2026-02-30", false, 0},
        {"2026-04-31", false, 0},
        {"2026-13-01", false, 0},
        {"2026-00-10", false, 0},
        {"2026-01-00", false, 0},
        {"2026-12-14T24:00", false, 0},
        {"2026-12-14T12:60", false, 0},
        {"2026-12-14T12:00:60", false, 0},
        {"2026-12-14T12:00+24:00", false, 0},
        {"2026-12-14T12:00+01:60", false, 0},
        // Forms that are not listed.
        {"2026-1-1", false, 0},
        {"1-1-1", false, 0},
        {"99999-01-01", false, 0},
        {"226-01-01", false, 0},
        {"20261214", false, 0},
        {"2026-12-14Z", false, 0},
        {"2026-12-14X12:00", false, 0},
        {"2026-12-14T12", false, 0},
        {"2026-12-14T1:00", false, 0},
        {"2026-12-14T12:00:5", false, 0},
        {"2026-12-14T12:00:00.", false, 0},
        {"2026-12-14T12:00.5", false, 0},
        {"2026-12-14T12:00:00+01", false, 0},
        {"2026-12-14T12:00:00+0100", false, 0},
        {"2026-12-14T12:00:00 Z", false, 0},
        {"2026-12-14T12:00:00ZZ", false, 0},
        {" 2026-12-14", false, 0},
        {"2026-12-14 ", false, 0},
        {"+2026-12-14", false, 0},
        {"yesterday", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        double jd = -1;
        EXPECT_EQ(ParseUtcDateTime(c.text, jd), c.valid) << c.text;
        // For refused texts only the return value is tested; what happens to jd then is left open.
        if (c.valid) {
            EXPECT_NEAR(jd, c.julianDate, 1e-8) << c.text;  // under a millisecond
        }
    }
}

// Uses the project's own data folder, so the table has its real moons, among them the Earth's Moon
// that the report lists last.
class PositionsReportTest : public LoadedSolarSystemTest {
protected:
    void SetUp() override {
        SolarSystemTest::SetUp();
        // The folder has to be set before InitSolarSystem reads the moons through it.
        UseTextureFolder(SourceFile("data/bmp"));
        InitSolarSystem(world_, settings);
    }
};

TEST_F(PositionsReportTest, RealTimeGivesTheTrueSky) {
    // Reading with at() makes an empty reference list throw and fail the test instead of reading
    // past its end.
    const ReferenceMoon moon = LoadSkyReference().moons.at(0);
    // The last argument selects real time; false would give the places of the sampled model.
    const std::vector<ReportLine> lines = BodyLines(PositionsReport(world_.solarSystem, moon.julianDate, true));
    // Nine planets and the Moon. The check stops the test on a mismatch, because the lines are
    // indexed directly below.
    ASSERT_EQ(lines.size(), 10u);
    for (int i = 1; i < kBodyCount; ++i) {
        // The Sun has no line, so body i is found at line i - 1.
        EXPECT_EQ(lines[i - 1].name, Body(i).name);
        EclipticPlace truth;
        // The report takes a UTC date, while HeliocentricPlace expects terrestrial time, so the
        // date is converted first. If the call fails the test stops, as there would be no place to
        // compare with.
        ASSERT_TRUE(HeliocentricPlace(i, TerrestrialTimeFromUtc(moon.julianDate), truth));
        EXPECT_NEAR(lines[i - 1].longitude, truth.longitude, 1e-3) << Body(i).name;
        EXPECT_NEAR(lines[i - 1].latitude, truth.latitude, 1e-3) << Body(i).name;
    }
    EXPECT_EQ(lines[9].name, "Moon");
    // The Moon is compared with reference data rather than with the program's own calculation, so
    // it gets 0.1 where the planets get 0.001.
    EXPECT_NEAR(lines[9].longitude, moon.longitude, 0.1);
    EXPECT_NEAR(lines[9].latitude, moon.latitude, 0.1);
}

TEST_F(PositionsReportTest, SimulatedTimeGivesTheSampledModel) {
    const double julianDate = 2461389.0;  // 2026-12-14 12:00 UTC
    const std::string report = PositionsReport(world_.solarSystem, julianDate, false);
    // The report has to say that its places are simulated, so that they are not taken for the true
    // sky.
    EXPECT_NE(report.find("simulated time"), std::string::npos);
    const std::vector<ReportLine> lines = BodyLines(report);
    ASSERT_EQ(lines.size(), 10u);
    Planet& saturn = Body(kSaturn);
    // OrbitClockAt turns the date into the orbit clock that UpdateBodyPosition works with. The
    // report is already finished text, so moving Saturn now cannot change it.
    UpdateBodyPosition(saturn, OrbitClockAt(julianDate));
    // Undoes the scene's axis order, where y is up and z is minus the ecliptic Y: scene (1, 2, -3)
    // becomes ecliptic (1, 3, 2).
    const double ecliptic[3] = {saturn.posX, -saturn.posZ, saturn.posY};
    const EclipticPlace sampled = ToEclipticPlace(ecliptic);
    // The tolerance leaves room for the rounding of the printed angles, yet a place taken from
    // another date or from the wrong axis would normally miss it by far.
    EXPECT_NEAR(lines[kSaturn - 1].longitude, sampled.longitude, 1e-3);
    EXPECT_NEAR(lines[kSaturn - 1].latitude, sampled.latitude, 1e-3);
}

}  // namespace
