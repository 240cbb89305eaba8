/*
 * Draws a body's trail as separate line pieces, walking backwards through its ring of sampled
 * points while the alpha falls.
 */
#include "render/orbit_drawing.h"

#include "gl.h"
#include "orbit/orbit_points.h"

namespace {

void PointVertex(const OrbitBlock& record, int i) {
    glVertex3f(record.pointsX[i], record.pointsY[i], record.pointsZ[i]);
}

}  // namespace

void DrawOrbitTrail(const Settings& s, const Planet& body, float red, float green, float blue, int segments) {
    if (!body.pointsX) return;

    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    const float alpha = s.orbitbrightness / 100.0f;

    glBegin(GL_LINES);
    glColor4f(red, green, blue, alpha);
    // This first piece joins the body's own place to its current sample, closing the gap between
    // them.
    glVertex3f(body.posX, body.posY, body.posZ);
    PointVertex(body, body.pointIndex);
    int i = body.pointIndex;
    int j = i - 1;
    for (int k = 0; k < segments; ++k) {
        // At brightness 50 with 720 segments, alpha starts at 0.5 and reaches 0 at k = 360, ending
        // the loop halfway.
        const float segmentAlpha = alpha - static_cast<float>(k) / segments;
        if (segmentAlpha <= 0) break;  // faded out: the rest is invisible
        if (i < 0) i = kOrbitPointCount - 1;
        if (j < 0) j = kOrbitPointCount - 1;
        glColor4f(red, green, blue, segmentAlpha);
        PointVertex(body, i);
        PointVertex(body, j);
        --i;
        --j;
    }
    glEnd();
}
