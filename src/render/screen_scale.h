#pragma once
// How large things come out on screen under the current modelview matrix:
// used to draw bodies smaller than a pixel as points and to thin orbit lines
// whose samples lie closer together than the eye can tell apart.
#include "render/view_volume.h"

struct ScreenScale {
    double modelview[16];  // column-major, as GL returns it; rigid (no scale)
    double focalPixels;    // pixels per scene unit at eye distance 1
    // What the view shows, without margin: a body or arc whose bounding ball
    // it turns away could not light a pixel.
    ViewVolume volume;
};

// The scale of a view (a perspective projection).
ScreenScale ScreenScaleOf(const ViewMatrices& view);
// The scale of GL's current view.
ScreenScale CurrentScreenScale();

// Distance of point p in front of the viewer along the line of sight.
double EyeDepth(const ScreenScale& scale, const double p[3]);
// Radius in pixels of a sphere of `radius` around p; infinite at or behind the viewer.
double PixelRadius(const ScreenScale& scale, const double p[3], double radius);
// The viewer's place in the current object coordinates.
void ViewerPosition(const ScreenScale& scale, double out[3]);
