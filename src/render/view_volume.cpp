/*
 * Tests balls against the six planes of the view volume. The projection and modelview matrices,
 * read from OpenGL or passed in, are multiplied into one clip matrix whose rows give the planes.
 * The planes lie in the coordinates the modelview maps from, so centres and radii must be in those
 * too.
 */
#include "render/view_volume.h"

#include <cmath>

#include "gl.h"

namespace {

// Row r of a column-major matrix.
double At(const double m[16], int row, int column) { return m[row + 4 * column]; }

// The plane is wScale * w plus or minus x, y or z, positive inside. Dividing by the normal's
// length makes its value a distance, comparable with a radius.
void SetPlane(double plane[4], const double clip[16], double wScale, int row, double sign) {
    for (int c = 0; c < 4; ++c) plane[c] = At(clip, 3, c) * wScale + sign * At(clip, row, c);
    const double length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
    if (length > 0 && std::isfinite(length)) {
        for (int c = 0; c < 4; ++c) plane[c] /= length;
    } else {
        // A zero plane rejects no ball of radius 0 or more.
        for (int c = 0; c < 4; ++c) plane[c] = 0;
    }
}

}  // namespace

ViewVolume ViewVolumeOf(const double clip[16], double marginX, double marginY) {
    // Inside the clip volume -w <= x <= w and so on; a margin m widens the
    // sides to -(1 + m) w <= x <= (1 + m) w.
    ViewVolume v;
    SetPlane(v.planes[0], clip, 1 + marginX, 0, 1);   // left
    SetPlane(v.planes[1], clip, 1 + marginX, 0, -1);  // right
    SetPlane(v.planes[2], clip, 1 + marginY, 1, 1);   // bottom
    SetPlane(v.planes[3], clip, 1 + marginY, 1, -1);  // top
    SetPlane(v.planes[4], clip, 1, 2, 1);             // near
    SetPlane(v.planes[5], clip, 1, 2, -1);            // far
    return v;
}

ViewVolume ViewVolumeInViewport(const ViewMatrices& view, double marginPixels) {
    double clip[16];
    MultiplyMatrices(view.projection, view.modelview, clip);
    const double width = view.viewport[2] > 0 ? view.viewport[2] : 1.0;
    const double height = view.viewport[3] > 0 ? view.viewport[3] : 1.0;
    // Clip space is 2 w across the viewport: 1 pixel of 800 gives a margin of 0.0025.
    return ViewVolumeOf(clip, 2 * marginPixels / width, 2 * marginPixels / height);
}

// Only a ball wholly outside one plane is rejected, so one just off a corner may still pass.
bool BallMayBeSeen(const ViewVolume& volume, const double centre[3], double radius) {
    for (const double* p : volume.planes) {
        // Written so that a ball of unknown (NaN) place or size is kept.
        if (p[0] * centre[0] + p[1] * centre[1] + p[2] * centre[2] + p[3] < -radius) return false;
    }
    return true;
}

// out must not overlap a or b, which are still read while it is written.
void MultiplyMatrices(const double a[16], const double b[16], double out[16]) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(a, row, k) * At(b, k, column);
            out[row + 4 * column] = sum;
        }
    }
}

ViewMatrices CurrentViewMatrices() {
    ViewMatrices view;
    glGetDoublev(GL_PROJECTION_MATRIX, view.projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, view.modelview);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (int i = 0; i < 4; ++i) view.viewport[i] = viewport[i];
    return view;
}

ViewVolume CurrentViewVolume(double marginPixels) { return ViewVolumeInViewport(CurrentViewMatrices(), marginPixels); }

// Tests about the origin of the modelview current at the call, so set the transform first.
bool OriginBallMayBeSeen(double radius) {
    const double centre[3] = {0, 0, 0};
    return BallMayBeSeen(CurrentViewVolume(1), centre, radius);
}
