// Asteroids: small coloured ellipsoids tumbling along their sampled orbits.
// Those smaller than a pixel on screen, most of a full catalogue, are drawn
// together as points of their colour, the others together as one batch of
// ellipsoids; orbit lines are gathered and drawn in one call.
#include <algorithm>
#include <cmath>

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/shown_count.h"
#include "data/texture_table.h"
#include "gl.h"
#include "orbit/clocks.h"
#include "render/catalogue_draw.h"
#include "render/body_points.h"
#include "render/frame_counts.h"
#include "render/orbit_line_batch.h"
#include "render/scene.h"
#include "render/screen_scale.h"
#include "render/small_body_batch.h"
#include "settings/settings.h"

namespace {

// Kept between frames so their storage is reused.
BodyPointBatch pointBatch;
OrbitLineBatch orbitBatch;
SmallBodyBatch bodyBatch;

// The radius of the asteroid's longest axis, scene units.
double LargestRadius(const Asteroid& a) {
    return a.displayRadius * std::max({a.shapeX, a.shapeY, a.shapeZ}) / 100.0;
}

void GatherOrbitLines(Asteroid* list, int32_t shown, const ScreenScale& scale, uint32_t orbitBrightness,
                      double orbitClock) {
    // Depth writes and texturing stay off: with orbit lines shown the bodies
    // are drawn plain and without depth writes.
    orbitBatch.Begin(true);
    const uint8_t alpha = static_cast<uint8_t>(std::lround(std::min(orbitBrightness, 400u) / 400.0 * 255));
    Asteroid* a = list;
    for (int32_t i = 0; i < shown && a != nullptr; ++i, a = a->next) {
        if (!a->pointsReady.load(std::memory_order_acquire)) continue;
        double p[3];
        CometPosition(*a, orbitClock, p[0], p[1], p[2]);
        const uint8_t rgba[4] = {a->red, a->green, a->blue, alpha};
        orbitBatch.AddOrbit(*a, scale, rgba);
        orbitBatch.AddClockHand(p, rgba);
    }
    orbitBatch.End();
    frameCounts.orbitLines += orbitBatch.Orbits();
}

// Each asteroid at p as its ellipsoid, spinning like a body with a rotation
// period of 0.25, offset by its index.
SmallBodyPlacement AsteroidPlacement(const Asteroid& a, int index, const double p[3], double rotationClock) {
    const double shape[3] = {a.shapeX / 100.0, a.shapeY / 100.0, a.shapeZ / 100.0};
    SmallBodyPlacement placement{};
    for (int k = 0; k < 3; ++k) {
        placement.position[k] = p[k];
        placement.spinAxis[k] = shape[k];
        placement.scale[k] = shape[k] * a.displayRadius;
    }
    placement.spinDegrees = rotationClock / 0.25 * 24 + index;
    return placement;
}

// Bodies of a pixel or more go to the geometry batch, smaller ones to the
// point batch; both are drawn once every asteroid is placed.
void DrawAsteroidBodies(Asteroid* list, int32_t shown, const ScreenScale& scale, const SimulationClocks& now) {
    double viewer[3];
    ViewerPosition(scale, viewer);
    pointBatch.Clear();
    bodyBatch.Begin();
    Asteroid* a = list;
    for (int32_t i = 0; i < shown && a != nullptr; ++i, a = a->next) {
        if (!a->pointsReady.load(std::memory_order_acquire)) continue;
        double p[3];
        CometPosition(*a, now.orbitClock, p[0], p[1], p[2]);
        const double pixelRadius = PixelRadius(scale, p, LargestRadius(*a));
        if (2 * pixelRadius < pointBodyDiameter) {
            pointBatch.Add(p, viewer, a->red, a->green, a->blue, pixelRadius);
        } else {
            bodyBatch.Add(AsteroidPlacement(*a, i, p, now.rotationClock), a->red, a->green, a->blue);
        }
    }
    bodyBatch.End();
    frameCounts.asteroidBodies += bodyBatch.Bodies();
    const bool textured = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
    frameCounts.asteroidPoints += pointBatch.Size();
    pointBatch.Draw();
    if (textured) glEnable(GL_TEXTURE_2D);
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

void DrawAsteroids(const Settings& s) {
    if (s.solids) {
        glEnable(GL_LIGHTING);
        const GLfloat noSpecular[4] = {0, 0, 0, 0};
        glLightfv(GL_LIGHT0, GL_SPECULAR, noSpecular);
        if (s.textures && textureState.AsteroidTexture != 0) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, textureState.AsteroidTexture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
    }
    Asteroid* list = asteroids.list.load(std::memory_order_acquire);
    if (list != nullptr && s.solids) {
        const int32_t shown = ShownCount(s.asteroidcount, s.asteroidmax, asteroids.header.count);
        const ScreenScale scale = CurrentScreenScale();
        if (s.drawasteroidorbits && s.orbitbrightness > 0) {
            GatherOrbitLines(list, shown, scale, s.orbitbrightness, clocks.orbitClock);
        }
        DrawAsteroidBodies(list, shown, scale, clocks);
    }
    glDisable(GL_TEXTURE_2D);
}

void FreeAsteroidDrawing() {
    // The display list belongs to the rendering context, which is still current here.
    if (asteroids.sphereList != 0) {
        glDeleteLists(asteroids.sphereList, 1);
        asteroids.sphereList = 0;
    }
}
