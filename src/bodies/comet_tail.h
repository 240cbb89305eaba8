#pragma once
// The pure arithmetic of a comet's tail: its world length and grey level from
// the distance to the Sun, and the on-screen length and angle read back from a
// GL_2D feedback buffer.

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

struct CometTailScreen {
    double length;  // lambda: the tail's length as the viewer sees it; 0 draws nothing
    double angle;   // theta, degrees, of the on-screen vector from the tail's end to the head
};

// Pass-through markers written by ProjectCometTail.
constexpr float kTailSideMarker = 8001;
constexpr float kTailSectionMarker = 8000;
// Enough for the 13 points and 13 markers of one projection.
constexpr int kTailFeedbackSize = 80;

// Scans `count` values of a GL_2D feedback buffer (tokens as floats) for the
// side point and the tail fragments -1..9; tailLength is L. Values outside the
// buffer or fragment numbers outside -1..9 are never touched.
CometTailScreen ScanCometTail(const float* values, int count, double tailLength);
