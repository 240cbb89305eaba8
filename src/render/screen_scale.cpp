#include "render/screen_scale.h"

#include <limits>

ScreenScale ScreenScaleOf(const ViewMatrices& view) {
    ScreenScale scale;
    for (int i = 0; i < 16; ++i) scale.modelview[i] = view.modelview[i];
    // projection[5] is the cotangent of half the vertical field of view.
    scale.focalPixels = view.projection[5] * view.viewport[3] / 2.0;
    scale.volume = ViewVolumeInViewport(view, 0);
    return scale;
}

ScreenScale CurrentScreenScale() { return ScreenScaleOf(CurrentViewMatrices()); }

double EyeDepth(const ScreenScale& s, const double p[3]) {
    const double* m = s.modelview;
    return -(m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]);
}

double PixelRadius(const ScreenScale& s, const double p[3], double radius) {
    const double depth = EyeDepth(s, p);
    if (!(depth > 0)) return std::numeric_limits<double>::infinity();
    return radius * s.focalPixels / depth;
}

void ViewerPosition(const ScreenScale& s, double out[3]) {
    // The inverse of a rotation and translation: minus the transposed rotation times the translation.
    const double* m = s.modelview;
    for (int i = 0; i < 3; ++i) out[i] = -(m[4 * i] * m[12] + m[4 * i + 1] * m[13] + m[4 * i + 2] * m[14]);
}
