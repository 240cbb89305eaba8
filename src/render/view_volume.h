#pragma once
// What a view can show, as six planes, for skipping geometry that would be
// clipped away anyway. The planes come from the product of the projection
// and modelview matrices, so they are in the frame the geometry is drawn in.
struct ViewVolume {
    // a, b, c, d with (a, b, c) of unit length: a point is on the shown side
    // when a x + b y + c z + d >= 0. An all-zero plane lets everything through.
    float planes[6][4] = {};
};

// The volume of a clip matrix (projection x modelview, column-major as GL
// keeps it), widened on each side of the window by the given margins in
// normalised device units (2 across the whole viewport): geometry whose pixels
// reach past its vertices, such as wide points, stays in.
ViewVolume ViewVolumeOf(const float clip[16], float marginX, float marginY);

// False only when the whole ball lies outside one of the planes.
bool BallMayBeSeen(const ViewVolume& volume, const float centre[3], float radius);

// out = a x b for column-major 4 x 4 matrices; out may not alias a or b.
void MultiplyMatrices(const float a[16], const float b[16], float out[16]);

// The volume of the current GL projection, modelview and viewport, widened by
// marginPixels on every side.
ViewVolume CurrentViewVolume(float marginPixels);
