#include "render/view_volume.h"

#include <cmath>

#include "gl.h"

namespace {

// Row r of a column-major matrix.
float At(const float m[16], int row, int column) { return m[row + 4 * column]; }

void SetPlane(float plane[4], const float clip[16], float wScale, int row, float sign) {
    for (int c = 0; c < 4; ++c) plane[c] = At(clip, 3, c) * wScale + sign * At(clip, row, c);
    const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
    if (length > 0 && std::isfinite(length)) {
        for (int c = 0; c < 4; ++c) plane[c] /= length;
    } else {
        for (int c = 0; c < 4; ++c) plane[c] = 0;
    }
}

}  // namespace

ViewVolume ViewVolumeOf(const float clip[16], float marginX, float marginY) {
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

bool BallMayBeSeen(const ViewVolume& volume, const float centre[3], float radius) {
    for (const float* p : volume.planes) {
        // Written so that a ball of unknown (NaN) place or size is kept.
        if (p[0] * centre[0] + p[1] * centre[1] + p[2] * centre[2] + p[3] < -radius) return false;
    }
    return true;
}

void MultiplyMatrices(const float a[16], const float b[16], float out[16]) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(a, row, k) * At(b, k, column);
            out[row + 4 * column] = sum;
        }
    }
}

ViewVolume CurrentViewVolume(float marginPixels) {
    float projection[16], modelview[16], clip[16];
    GLint viewport[4];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetIntegerv(GL_VIEWPORT, viewport);
    MultiplyMatrices(projection, modelview, clip);
    const float width = viewport[2] > 0 ? static_cast<float>(viewport[2]) : 1.0f;
    const float height = viewport[3] > 0 ? static_cast<float>(viewport[3]) : 1.0f;
    return ViewVolumeOf(clip, 2 * marginPixels / width, 2 * marginPixels / height);
}
