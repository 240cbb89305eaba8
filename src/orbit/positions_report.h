#pragma once
// The `--positions` report: where each planet and the Moon are drawn at an
// instant, for comparison with an almanac.
#include <string>

// "YYYY-MM-DD", optionally followed by "THH:MM" or "THH:MM:SS" (a space may
// stand for the T), read as UTC. False for anything else or an impossible date.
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
std::string PositionsReport(double utcJulianDate, bool realTime);
