// Comet heads and tails. The tail is a camera-facing quad whose on-screen
// direction and length come from projecting sample points of the true tail
// through feedback mode.
#include <cstdlib>

#include "bodies/comet_tail.h"
#include "bodies/comets.h"
#include "bodies/shown_count.h"
#include "camera/camera.h"
#include "data/texture_table.h"
#include "gl.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "render/orbit_drawing.h"
#include "render/scene.h"
#include "settings/settings.h"

namespace {

constexpr int kMars = 4;

// Turns the current frame so its xy plane faces the viewer.
void FaceViewer() {
    // The later call acts on vertices first, so the pitch turn comes before the yaw turn. Swapping
    // the two lines gives another plane whenever both angles are nonzero.
    glRotatef(-camera.cameraYaw, 0, 1, 0);
    glRotatef(-camera.cameraPitch, 1, 0, 0);
}

void DrawCometOrbit(Comet& comet, const double position[3]) {
    glColor4f(0.5f, 0.5f, 0.5f, settings.orbitbrightness / 200.0f);
    DrawTranslucentOrbit(comet, position, settings.clockhands != 0);
    // Depth writes are switched on whatever the orbit drawing left set.
    glDepthMask(GL_TRUE);
}

// Works in two passes: the tail's sample points are projected to measure its length and angle on
// screen, then one textured quad is drawn to fit.
void DrawCometTail(const Comet& comet, const double position[3], const double tail[3], double length,
                   double grey) {
    GLfloat feedback[kTailFeedbackSize];
    // OpenGL needs the buffer set before feedback mode is entered, so this must come before
    // ProjectCometTail.
    glFeedbackBuffer(kTailFeedbackSize, GL_2D, feedback);
    const int written = ProjectCometTail(GL_FEEDBACK, position, tail, length);
    glColor3d(grey, grey, grey);
    // A negative count means the buffer overflowed: nothing usable in it.
    const CometTailScreen screen = ScanCometTail(feedback, written > 0 ? written : 0, length);
    if (!(screen.length > 0)) return;

    glPushMatrix();
    glTranslated(position[0], position[1], position[2]);
    FaceViewer();
    glBindTexture(GL_TEXTURE_2D, textureState.CometTailTexture);
    // A head of radius 26 gets a quad 64 wide, a little more than its diameter of 52.
    const double width = comet.displayRadius * 2.0 * 64.0 / 52.0;
    // A fresh factor between 0.8 and 1.2 each frame makes the tail flicker.
    const double flicker = std::rand() / 32767.0 * 0.4 + 0.8;
    const double shown = screen.length * flicker;
    // The quad runs from the head at x = 0 back along negative x. The angle points from tail end
    // to head, so at 90 degrees the head is on top and the tail hangs below it.
    glRotated(screen.angle, 0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // The see-through quad must not hide what is drawn behind it later; DrawComet turns depth
    // writes on again for the head.
    glDepthMask(GL_FALSE);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2d(0, 1);
    glVertex3d(-shown, -width / 2, 0);
    glTexCoord2d(1, 1);
    glVertex3d(0, -width / 2, 0);
    glTexCoord2d(0, 0);
    glVertex3d(-shown, width / 2, 0);
    glTexCoord2d(1, 0);
    glVertex3d(0, width / 2, 0);
    glEnd();
    glPopMatrix();
}

}  // namespace

// In feedback mode nothing is drawn and the result is the number of values written, negative on
// overflow. That count comes from the switch back to GL_RENDER, so the buffer is ready to read on
// return.
int ProjectCometTail(unsigned mode, const double head[3], const double tail[3], double length) {
    glRenderMode(mode);
    glPushMatrix();
    glTranslated(head[0], head[1], head[2]);
    glPushMatrix();
    FaceViewer();
    glPassThrough(kTailSideMarker);
    glBegin(GL_POINTS);
    // Both points lie a quarter of the length to the side of the head, which is why ScanCometTail
    // multiplies by 4. If the first is clipped, the second follows the marker instead and serves
    // equally well, as the scan uses the absolute distance.
    glVertex3d(length / 4, 0, 0);
    glVertex3d(-length / 4, 0, 0);
    glEnd();
    glPopMatrix();
    glPassThrough(kTailSectionMarker);
    if (mode == GL_RENDER) glColor4f(1, 1, 1, 1);
    for (int i = -1; i <= 9; ++i) {
        // The number sent ahead of each point tells the scan which ones survived clipping. OpenGL
        // does not allow glPassThrough between glBegin and glEnd, so each point has its own pair.
        glPassThrough(static_cast<GLfloat>(i));
        const double share = i / 10.0;
        glBegin(GL_POINTS);
        glVertex3d(tail[0] * share, tail[1] * share, tail[2] * share);
        glEnd();
    }
    glPopMatrix();
    return glRenderMode(GL_RENDER);
}

void DrawComet(Comet& comet) {
    // A comet whose path is still being sampled is skipped for this frame.
    if (!comet.pointsReady.load(std::memory_order_acquire)) return;
    glColor3f(0.5f, 0.5f, 0.5f);
    double position[3];
    CometPosition(comet, clocks.orbitClock, position[0], position[1], position[2]);

    if (settings.drawcometorbits && settings.orbitbrightness != 0) DrawCometOrbit(comet, position);

    const double sun[3] = {0, 0, 0};
    double azimuth, elevation, distance;
    ToSpherical(sun, position, azimuth, elevation, distance);
    const CometTailLook look =
        CometTailFor(distance, solarSystem.bodies[kMars].orbitRadius, comet.eccentricity);
    double tail[3];
    // With the Sun at the origin, the comet's own angles and the tail's length give a vector
    // pointing away from the Sun. It is an offset from the head, not a place in the scene.
    FromSpherical(azimuth, elevation, look.length, sun, tail);

    glDisable(GL_LIGHTING);
    glColor3d(look.grey, look.grey, look.grey);
    if (textureState.CometTailTexture != 0 && look.length > 0) {
        DrawCometTail(comet, position, tail, look.length, look.grey);
    }

    if (textureState.CometTexture != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, textureState.CometTexture);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glPushMatrix();
    glTranslated(position[0], position[1], position[2]);
    FaceViewer();
    // The tail leaves blending and alpha testing on and depth writes off, so the solid head sets
    // its own state.
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glColor3d(look.grey, look.grey, look.grey);
    gluSphere(scene.quadric, comet.displayRadius, 8, 4);
    glPopMatrix();
    glEnable(GL_LIGHTING);
}

void DrawComets() {
    if (settings.solids) {
        glEnable(GL_LIGHTING);
        if (settings.textures) {
            glEnable(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
    }
    glPushMatrix();
    Comet* list = comets.list.load(std::memory_order_acquire);
    if (list != nullptr && settings.solids) {
        // The count is read after the acquire load, so it belongs to the published list.
        const int32_t shown = ShownCount(settings.cometcount, settings.cometmax, comets.header.count);
        Comet* comet = list;
        for (int32_t i = 0; i < shown && comet != nullptr; ++i, comet = comet->next) DrawComet(*comet);
    }
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
}
