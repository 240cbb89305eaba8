#include "orbit/moons.h"

#include "data/texture_table.h"
#include "gl.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "orbit/orbit_points.h"
#include "orbit/real_sky.h"
#include "orbit/units.h"
#include "render/frame_counts.h"
#include "render/orbit_drawing.h"
#include "render/rings.h"
#include "render/scene.h"
#include "render/wire_shapes.h"
#include "settings/settings.h"

namespace {

double KmToSceneUnits(double km) { return MillionKmToSceneUnits(KmToMillionKm(km)); }

// Distance from the planet's centre at which the moon just clears it; for
// Saturn, clear of the ring's outer edge. An eccentric orbit comes nearer by
// the factor 1 - e, so its clearance is widened to keep the nearest point clear.
double Clearance(int bodyIndex, const Planet& body, const Satellite& moon) {
    const double touching = bodyIndex == kSaturn
                                ? body.displayRadius * kSaturnRingOuterKm / kSaturnRadiusKm + moon.displayRadius
                                : moon.displayRadius + body.displayRadius;
    const double e = moon.eccentricity;
    return e > 0 && e < 1 ? touching / (1 - e) : touching;
}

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
void SelectSurface(const Satellite& moon, Colour c) {
    const GLuint fallback = textureState.AsteroidTexture;
    if (moon.texture != 0 || fallback != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, moon.texture != 0 ? moon.texture : fallback);
        if (moon.texture != 0) {
            glColor3f(1, 1, 1);
            return;
        }
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glColor3f(c.red, c.green, c.blue);
}

void DrawMoon(int bodyIndex, const Planet& body, Satellite& moon) {
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);  // the trail is a plain line; the sphere picks its map below
    const Colour c = MoonColour(body, moon);
    // A moon with period 0 stays at its planet's centre; its sampled points
    // are not numbers, so it has no trail to draw.
    if (moon.period > 0) {
        if (!settings.realtime || !PlaceTrueMoon(bodyIndex, moon, clocks.orbitClock)) {
            UpdateBodyPosition(moon, clocks.orbitClock);
        }
        const float f = settings.orbitbrightness / 100.0f;
        const Colour trail = {c.red * f, c.green * f, c.blue * f};
        // 720 segments: the trail fades over two turns of the moon's orbit.
        DrawOrbitTrail(moon, trail.red, trail.green, trail.blue, 720);
        if (settings.clockhands) DrawClockHand(moon, trail);
    }

    glTranslatef(moon.posX, moon.posY, moon.posZ);
    glRotatef(moon.tilt, 0, 0, 1);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_LIGHTING);
    SelectSurface(moon, c);

    // Moons turn about their axes like the planets (most show their planet one face).
    moon.spinAngle = SpinAngle(moon);
    glRotatef(moon.spinAngle, 0, 1, 0);
    glRotatef(-90, 1, 0, 0);
    const int sides = static_cast<int>(settings.polysides);
    gluSphere(scene.quadric, moon.displayRadius, sides, sides / 2);
    if (settings.wireframe) DrawWireBody(moon);
    glPopMatrix();
}

}  // namespace

void LayOutMoons() {
    const double large = settings.moonsizerelative / 100.0;  // 0 "Normal" to 1 "Large"
    const double normal = 1 - large;
    for (int b = 0; b < kBodyCount; ++b) {
        const Planet& body = solarSystem.bodies[b];
        if (!body.satellites || body.radius <= 0) continue;
        // How much larger the planet is drawn than it truly is.
        const double magnification = body.displayRadius / KmToSceneUnits(body.radius);
        for (int m = 0; m < body.satelliteCount; ++m) {
            Satellite& moon = body.satellites[m];
            moon.displayRadius = static_cast<float>(
                large * DisplayRadius(moon.radius, settings.distortplanets, settings.planetsize) +
                normal * body.displayRadius * moon.radius / body.radius);
            const double clearance = Clearance(b, body, moon);
            // Always from the true distance, never a previous layout's result.
            const double trueDistance = KmToSceneUnits(moon.distance);
            const float radius =
                static_cast<float>(large * (magnification * trueDistance + clearance) + normal * clearance);
            moon.orbitRadius = radius;
            moon.semiMajorAxis = radius;
            ComputeOrbitPoints(moon, kOrbitPointCount, &moon, nullptr);
        }
    }
}

void DrawMoons(int bodyIndex) {
    const Planet& body = solarSystem.bodies[bodyIndex];
    for (int m = 0; m < body.satelliteCount; ++m) {
        Satellite& moon = body.satellites[m];
        if (!moon.pointsX) continue;
        DrawMoon(bodyIndex, body, moon);
        ++frameCounts.moons;
    }
}
