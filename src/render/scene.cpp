#include "render/scene.h"

#include <chrono>
#include <thread>

#include "bodies/asteroids.h"
#include "bodies/catalogues.h"
#include "bodies/comets.h"
#include "bodies/stars.h"
#include "camera/camera.h"
#include "data/texture_table.h"
#include "debug_log.h"
#include "host/loader_thread.h"
#include "host/render_state.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "orbit/moons.h"
#include "orbit/orbit_points.h"
#include "orbit/poles.h"
#include "orbit/real_sky.h"
#include "render/frame_counts.h"
#include "render/orbit_drawing.h"
#include "render/rings.h"
#include "render/wire_shapes.h"

SceneState scene;
FrameCounts frameCounts;

namespace {

const float kLightAtOrigin[4] = {0, 0, 0, 1};

// Per-frame switches for solid bodies, or for lines only.
void SetFrameState() {
    if (settings.solids) {
        // Before any transformation: the light sits at the viewer while the Sun is drawn.
        glLightfv(GL_LIGHT0, GL_POSITION, kLightAtOrigin);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_ALPHA_TEST);
        glEnable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glShadeModel(GL_SMOOTH);
        if (settings.textures) {
            glEnable(GL_TEXTURE_2D);
        } else {
            glDisable(GL_TEXTURE_2D);
            glDisable(GL_ALPHA_TEST);
            glDisable(GL_BLEND);
        }
    } else {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_BLEND);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// Viewer distance and angles, then the shift towards the target body.
void ApplyCameraTransform() {
    glTranslatef(0, 0, -camera.cameraDistance);
    glRotatef(camera.cameraPitch, 1, 0, 0);
    glRotatef(camera.cameraYaw, 0, 1, 0);
    const int target = camera.targetBody;
    if (!settings.planetzoom || target < 0 || target >= kBodyCount) return;
    const Planet& body = solarSystem.bodies[target];
    if (!(body.period > 0)) return;
    const double share = settings.planetspecific ? 1.0 : camera.approachFactor;
    camera.dblCameraXDiff = body.posX * share;
    camera.dblCameraYDiff = body.posY * share;
    camera.dblCameraZDiff = body.posZ * share;
    glTranslated(-camera.dblCameraXDiff, -camera.dblCameraYDiff, -camera.dblCameraZDiff);
}

void DrawTrailsAndClockHands() {
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);  // lines, not tinted by the last map bound
    for (Planet& body : solarSystem.bodies) {
        if (!(body.period > 0)) continue;
        DrawOrbitTrail(body, body.red, body.green, body.blue, 180);
        if (settings.clockhands && body.pointsX) {
            glDisable(GL_BLEND);
            glColor3f(body.red, body.green, body.blue);
            glBegin(GL_LINES);
            glVertex3f(body.posX, body.posY, body.posZ);
            glVertex3f(0, 0, 0);
            glEnd();
        }
    }
}

void DrawBody(int index) {
    Planet& body = solarSystem.bodies[index];
    glPushMatrix();
    glTranslatef(body.posX, body.posY, body.posZ);
    RotateToPole(index);

    glPushMatrix();
    body.spinAngle = SpinAngle(body);
    glRotatef(body.spinAngle, 0, 1, 0);
    glRotatef(-90, 1, 0, 0);
    if (settings.solids) {
        glEnable(GL_LIGHTING);
        if (settings.textures && body.texture != 0) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, body.texture);
            glColor3f(1, 1, 1);
        } else {
            glDisable(GL_TEXTURE_2D);
            glColor3f(body.red, body.green, body.blue);
        }
        glEnable(GL_ALPHA_TEST);
        const int sides = static_cast<int>(settings.polysides);
        gluSphere(scene.quadric, body.displayRadius, sides, sides / 2);
        glDisable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
    }
    if (settings.wireframe) DrawWireBody(body);
    glPopMatrix();

    if (settings.drawmoons) {
        if (settings.textures && body.texture != 0) glEnable(GL_TEXTURE_2D);
        DrawMoons(index);
    }

    if (index == kSun) {
        // From here on every body is lit from the Sun's centre.
        glEnable(GL_LIGHTING);
        glLightfv(GL_LIGHT0, GL_POSITION, kLightAtOrigin);
    }
    glPopMatrix();
}

}  // namespace

void RotateToPole(int index) {
    double frame[16];
    PoleFrame(index, CenturiesFromJ2000(clocks.orbitClock), frame);
    glMultMatrixd(frame);
}

