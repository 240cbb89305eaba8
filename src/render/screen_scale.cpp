#include "render/screen_scale.h"

#include <cmath>
#include <limits>

#include "gl.h"

ScreenScale CurrentScreenScale() {
    ScreenScale scale;
    glGetDoublev(GL_MODELVIEW_MATRIX, scale.modelview);
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // projection[5] is the cotangent of half the vertical field of view.
    scale.focalPixels = projection[5] * viewport[3] / 2.0;
    scale.scaleX = projection[0];
    scale.scaleY = projection[5];
    return scale;
}

double EyeDepth(const ScreenScale& s, const double p[3]) {
    const double* m = s.modelview;
    return -(m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]);
}

double PixelRadius(const ScreenScale& s, const double p[3], double radius) {
    const double depth = EyeDepth(s, p);
    if (!(depth > 0)) return std::numeric_limits<double>::infinity();
    return radius * s.focalPixels / depth;
}

bool SphereOutsideView(const ScreenScale& s, const double c[3], double radius) {
    const double* m = s.modelview;
    const double x = m[0] * c[0] + m[4] * c[1] + m[8] * c[2] + m[12];
    const double y = m[1] * c[0] + m[5] * c[1] + m[9] * c[2] + m[13];
    const double depth = EyeDepth(s, c);
    if (depth < -radius) return true;
    // Distance outside each side plane: (scale * |coordinate| - depth) / |plane normal|.
    const double outsideX = (s.scaleX * std::fabs(x) - depth) / std::sqrt(s.scaleX * s.scaleX + 1);
    const double outsideY = (s.scaleY * std::fabs(y) - depth) / std::sqrt(s.scaleY * s.scaleY + 1);
    return outsideX > radius || outsideY > radius;
}

void ViewerPosition(const ScreenScale& s, double out[3]) {
    // The inverse of a rotation and translation: minus the transposed rotation times the translation.
    const double* m = s.modelview;
    for (int i = 0; i < 3; ++i) out[i] = -(m[4 * i] * m[12] + m[4 * i + 1] * m[13] + m[4 * i + 2] * m[14]);
}
