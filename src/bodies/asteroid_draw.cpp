// Asteroids: small coloured ellipsoids tumbling along their sampled orbits.
// Those smaller than a pixel on screen, most of a full catalogue, are drawn
// together as points of their colour; orbit lines are gathered and drawn in
// one call.
#include <algorithm>
#include <cmath>

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/shown_count.h"
#include "data/texture_table.h"
#include "gl.h"
#include "orbit/clocks.h"
#include "render/body_points.h"
#include "render/frame_counts.h"
#include "render/orbit_line_batch.h"
#include "render/scene.h"
#include "render/screen_scale.h"
#include "settings/settings.h"

namespace {

// Kept between frames so their storage is reused.
BodyPointBatch pointBatch;
OrbitLineBatch orbitBatch;

// The radius of the asteroid's longest axis, scene units.
double LargestRadius(const Asteroid& a) {
    return a.displayRadius * std::max({a.shapeX, a.shapeY, a.shapeZ}) / 100.0;
}

void GatherOrbitLines(Asteroid* list, int32_t shown, const ScreenScale& scale) {
    // Depth writes and texturing stay off: with orbit lines shown the bodies
    // are drawn plain and without depth writes.
    orbitBatch.Begin(true);
    const uint8_t alpha = static_cast<uint8_t>(std::lround(std::min(settings.orbitbrightness, 400u) / 400.0 * 255));
    Asteroid* a = list;
    for (int32_t i = 0; i < shown && a != nullptr; ++i, a = a->next) {
        if (!a->pointsReady.load(std::memory_order_acquire)) continue;
        double p[3];
        CometPosition(*a, clocks.orbitClock, p[0], p[1], p[2]);
        const uint8_t rgba[4] = {a->red, a->green, a->blue, alpha};
        orbitBatch.AddOrbit(*a, scale, rgba);
        orbitBatch.AddClockHand(p, rgba);
    }
    orbitBatch.End();
    frameCounts.orbitLines += orbitBatch.Orbits();
}

}  // namespace

unsigned SmallBodySphereList() {
    if (asteroids.sphereList == 0 && scene.quadric != nullptr) {
        asteroids.sphereList = glGenLists(1);
        glNewList(asteroids.sphereList, GL_COMPILE);
        gluSphere(scene.quadric, 1.0, 8, 4);
        glEndList();
    }
    return asteroids.sphereList;
}

void DrawAsteroid(const Asteroid& a, int index, const double p[3]) {
    glColor3ub(a.red, a.green, a.blue);
    glPushMatrix();
    glTranslated(p[0], p[1], p[2]);
    glRotatef(-90, 1, 0, 0);
    // Each one spins like a body with a rotation period of 0.25, offset by its index.
    const double angle = clocks.rotationClock / 0.25 * 24 + index;
    glRotated(angle, a.shapeX / 100.0, a.shapeY / 100.0, a.shapeZ / 100.0);
    glScaled(a.shapeX / 100.0, a.shapeY / 100.0, a.shapeZ / 100.0);
    const unsigned sphere = SmallBodySphereList();
    if (sphere != 0) {
        glScalef(a.displayRadius, a.displayRadius, a.displayRadius);
        glCallList(sphere);
    }
    glPopMatrix();
    ++frameCounts.asteroidBodies;
}

void DrawAsteroids() {
    if (settings.solids) {
        glEnable(GL_LIGHTING);
        const GLfloat noSpecular[4] = {0, 0, 0, 0};
        glLightfv(GL_LIGHT0, GL_SPECULAR, noSpecular);
        if (settings.textures && textureState.AsteroidTexture != 0) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, textureState.AsteroidTexture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
    }
    // The unit sphere is scaled to each radius: its normals need rescaling.
    glEnable(GL_NORMALIZE);
    glPushMatrix();
    Asteroid* list = asteroids.list.load(std::memory_order_acquire);
    if (list != nullptr && settings.solids) {
        const int32_t shown = ShownCount(settings.asteroidcount, settings.asteroidmax, asteroids.header.count);
        const ScreenScale scale = CurrentScreenScale();
        if (settings.drawasteroidorbits && settings.orbitbrightness > 0) GatherOrbitLines(list, shown, scale);
        const bool textured = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
        double viewer[3];
        ViewerPosition(scale, viewer);
        pointBatch.Clear();
        Asteroid* a = list;
        for (int32_t i = 0; i < shown && a != nullptr; ++i, a = a->next) {
            if (!a->pointsReady.load(std::memory_order_acquire)) continue;
            double p[3];
            CometPosition(*a, clocks.orbitClock, p[0], p[1], p[2]);
            const double pixelRadius = PixelRadius(scale, p, LargestRadius(*a));
            if (2 * pixelRadius < pointBodyDiameter) {
                pointBatch.Add(p, viewer, a->red, a->green, a->blue, pixelRadius);
            } else {
                DrawAsteroid(*a, i, p);
            }
        }
        frameCounts.asteroidPoints += pointBatch.Size();
        pointBatch.Draw();
        if (textured) glEnable(GL_TEXTURE_2D);
    }
    glPopMatrix();
    glDisable(GL_NORMALIZE);
    glDisable(GL_TEXTURE_2D);
}
