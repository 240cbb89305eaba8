// `orvane -positions`: the report on standard output without a window, and
// the exit status for a malformed date-time.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orbit/ephemeris.h"
#include "orbit/positions_report.h"
#include "support/positions_lines.h"
#include "support/scratch_dir.h"

namespace {

struct ProgramRun {
    int status = -1;
    std::string output;
    std::string errors;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The program with its own empty settings folder and no display; arguments
// as the shell reads them.
ProgramRun RunProgram(const std::string& configHome, const std::string& arguments) {
    const std::string errors = configHome + "/stderr.txt";
    const std::string command = "env -u DISPLAY XDG_CONFIG_HOME='" + configHome + "' '" ORVANE_LINUX_PROGRAM "' " +
                                arguments + " 2>'" + errors + "'";
    ProgramRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.errors = ReadAll(errors);
    return run;
}

TEST(PositionsOption, PrintsEveryPlanetAndTheMoonWithoutADisplay) {
    ScratchDir config;
    const ProgramRun run = RunProgram(config.Path(), "-positions 2026-12-14T12:00 -realtime");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> names;
    double earthLongitude = -1;
    for (const ReportLine& line : BodyLines(run.output)) {
        names.push_back(line.name);
        if (line.name == "Earth") earthLongitude = line.longitude;
    }
    // Comparing whole vectors also checks the order and catches a repeated or extra line.
    const std::vector<std::string> expected = {"Mercury", "Venus",   "Earth", "Mars", "Jupiter",
                                               "Saturn",  "Uranus", "Neptune", "Pluto", "Moon"};
    EXPECT_EQ(names, expected);
    double julianDate = 0;
    ASSERT_TRUE(ParseUtcDateTime("2026-12-14T12:00", julianDate));
    EclipticPlace earth;
    // The expected longitude is computed from the same date text, converted from UTC to
    // terrestrial time first.
    ASSERT_TRUE(HeliocentricPlace(3, TerrestrialTimeFromUtc(julianDate), earth));
    EXPECT_NEAR(earthLongitude, earth.longitude, 1e-3);
}

// The same instant written with a zone or an offset gives the same report.
TEST(PositionsOption, ZonesAndOffsetsNameTheSameInstant) {
    ScratchDir config;
    const ProgramRun utc = RunProgram(config.Path(), "-positions 2026-12-14T12:00");
    ASSERT_EQ(utc.status, 0) << utc.errors;
    for (const char* same : {"2026-12-14T12:00:00Z", "2026-12-14T12:00:00.000Z", "'2026-12-14 13:30+01:30'",
                             "2026-12-14T02:00-10:00"}) {
        const ProgramRun run = RunProgram(config.Path(), std::string("-positions ") + same);
        EXPECT_EQ(run.status, 0) << same << ": " << run.errors;
        EXPECT_EQ(run.output, utc.output) << same;
    }
}

// Every malformed or impossible date ends the same way: one line in the
// program's words quoting what was given, and status 2.
TEST(PositionsOption, MalformedDatesEndWithOneLineAndStatusTwo) {
    ScratchDir config;
    const struct {
        const char* argument;  // as the shell reads it
        const char* quoted;    // as the message shows it
    } cases[] = {
        {"2026-02-30", "\"2026-02-30\""},   {"2026-1-1", "\"2026-1-1\""},
        {"1-1-1", "\"1-1-1\""},             {"99999-01-01", "\"99999-01-01\""},
        {"''", "\"\""},                     {"2026-12-14T12:00:00+0100", "\"2026-12-14T12:00:00+0100\""},
        {"yesterday", "\"yesterday\""},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(config.Path(), std::string("-positions ") + c.argument);
        EXPECT_EQ(run.status, 2) << c.argument;
        EXPECT_EQ(run.output, "") << c.argument;
        EXPECT_EQ(run.errors,
                  std::string("orvane: -positions: not a date-time of the form YYYY-MM-DD[THH:MM[:SS[.s]]] "
                              "(UTC, or ending in Z, +hh:mm or -hh:mm): ") +
                      c.quoted + "\n")
            << c.argument;
    }
}

}  // namespace
