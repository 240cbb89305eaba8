/*
 * Gathers bodies into one vertex array and sends them with a single draw call. Add folds a body's
 * lighting into a normal and its size into an alpha; Draw reads the array without emptying it, so
 * Clear has to come before the next filling.
 */
#include "render/body_points.h"

#include <cmath>

#include "gl.h"
#include "render/drawing_queue.h"

double PixelCoverage(double pixelRadius) {
    // Negated so that NaN gives 0 too.
    if (!(pixelRadius > 0)) return 0;
    const double area = 3.14159265358979323846 * pixelRadius * pixelRadius;
    // Radius 0.25 covers 0.196 of the pixel, which Add stores as alpha 50; from a radius of about
    // 0.564 the share stays 1.
    return area < 1 ? area : 1;
}

void BodyPointBatch::Add(const double p[3], const double viewer[3], uint8_t red, uint8_t green, uint8_t blue,
                         double pixelRadius) {
    BodyPoint point;
    double toViewer[3];
    double length = 0;
    for (int i = 0; i < 3; ++i) {
        point.position[i] = static_cast<float>(p[i]);
        toViewer[i] = viewer[i] - p[i];
        length += toViewer[i] * toViewer[i];
    }
    length = std::sqrt(length);
    // A body exactly at the viewer has no direction and gets a zero normal instead of a division
    // by zero.
    for (int i = 0; i < 3; ++i) point.normal[i] = static_cast<float>(length > 0 ? toViewer[i] / length : 0);
    point.color[0] = red;
    point.color[1] = green;
    point.color[2] = blue;
    point.color[3] = static_cast<uint8_t>(std::lround(PixelCoverage(pixelRadius) * 255));
    points_.push_back(point);
}

void BodyPointBatch::Draw(DrawingQueue& queue) const {
    if (points_.empty()) return;
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPointSize(1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // GL reads straight from the vector's storage, so it must hold at least one point and stay
    // unchanged until glDrawArrays returns.
    glVertexPointer(3, GL_FLOAT, sizeof(BodyPoint), points_[0].position);
    glNormalPointer(GL_FLOAT, sizeof(BodyPoint), points_[0].normal);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(BodyPoint), points_[0].color);
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(points_.size()));
    queue.NotePrimitives(points_.size());
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_BLEND);
}
