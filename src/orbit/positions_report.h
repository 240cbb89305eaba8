#pragma once
// The `--positions` report: where each planet and the Moon are drawn at an
// instant, for comparison with an almanac.
#include <string>

#include "orbit/body_table.h"

// An ISO 8601 date-time: "YYYY-MM-DD", optionally followed by "THH:MM",
// "THH:MM:SS" or "THH:MM:SS.s" (any number of decimals, after a point or a
// comma; a space may stand for the T), then optionally "Z" or an offset
// "+hh:mm" / "-hh:mm" from UTC, which is taken off. A time without either is
// UTC. False for anything else or an impossible date or time.
bool ParseUtcDateTime(const std::string& text, double& utcJulianDate);

// UTC Julian date of the system clock now.
double UtcJulianDateNow();

// Lays the planets and the Moon out for the instant under the current
// settings (real time: true directions; otherwise the sampled model at that
// date) and returns the report: a header, one line per planet (heliocentric
// ecliptic longitude and latitude, degrees J2000, of the drawn place; drawn
// distance from the Sun in AU and the true distance in AU) and one line for
// the Moon (geocentric ecliptic longitude and latitude of its drawn place).
// The body table must have been initialised.
std::string PositionsReport(SolarSystem& solarSystem, double utcJulianDate, bool realTime);
