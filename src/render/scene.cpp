#include "render/scene.h"

#include <chrono>
#include <thread>

#include "bodies/catalogues.h"
#include "bodies/loader_flags.h"
#include "camera/camera.h"
#include "debug_log.h"
#include "orbit/body_motion.h"
#include "orbit/body_table.h"
#include "orbit/clocks.h"
#include "orbit/poles.h"
#include "orbit/real_sky.h"
#include "render/atmosphere.h"
#include "render/blend_layer.h"
#include "render/catalogue_draw.h"
#include "render/display_scale.h"
#include "render/frame_counts.h"
#include "render/map_filters.h"
#include "render/moon_draw.h"
#include "render/orbit_drawing.h"
#include "render/orbit_line_layer.h"
#include "render/rings.h"
#include "render/shadows.h"
#include "render/solar_system_init.h"
#include "render/sun_look.h"
#include "render/textures.h"
#include "render/wire_shapes.h"
#include "settings/run_flags.h"

SceneState scene;
FrameCounts frameCounts;

namespace {

const float kLightAtOrigin[4] = {0, 0, 0, 1};

// Per-frame switches for solid bodies, or for lines only.
void SetFrameState(const Settings& s) {
    if (s.solids) {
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
        if (s.textures) {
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

// Viewer distance and angles, then the shift towards the target body that
// the step worked out.
void ApplyCameraTransform(const CameraState& c, const Settings& s) {
    glTranslatef(0, 0, -c.cameraDistance);
    glRotatef(c.cameraPitch, 1, 0, 0);
    glRotatef(c.cameraYaw, 0, 1, 0);
    if (CameraFollowsTarget(c, s)) glTranslated(-c.dblCameraXDiff, -c.dblCameraYDiff, -c.dblCameraZDiff);
}

// The view's rectangle of the window, seen through the 45° perspective with
// the far plane SetViewport worked out.
void ApplyViewProjection(const ViewRect& rect) {
    const int height = rect.height == 0 ? 1 : rect.height;
    glViewport(rect.x, rect.y, rect.width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(rect.width) / height, scene.nearPlane, scene.farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void DrawTrailsAndClockHands(const Settings& s) {
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);  // lines, not tinted by the last map bound
    if (s.enhancedlook) BeginSmoothLines();
    for (const Planet& body : solarSystem.bodies) {
        if (!(body.period > 0)) continue;
        DrawOrbitTrail(s, body, body.red, body.green, body.blue, 180);
        if (s.clockhands && body.pointsX) {
            glDisable(GL_BLEND);
            glColor3f(body.red, body.green, body.blue);
            glBegin(GL_LINES);
            glVertex3f(body.posX, body.posY, body.posZ);
            glVertex3f(0, 0, 0);
            glEnd();
        }
    }
    if (s.enhancedlook) EndSmoothLines();
}

void DrawBody(const Settings& s, int index, double pixelsPerUnit) {
    const Planet& body = solarSystem.bodies[index];
    glPushMatrix();
    glTranslatef(body.posX, body.posY, body.posZ);
    RotateToPole(index);

    glPushMatrix();
    glRotatef(body.spinAngle, 0, 1, 0);
    glRotatef(-90, 1, 0, 0);
    const GLuint texture = RecordTexture(body);
    if (s.solids) {
        glEnable(GL_LIGHTING);
        if (s.textures && texture != 0) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, texture);
            glColor3f(1, 1, 1);
        } else {
            glDisable(GL_TEXTURE_2D);
            glColor3f(body.red, body.green, body.blue);
        }
        glEnable(GL_ALPHA_TEST);
        const int sides = static_cast<int>(s.polysides);
        const bool selfLit = index == kSun && s.enhancedlook;
        if (selfLit) LightSunFromWithin();
        scene.sphereLists.Draw(scene.quadric, body.displayRadius, sides);
        if (selfLit) RestoreSceneLight();
        if (index == kEarth && s.enhancedlook && s.textures) {
            DrawEarthClouds(scene.look.atmospheres, MipmapMinification(scene.look.mapFilters), body.displayRadius,
                            sides, clocks.orbitClock * 365.25, pixelsPerUnit, scene.quadric, scene.sphereLists);
        }
        glDisable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
    }
    if (s.wireframe) DrawWireBody(s, body);
    glPopMatrix();

    if (s.enhancedlook && s.solids) DrawLimbGlow(scene.look.atmospheres, index, pixelsPerUnit);

    if (s.drawmoons) {
        if (s.textures && texture != 0) glEnable(GL_TEXTURE_2D);
        DrawMoons(s, index, scene.quadric, scene.sphereLists, pixelsPerUnit, scene.look.atmospheres);
    }
    if (s.enhancedlook && s.solids) DrawShadowsOnBody(s, index, pixelsPerUnit, scene.look.shadowMaps);

    if (index == kSun) {
        // From here on every body is lit from the Sun's centre.
        glEnable(GL_LIGHTING);
        glLightfv(GL_LIGHT0, GL_POSITION, kLightAtOrigin);
    }
    glPopMatrix();
}

// Steps the tour of every view's camera, noting whether a tour starts anew
// (it takes the light settings).
void StepCameras(const Settings& s, const KeyboardState& keys, const std::vector<CameraState*>& cameras) {
    bool newTour = false;
    for (const CameraState* c : cameras) newTour = newTour || c->retargetInit;
    scene.newTourLights = newTour;
    for (CameraState* c : cameras) UpdateCamera(*c, s, keys);
}

// The scene's shift towards each camera's target, once the bodies have moved.
void StepCameraOffsets(const Settings& s, const std::vector<CameraState*>& cameras) {
    for (CameraState* c : cameras) UpdateCameraOffset(*c, s);
}

}  // namespace

void RotateToPole(int index) {
    double frame[16];
    PoleFrame(index, CenturiesFromJ2000(clocks.orbitClock), frame);
    glMultMatrixd(frame);
}

void InitScene(SceneViews& views) {
    scene.orbitLinesInLayer = IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    textureState.step = 0;
    ForgetMapFilters(scene.look.mapFilters);
    PrimaryCamera(views).retargetInit = true;
    PrimaryCamera(views).distancesDirty = true;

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

    const GLint filter = scene.hwAccelerated ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);

    DebugLog("Planet TEXs Zeroed.\n");
    InitSolarSystem();
    DebugLog("Solar System Inited.\n");
    // A start steps the clocks once before its first frame.
    AdvanceClocks(settings);
    InitViewCameras(views, settings);
    DebugLog("Camera Inited.\n");
}

void RebuildScene(SceneViews& views, const KeyboardState& keys) {
    InitSolarSystem();
    PrimaryCamera(views).retargetInit = true;
    AdvanceClocks(settings);  // as at the start
    InitViewCameras(views, settings);
    // A new tour applies the light settings before its first update.
    ApplyLightSettings(settings);
    for (CameraState* c : ViewCameras(views)) UpdateCamera(*c, settings, keys);
}

void StepFrame(SceneViews& views, const KeyboardState& keys) {
    // Bound once for the whole step.
    const Settings& s = settings;
    const std::vector<CameraState*> cameras = ViewCameras(views);
    frameCounts = FrameCounts{};
    // The flag is taken here, by the frame that applies it: whoever raised it
    // (Apply, Cancel, OK) gets the lights of the record at the next frame.
    scene.settingsLights = settingsChanged.exchange(false, std::memory_order_acq_rel);
    UpdateBodyPositions();
    UpdateMoonPositions();
    StepCameras(s, keys, cameras);
    // After the cameras: the geosynchronous view follows last frame's spin.
    UpdateSpinAngles();
    StepCameraOffsets(s, cameras);
}

void ApplyStepToGl(const Settings& s) {
    LoadTexture();
    ApplyMapFilters(scene.look.mapFilters, s.enhancedlook != 0);
    if (scene.settingsLights || scene.newTourLights) ApplyLightSettings(s);
}

void ClearFrame() {
    SetFrameState(settings);
    // Depth is cleared in both modes: a line-only frame tests depth too, and a
    // stale buffer from an earlier solid frame would hide its lines.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene.queue.Forget();
}

void RenderView(const SceneView& view) {
    // Bound once; everything below reads these and the view.
    const Settings& s = settings;
    const CameraState& c = *view.camera;
    SetFrameState(s);
    glLineWidth(ScaledLineWidth(view.displayScale));
    // A new tour's first frame is lit as the light settings leave light 0:
    // from (-150, 150, 150) until the Sun takes over.
    if (scene.newTourLights) ApplyLights();
    ApplyViewProjection(view.rect);

    // The sky turns with the camera but does not move with it.
    glPushMatrix();
    glRotatef(c.cameraPitch, 1, 0, 0);
    glRotatef(c.cameraYaw, 0, 1, 0);
    DrawStars(view, scene.catalogues.stars, scene.queue);
    scene.queue.WaitIfMuchQueued();
    glPopMatrix();

    glPushMatrix();
    ApplyCameraTransform(c, s);
    if (s.orbitbrightness > 0) DrawTrailsAndClockHands(s);
    glEnable(GL_DEPTH_TEST);
    if (s.enhancedlook) NoteCameraForAtmospheres(scene.look.atmospheres);
    const double pixelsPerUnit = PixelsPerUnit(view.rect);
    for (int i = 0; i < kBodyCount; ++i) DrawBody(s, i, pixelsPerUnit);
    scene.queue.WaitIfMuchQueued();

    DrawAsteroids(s, view.pointBodyDiameter, scene.catalogues.asteroids, scene.queue);
    scene.queue.WaitIfMuchQueued();
    DrawComets(s, c, view.pointBodyDiameter, scene.catalogues.comets, scene.queue);
    scene.queue.WaitIfMuchQueued();
    if (s.enhancedlook && s.solids) DrawSunGlow(view, scene.look.sunGlow);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);  // the translucent rings do not hide one another
    if (s.drawminorrings && s.solids) DrawMinorRings(s);
    DrawSaturnRing(s);
    if (s.enhancedlook && s.solids) DrawSaturnShadowOnRing(pixelsPerUnit);
    glPopMatrix();
}

