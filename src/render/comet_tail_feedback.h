#pragma once
// A comet tail's on-screen length and angle, read back from a GL_2D feedback
// buffer that ProjectCometTail fills.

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