float SpinAngle(const Planet& body) {
    if (body.rotationPeriod == 0) return 0;
    return static_cast<float>(clocks.rotationClock / body.rotationPeriod * 24);
}

void InitScene() {
    textureState.step = 0;
    camera.retargetInit = true;
    camera.distancesDirty = true;

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    glClearColor(0, 0, 0, 1);

    glLightfv(GL_LIGHT0, GL_AMBIENT, scene.lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, scene.lightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, scene.lightSpecular);
    glLightfv(GL_LIGHT0, GL_POSITION, scene.lightPosition);
    glEnable(GL_LIGHT0);

    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT, GL_SPECULAR, scene.materialSpecular);
    glMateriali(GL_FRONT, GL_SHININESS, 128);

    if (!scene.quadric) scene.quadric = gluNewQuadric();
    gluQuadricDrawStyle(scene.quadric, GLU_FILL);
    gluQuadricNormals(scene.quadric, GLU_SMOOTH);
    gluQuadricTexture(scene.quadric, GL_TRUE);

    const GLint filter = renderWindow.hwAccelerated ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);

    DebugLog("Planet TEXs Zeroed.\n");
    InitSolarSystem();
    DebugLog("Solar System Inited.\n");
    InitCamera();
    DebugLog("Camera Inited.\n");
}

void ReinitScene() {
    // Stopped before the table is rebuilt: the loaded comets and asteroids are
    // then moved to the new layout while no loader touches them.
    StopLoaderThread();
    InitSolarSystem();
    RelayCatalogues(CurrentCatalogueInputs());
    camera.retargetInit = true;
    InitCamera();
    UpdateCamera();
    StartLoaderThread();
}

void DrawScene() {
    frameCounts = FrameCounts{};
    LoadTexture();
    // The flag is taken here, by the frame that applies it: whoever raised it
    // (Apply, Cancel, OK) gets the lights of the record at the next frame.
    if (renderWindow.settingsChanged.exchange(false, std::memory_order_acq_rel)) ApplyLightSettings(settings);
    SetFrameState();
    // Depth is cleared in both modes: a line-only frame tests depth too, and a
    // stale buffer from an earlier solid frame would hide its lines.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    UpdatePlanetPositions(settings.realtime, clocks.orbitClock);
    UpdateCamera();

    // The sky turns with the camera but does not move with it.
    glPushMatrix();
    glRotatef(camera.cameraPitch, 1, 0, 0);
    glRotatef(camera.cameraYaw, 0, 1, 0);
    DrawStars();
    glPopMatrix();

    glPushMatrix();
    ApplyCameraTransform();
    if (settings.orbitbrightness > 0) DrawTrailsAndClockHands();
    glEnable(GL_DEPTH_TEST);
    for (int i = 0; i < kBodyCount; ++i) DrawBody(i);

    DrawAsteroids();
    DrawComets();

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);  // the translucent rings do not hide one another
    if (settings.drawminorrings && settings.solids) DrawMinorRings();
    DrawSaturnRing();
    glPopMatrix();

    if (!settings.paused) AdvanceClocks(settings);
}

void SetViewport(int width, int height) {
    if (height == 0) height = 1;
    scene.aspect = static_cast<double>(width) / height;
    const Planet& pluto = solarSystem.bodies[kPluto];
    scene.farPlane = (pluto.aphelion + pluto.displayRadius) * 32.0;
    // Before the orbits exist the far plane would collapse onto the near one.
    if (scene.farPlane <= scene.nearPlane) scene.farPlane = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, scene.aspect, scene.nearPlane, scene.farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Shutdown3D() {
    DebugLog("Starting to Shutdown3D().\n");
    // Nothing the loader thread can touch is freed before it says it is done.
    catalogueLoader.loaderAbort.store(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    while (!catalogueLoader.loaderDone.load()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    FreeTextureTable();
    for (Planet& body : solarSystem.bodies) {
        body.pointsX.reset();
        body.pointsY.reset();
        body.pointsZ.reset();
        body.pointsReady.store(0);
        body.satellites.reset();
        body.satelliteCount = 0;
    }
    ShutdownCatalogues();
    if (scene.quadric) {
        gluDeleteQuadric(scene.quadric);
        scene.quadric = nullptr;
    }
    DebugLog("Finished Shutting down 3D.\n");
}