void LayOutViewsIfNone(SceneViews& views) {
    if (!views.views.empty()) return;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    LayOutSceneViews(views, viewport[2], viewport[3], settings);
}

void StepScene(SceneViews& views, const KeyboardState& keys) {
    LayOutViewsIfNone(views);
    StepFrame(views, keys);
    ApplyStepToGl(settings);
}

void DrawViews(const SceneViews& views, double pointBodyDiameter) {
    ClearFrame();
    for (SceneView view : views.views) {
        view.pointBodyDiameter = pointBodyDiameter;
        RenderView(view);
    }
}

void EndFrameInstant() {
    if (!settings.paused) AdvanceClocks(settings);
}

void DrawScene(SceneViews& views, const KeyboardState& keys) {
    StepScene(views, keys);
    DrawViews(views, kPointBodyDiameter);
    EndFrameInstant();
}

void SetViewport(SceneViews& views, int width, int height) {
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
    LayOutSceneViews(views, width, height, settings);
}

void Shutdown3D() {
    DebugLog("Starting to Shutdown3D().\n");
    // Nothing the loader thread can touch is freed before it says it is done.
    loaderFlags.loaderAbort.store(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    while (!loaderFlags.loaderDone.load()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    DeleteLoadedTextures();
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
    FreeStarDrawing(scene.catalogues.stars);
    scene.sphereLists.Free();
    scene.orbitLineLayer.Free();
    FreeSunGlow(scene.look.sunGlow);
    FreeShadowMaps(scene.look.shadowMaps);
    FreeAtmospheres(scene.look.atmospheres);
    if (scene.quadric) {
        gluDeleteQuadric(scene.quadric);
        scene.quadric = nullptr;
    }
    DebugLog("Finished Shutting down 3D.\n");
}
