#pragma once
// Pluto, which the ephemeris library lacks: Keplerian elements with linear
// rates fitted to a published ephemeris (pluto_elements.h).

// Heliocentric ecliptic J2000 position in AU, t in Julian centuries of TT from J2000.
void PlutoPosition(double centuriesFromJ2000, double xyz[3]);
