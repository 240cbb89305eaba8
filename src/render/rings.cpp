#include "render/rings.h"

#include "gl.h"
#include "orbit/body_motion.h"
#include "orbit/body_table.h"
#include "render/blend_layer.h"
#include "render/scene.h"
#include "render/textures.h"
#include "render/view_volume.h"
#include "render/wire_shapes.h"

namespace {

// Ring radii in km over the planet's radius in km, scaled to its drawn radius.
struct MinorRing {
    int body;
    double planetRadiusKm;
    double ringRadiusKm;
    float alpha;
};

const MinorRing kMinorRings[] = {
    {kJupiter, 71492, 122000, 0.33f}, {kJupiter, 71492, 129000, 0.33f},
    {kUranus, 25559, 44718, 0.33f},   {kUranus, 25559, 45661, 0.33f},
    {kUranus, 25559, 47626, 0.33f},   {kUranus, 25559, 48303, 0.33f},
    {kUranus, 25559, 51149, 0.66f},   {kNeptune, 25559, 41900, 0.33f},
    {kNeptune, 25559, 53200, 0.33f},  {kNeptune, 25559, 57200, 0.33f},
};

// Into the body's equatorial plane: the ring's xy plane.
void EnterEquatorialFrame(const World& world, int index) {
    const Planet& body = world.solarSystem.bodies[index];
    glTranslatef(body.posX, body.posY, body.posZ);
    RotateToPole(index, world.clocks.orbitClock);
    glRotatef(BodySpinAngle(world.solarSystem, index, world.clocks.rotationClock), 0, 1, 0);
    glRotatef(-90, 1, 0, 0);
}

void EnableRingBlending(const Settings& s) {
    if (!s.alphablend) return;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
}

}  // namespace

void DrawMinorRings(const Settings& s, const World& world) {
    int framed = -1;
    for (const MinorRing& ring : kMinorRings) {
        const Planet& body = world.solarSystem.bodies[ring.body];
        if (ring.body != framed) {
            if (framed >= 0) glPopMatrix();
            glPushMatrix();
            EnterEquatorialFrame(world, ring.body);
            EnableRingBlending(s);
            framed = ring.body;
        }
        glColor4f(body.red, body.green, body.blue, ring.alpha);
        // Lines carry no normal of their own, so a lit ring would take
        // whatever normal the last body drawn left current, which changes
        // with what is in view. This fixed one is the normal a quadric sphere
        // leaves current; the comet heads drawn just before the rings were
        // such spheres, so the rings keep the look they had.
        glNormal3f(0, 0.70710678f, -0.70710678f);
        // A ring wholly outside the view would only be clipped away; its
        // 360 immediate-mode vertices are a good share of a default frame.
        const double radius = ring.ringRadiusKm * body.displayRadius / ring.planetRadiusKm;
        if (OriginBallMayBeSeen(radius * 1.001)) {
            DrawRingCircle(s, radius);
        }
    }
    if (framed >= 0) glPopMatrix();
}

void DrawSaturnRing(const Settings& s, const World& world, GLUquadric* quadric, double pixelsPerUnit) {
    const Planet& saturn = world.solarSystem.bodies[kSaturn];
    const double scale = saturn.displayRadius / kSaturnRadiusKm;
    glPushMatrix();
    EnterEquatorialFrame(world, kSaturn);
    if (s.enhancedlook) {
        NoteRingSeenAcross(world.textures, PixelsAcrossNearSide(kSaturnRingOuterKm * scale, pixelsPerUnit));
    }
    if (s.solids) {
        const GLuint ring = world.textures.RingTexture;
        if (s.textures && ring != 0) {
            glColor3f(1, 1, 1);
            glEnable(GL_TEXTURE_2D);
            glEnable(GL_BLEND);
            glBindTexture(GL_TEXTURE_2D, ring);
            EnableRingBlending(s);
        } else {
            glDisable(GL_TEXTURE_2D);  // not whatever map the last body left bound
            glColor3f(saturn.red, saturn.green, saturn.blue);
        }
        glDisable(GL_CULL_FACE);
        gluDisk(quadric, kSaturnRingInnerKm * scale, kSaturnRingOuterKm * scale,
                2 * static_cast<int>(s.polysides), 2);
        glEnable(GL_CULL_FACE);
        glDisable(GL_TEXTURE_2D);
    } else if (s.wireframe) {
        glColor3f(saturn.red, saturn.green, saturn.blue);
        DrawRingCircle(s, kSaturnRingOuterKm * scale);
    }
    glPopMatrix();
}
