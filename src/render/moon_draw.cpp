#include "render/moon_draw.h"

#include "gl.h"
#include "orbit/body_table.h"
#include "render/atmosphere.h"
#include "render/blend_layer.h"
#include "render/scene.h"
#include "render/orbit_drawing.h"
#include "render/shadows.h"
#include "render/sphere_lists.h"
#include "render/textures.h"
#include "render/wire_shapes.h"

namespace {

struct Colour {
    float red, green, blue;
};

// A moon without a colour of its own takes a lightened colour of its planet.
Colour MoonColour(const Planet& body, const Satellite& moon) {
    if (moon.red + moon.green + moon.blue > 0) return {moon.red, moon.green, moon.blue};
    return {body.red / 2 + 0.5f, body.green / 2 + 0.5f, body.blue / 2 + 0.5f};
}

void DrawClockHand(const Satellite& moon, Colour c) {
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glColor3f(c.red, c.green, c.blue);
    glBegin(GL_LINES);
    glVertex3f(0, 0, 0);
    glVertex3f(moon.posX, moon.posY, moon.posZ);
    glEnd();
}

// The moon's own map, else the asteroid map tinted in its colour, else its plain colour.
void SelectSurface(const TextureState& textures, const Satellite& moon, Colour c) {
    const GLuint own = RecordTexture(textures, moon);
    const GLuint fallback = textures.AsteroidTexture;
    if (own != 0 || fallback != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, own != 0 ? own : fallback);
        if (own != 0) {
            glColor3f(1, 1, 1);
            return;
        }
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glColor3f(c.red, c.green, c.blue);
}

// `sunlight` below 1: the moon is in its planet's shadow, and its colour dims.
void DrawMoon(const Settings& s, const TextureState& textures, const Planet& body, const Satellite& moon,
              double sunlight, GLUquadric* quadric, SphereLists& spheres) {
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);  // the trail is a plain line; the sphere picks its map below
    const Colour c = MoonColour(body, moon);
    // A moon with period 0 stays at its planet's centre; its sampled points
    // are not numbers, so it has no trail to draw.
    if (moon.period > 0) {
        const float f = s.orbitbrightness / 100.0f;
        const Colour trail = {c.red * f, c.green * f, c.blue * f};
        // 720 segments: the trail fades over two turns of the moon's orbit.
        DrawOrbitTrail(s, moon, trail.red, trail.green, trail.blue, 720);
        if (s.clockhands) DrawClockHand(moon, trail);
    }

    glTranslatef(moon.posX, moon.posY, moon.posZ);
    glRotatef(moon.tilt, 0, 0, 1);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_LIGHTING);
    SelectSurface(textures, moon, c);
    if (sunlight < 1) {
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        // Light from the planet and scattered in its atmosphere keeps a trace.
        const float share = static_cast<float>(0.12 + 0.88 * sunlight);
        glColor3f(colour[0] * share, colour[1] * share, colour[2] * share);
    }

    // Moons turn about their axes like the planets (most show their planet one face).
    glRotatef(moon.spinAngle, 0, 1, 0);
    glRotatef(-90, 1, 0, 0);
    const int sides = static_cast<int>(s.polysides);
    spheres.Draw(quadric, moon.displayRadius, sides);
    if (s.wireframe) DrawWireBody(s, moon);
    glPopMatrix();
}

}  // namespace

void DrawMoons(const Settings& s, const World& world, int bodyIndex, SceneState& scene, double pixelsPerUnit) {
    const Planet& body = world.solarSystem.bodies[bodyIndex];
    double sun[3] = {1, 0, 0};
    if (s.enhancedlook) SunForBody(world, bodyIndex, sun);
    for (int m = 0; m < body.satelliteCount; ++m) {
        const Satellite& moon = body.satellites[m];
        if (!moon.pointsX) continue;
        DrawMoon(s, world.textures, body, moon, s.enhancedlook ? MoonSunlightNow(moon, body, sun) : 1, scene.quadric,
                 scene.sphereLists);
        if (s.enhancedlook) {
            glPushMatrix();
            glTranslatef(moon.posX, moon.posY, moon.posZ);
            NoteMapSeenAcross(world.textures, moon, PixelsAcrossNearSide(moon.displayRadius, pixelsPerUnit));
            if (s.solids) DrawMoonLimbGlow(scene.look.atmospheres, moon, pixelsPerUnit);
            glPopMatrix();
        }
        ++scene.frameCounts.moons;
    }
}
