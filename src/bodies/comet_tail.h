#pragma once
// The pure arithmetic of a comet's tail: its world length and grey level from
// the distance to the Sun, and the flicker of its drawn length.

struct CometTailLook {
    double length;  // L, scene units; 0 draws no tail
    double grey;    // g, colour of the head and tail
};

// Inside Mars's orbit the tail grows and the head brightens as the comet
// nears the Sun; at or beyond it there is no tail and the grey is 0.5.
CometTailLook CometTailFor(double distanceFromSun, double marsOrbitRadius, double eccentricity);

// The factor, 0.8 to 1.2, by which a tail's drawn length flickers from frame
// to frame, from one draw of a random source whose values run from 0 to
// randomMax (the C library's RAND_MAX differs between systems: 32767 on
// Windows, 2^31 - 1 on Linux).
double CometTailFlicker(int randomValue, int randomMax);
