// `orvane -positions`: the report on standard output without a window, and
// the exit status for a malformed date-time.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "orbit/ephemeris.h"
#include "orbit/positions_report.h"
#include "support/positions_lines.h"
#include "support/scratch_dir.h"

namespace {

struct ProgramRun {
    // Stays -1 when popen fails or the shell ends without a normal exit, so a comparison with 0 or
    // 2 can't pass by accident.
    int status = -1;
    std::string output;
};

// The program with its own empty settings folder and no display.
ProgramRun RunProgram(const std::string& configHome, const std::string& arguments) {
    // The shell splits `arguments` into words, so options and values go in as one string. The two
    // paths are in single quotes and must not contain one themselves. Error output is dropped,
    // leaving only the report in `output`.
    const std::string command = "env -u DISPLAY XDG_CONFIG_HOME='" + configHome + "' '" ORVANE_LINUX_PROGRAM "' " +
                                arguments + " 2>/dev/null";
    ProgramRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // Closed only after reading to the end of the output: pclose waits for the shell, and its
    // result carries the exit status.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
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

TEST(PositionsOption, MalformedDateEndsWithStatusTwo) {
    ScratchDir config;
    // Well formed as text, but February has no day 30.
    EXPECT_EQ(RunProgram(config.Path(), "-positions 2026-02-30").status, 2);
}

}  // namespace
