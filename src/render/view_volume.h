#pragma once
// What a view can show, as six planes, for skipping geometry that would be
// clipped away anyway. The planes come from the product of the projection
// and modelview matrices, so they are in the frame the geometry is drawn in.
// They are kept in double: catalogue bodies lie up to some 1e4 scene units
// away with radii down to 1e-6, and in float the plane test alone would be
// off by far more than such a body's size.
struct ViewVolume {
    // a, b, c, d with (a, b, c) of unit length: a point is on the shown side
    // when a x + b y + c z + d >= 0. An all-zero plane lets everything through.
    double planes[6][4] = {};
};

// The volume of a clip matrix (projection x modelview, column-major as GL
// keeps it), widened on each side of the window by the given margins in
// normalised device units (2 across the whole viewport): geometry whose pixels
// reach past its vertices, such as wide points, stays in.
ViewVolume ViewVolumeOf(const double clip[16], double marginX, double marginY);

// A view as GL holds it: column-major matrices and the viewport (x, y,
// width, height) in pixels.
struct ViewMatrices {
    double projection[16];
    double modelview[16];
    int viewport[4];
};

// GL's current projection, modelview and viewport.
ViewMatrices CurrentViewMatrices();

// The volume seen through a view, widened by marginPixels on every side of
// the window.
ViewVolume ViewVolumeInViewport(const ViewMatrices& view, double marginPixels);

// False only when the whole ball lies outside one of the planes: a ball that
// may light a pixel is always kept, as is one of unknown (NaN) place or size.
bool BallMayBeSeen(const ViewVolume& volume, const double centre[3], double radius);

// The same test for balls kept in float (the star cells and star spheres).
inline bool BallMayBeSeen(const ViewVolume& volume, const float centre[3], float radius) {
    const double inDouble[3] = {centre[0], centre[1], centre[2]};
    return BallMayBeSeen(volume, inDouble, radius);
}

// out = a x b for column-major 4 x 4 matrices; out may not alias a or b.
void MultiplyMatrices(const double a[16], const double b[16], double out[16]);

// The volume of the current GL view, widened by marginPixels on every side.
ViewVolume CurrentViewVolume(double marginPixels);

// Whether a ball of `radius` about the current modelview origin may light a
// pixel of the current GL view (a pixel's margin on every side).
bool OriginBallMayBeSeen(double radius);
