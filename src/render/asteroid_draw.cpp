// Asteroids: small coloured ellipsoids tumbling along their sampled orbits.
#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/shown_count.h"
#include "data/texture_table.h"
#include "gl.h"
#include "orbit/clocks.h"
#include "render/catalogue_draw.h"
#include "render/orbit_drawing.h"
#include "render/scene.h"
#include "settings/settings.h"

namespace {

// GL display list of the unit asteroid sphere, 0 until built.
unsigned asteroidSphereList = 0;

// The unit 8 x 4 sphere, compiled once per context from the shared quadric:
// thousands of asteroids would otherwise rebuild it every frame.
unsigned AsteroidSphereList() {
    if (asteroidSphereList == 0 && scene.quadric != nullptr) {
        asteroidSphereList = glGenLists(1);
        glNewList(asteroidSphereList, GL_COMPILE);
        gluSphere(scene.quadric, 1.0, 8, 4);
        glEndList();
    }
    return asteroidSphereList;
}

}  // namespace

void DrawAsteroid(const Asteroid& a, int index) {
    if (!a.pointsReady.load(std::memory_order_acquire)) return;
    double p[3];
    CometPosition(a, clocks.orbitClock, p[0], p[1], p[2]);

    if (settings.drawasteroidorbits && settings.orbitbrightness > 0) {
        glColor4f(a.red / 255.0f, a.green / 255.0f, a.blue / 255.0f, settings.orbitbrightness / 400.0f);
        // Depth writes and texturing stay off: with orbit lines shown the
        // bodies are drawn plain and without depth writes.
        DrawTranslucentOrbit(a, p, true);
    }

    glColor3ub(a.red, a.green, a.blue);
    glPushMatrix();
    glTranslated(p[0], p[1], p[2]);
    glRotatef(-90, 1, 0, 0);
    // Each one spins like a body with a rotation period of 0.25, offset by its index.
    const double angle = clocks.rotationClock / 0.25 * 24 + index;
    glRotated(angle, a.shapeX / 100.0, a.shapeY / 100.0, a.shapeZ / 100.0);
    glScaled(a.shapeX / 100.0, a.shapeY / 100.0, a.shapeZ / 100.0);
    const unsigned sphere = AsteroidSphereList();
    if (sphere != 0) {
        glScalef(a.displayRadius, a.displayRadius, a.displayRadius);
        glCallList(sphere);
    }
    glPopMatrix();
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
        const Asteroid* a = list;
        for (int32_t i = 0; i < shown && a != nullptr; ++i, a = a->next) DrawAsteroid(*a, i);
    }
    glPopMatrix();
    glDisable(GL_NORMALIZE);
    glDisable(GL_TEXTURE_2D);
}

void FreeAsteroidDrawing() {
    // The display list belongs to the rendering context, which is still current here.
    if (asteroidSphereList != 0) {
        glDeleteLists(asteroidSphereList, 1);
        asteroidSphereList = 0;
    }
}
