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

TEST(ParseUtcDateTime, AcceptsDatesAndTimesRejectsTheRest) {
    struct Case {
        const char* text;
        bool valid;
        double julianDate;
    };
    const Case cases[] = {
        {"2000-01-01T12:00", true, 2451545.0},
        {"2000-01-01 12:00:00", true, 2451545.0},
        {"2000-01-01", true, 2451544.5},
        {"1970-01-01T00:00:01", true, 2440587.5 + 1 / 86400.0},
        {"2024-02-29", true, 2460369.5},   // leap day
        {"1000-03-01", true, 2086361.5},   // proleptic Gregorian: the Julian calendar says 02-24
        {"2023-02-29", false, 0},
        {"2026-13-01", false, 0},
        {"2026-12-14T24:00", false, 0},
        {"2026-12-14T12:60", false, 0},
        {"2026-12-14X12:00", false, 0},
        {"2026-12-14T12", false, 0},
        {"2026-12-14T12:00:00Z", false, 0},
        {"yesterday", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        double jd = -1;
        EXPECT_EQ(ParseUtcDateTime(c.text, jd), c.valid) << c.text;
        if (c.valid) {
            EXPECT_NEAR(jd, c.julianDate, 1e-8) << c.text;
        }
    }
}

class PositionsReportTest : public LoadedSolarSystemTest {
protected:
    void SetUp() override {
        SolarSystemTest::SetUp();
        UseTextureFolder(SourceFile("data/bmp"));
        InitSolarSystem();
    }
};

TEST_F(PositionsReportTest, RealTimeGivesTheTrueSky) {
    const ReferenceMoon moon = LoadSkyReference().moons.at(0);
    const std::vector<ReportLine> lines = BodyLines(PositionsReport(moon.julianDate, true));
    ASSERT_EQ(lines.size(), 10u);
    for (int i = 1; i < kBodyCount; ++i) {
        EXPECT_EQ(lines[i - 1].name, Body(i).name);
        EclipticPlace truth;
        ASSERT_TRUE(HeliocentricPlace(i, TerrestrialTimeFromUtc(moon.julianDate), truth));
        EXPECT_NEAR(lines[i - 1].longitude, truth.longitude, 1e-3) << Body(i).name;
        EXPECT_NEAR(lines[i - 1].latitude, truth.latitude, 1e-3) << Body(i).name;
    }
    EXPECT_EQ(lines[9].name, "Moon");
    EXPECT_NEAR(lines[9].longitude, moon.longitude, 0.1);
    EXPECT_NEAR(lines[9].latitude, moon.latitude, 0.1);
}

TEST_F(PositionsReportTest, SimulatedTimeGivesTheSampledModel) {
    const double julianDate = 2461389.0;  // 2026-12-14 12:00 UTC
    const std::string report = PositionsReport(julianDate, false);
    EXPECT_NE(report.find("simulated time"), std::string::npos);
    const std::vector<ReportLine> lines = BodyLines(report);
    ASSERT_EQ(lines.size(), 10u);
    Planet& saturn = Body(kSaturn);
    UpdateBodyPosition(saturn, OrbitClockAt(julianDate));
    const double ecliptic[3] = {saturn.posX, -saturn.posZ, saturn.posY};
    const EclipticPlace sampled = ToEclipticPlace(ecliptic);
    EXPECT_NEAR(lines[kSaturn - 1].longitude, sampled.longitude, 1e-3);
    EXPECT_NEAR(lines[kSaturn - 1].latitude, sampled.latitude, 1e-3);
}

}  // namespace
