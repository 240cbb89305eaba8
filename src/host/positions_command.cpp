/*
 * Writes the positions report for one instant, given or current, after loading the bodies under
 * the caller's settings.
 */
#include "host/positions_command.h"

#include "data/solar_system_load.h"
#include "orbit/positions_report.h"
#include "settings/quoted_argument.h"

int WritePositions(const Settings& settings, const std::optional<std::string>& at, std::FILE* out, std::FILE* err) {
    double julianDate = UtcJulianDateNow();
    // julianDate already holds the current time, which stands when at is empty. Parsing comes
    // before loading, so a malformed date ends here with nothing written to out.
    if (at && !ParseUtcDateTime(*at, julianDate)) {
        std::fprintf(err,
                     "orvane: -positions: not a date-time of the form YYYY-MM-DD[THH:MM[:SS[.s]]] "
                     "(UTC, or ending in Z, +hh:mm or -hh:mm): %s\n",
                     QuotedArgument(*at).c_str());
        return 2;
    }
    SolarSystem solarSystem;
    LoadSolarSystem(solarSystem, settings);  // no textures: nothing is drawn
    std::fputs(PositionsReport(solarSystem, julianDate, settings.realtime != 0).c_str(), out);
    std::fflush(out);
    return 0;
}
