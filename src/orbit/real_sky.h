#pragma once
// Real-time mode: each planet drawn on its own (exaggerated, re-spaced) orbit
// in its true direction from the Sun, and Earth's Moon in its true direction
// from Earth. Simulated time keeps the sampled model.
#include "orbit/body_table.h"

// UTC Julian date of an orbit clock reading, and back.
double UtcJulianDate(double orbitClock);
double OrbitClockAt(double utcJulianDate);

// Puts the body on its sampled ring where the ray from the Sun at this
// ecliptic longitude meets it, raised to the latitude (degrees). The trail
// then starts at the body and runs back along the ring. False, with the body
// untouched, when the ring has no points or no segment meets the ray.
bool PlaceOnRing(Planet& body, double longitude, double latitude);

// Positions of the nine planets for this frame: the true directions when
// realTime is set, otherwise the sampled model at the clock.
void UpdatePlanetPositions(SolarSystem& solarSystem, bool realTime, double orbitClock);

// Earth's Moon (a satellite named "Moon" of body 3) in its true direction,
// at its schematic orbit radius, in the tilted frame of Earth; its ring is
// resampled as a circle in the Moon's true orbital plane that starts at the
// Moon. False for any other moon, which keeps its sampled model.
bool PlaceTrueMoon(int bodyIndex, Planet& moon, double orbitClock);
