/*
 * Settles the moment first, so a malformed date-time returns before the body table is set up or
 * anything is written to out.
 */
#include "host/positions_command.h"

#include "orbit/body_table.h"
#include "orbit/positions_report.h"
#include "settings/settings.h"

int WritePositions(const std::string& at, std::FILE* out, std::FILE* err) {
    double julianDate = UtcJulianDateNow();
    // An empty string skips parsing and keeps the current time.
    if (!at.empty() && !ParseUtcDateTime(at, julianDate)) {
        std::fprintf(err, "orvane: -positions: not a UTC date-time (YYYY-MM-DD[THH:MM[:SS]]): %s\n", at.c_str());
        return 2;
    }
    InitSolarSystem();
    std::fputs(PositionsReport(julianDate, settings.realtime != 0).c_str(), out);
    std::fflush(out);
    return 0;
}
