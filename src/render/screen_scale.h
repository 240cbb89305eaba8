#pragma once
// How large things come out on screen under the current modelview matrix:
// used to draw bodies smaller than a pixel as points and to thin orbit lines
// whose samples lie closer together than the eye can tell apart.
struct ScreenScale {
    double modelview[16];  // column-major, as GL returns it; rigid (no scale)
    double focalPixels;    // pixels per scene unit at eye distance 1
    // The perspective's x and y scale factors (cotangents of the half fields
    // of view): the sides of the view volume are x * scaleX = depth and
    // y * scaleY = depth in eye coordinates.
    double scaleX;
    double scaleY;
};

// Captured from GL's current modelview and projection matrices and viewport.
ScreenScale CurrentScreenScale();

// Distance of point p in front of the viewer along the line of sight.
double EyeDepth(const ScreenScale& scale, const double p[3]);
// Radius in pixels of a sphere of `radius` around p; infinite at or behind the viewer.
double PixelRadius(const ScreenScale& scale, const double p[3], double radius);
// True when a sphere lies wholly outside the sides of the view volume or
// behind the viewer (the far plane is not tested).
bool SphereOutsideView(const ScreenScale& scale, const double centre[3], double radius);
// The viewer's place in the current object coordinates.
void ViewerPosition(const ScreenScale& scale, double out[3]);
