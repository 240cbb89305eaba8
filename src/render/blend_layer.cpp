#include "render/blend_layer.h"

#include <algorithm>
#include <cmath>

#include "render/view_volume.h"

bool LayerWorthDrawing(double radius, double pixelsPerUnit, double fewestPixels) {
    if (!OriginBallMayBeSeen(radius)) return false;
    GLdouble model[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    const double distance = std::sqrt(model[12] * model[12] + model[13] * model[13] + model[14] * model[14]);
    return radius * pixelsPerUnit > fewestPixels * distance;
}

double PixelsAcrossNearSide(double radius, double pixelsPerUnit) {
    GLdouble model[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    const double distance = std::sqrt(model[12] * model[12] + model[13] * model[13] + model[14] * model[14]);
    // Off the view's axis a ball is nearer in depth than in distance, and
    // drawn that much larger: in a 4:3 view's corners its depth is 0.82 of
    // its distance. Outside the view, and behind the camera, it is taken as
    // if turned to, at the most that shrinks it.
    const double depth = std::max(-model[14], 0.8 * distance);
    const double nearest = depth - radius;
    return nearest > 0 ? 2 * radius * pixelsPerUnit / nearest : 1e9;
}

void BeginBlendLayer(GLenum sourceFactor, GLenum destinationFactor) {
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);  // the layer's colours are not the next body's material
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(sourceFactor, destinationFactor);
}

void EndBlendLayer() { glPopAttrib(); }

void BeginSmoothLines() {
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_LINE_BIT | GL_HINT_BIT);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void EndSmoothLines() { glPopAttrib(); }
