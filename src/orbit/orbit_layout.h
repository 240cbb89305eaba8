#pragma once
// Spreads the planets' orbits between true distances ("Normal") and
// logarithmic places ("Equalized") after the distortorbits setting.

// Recomputes the displayed radii, the nine planets' orbit radii and samples
// every orbit, then lays out the moons.
void LayOutOrbits();
