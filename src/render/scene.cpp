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
void ApplyCameraTransform(const SolarSystem& solarSystem, const CameraState& c, const Settings& s) {
    glTranslatef(0, 0, -c.cameraDistance);
    glRotatef(c.cameraPitch, 1, 0, 0);
    glRotatef(c.cameraYaw, 0, 1, 0);
    if (CameraFollowsTarget(c, solarSystem, s)) glTranslated(-c.dblCameraXDiff, -c.dblCameraYDiff, -c.dblCameraZDiff);
}

// The view's rectangle of the window, seen through the 45° perspective with
// the far plane SetViewport worked out.
void ApplyViewProjection(const SceneState& scene, const ViewRect& rect) {
    const int height = rect.height == 0 ? 1 : rect.height;
    glViewport(rect.x, rect.y, rect.width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(rect.width) / height, scene.nearPlane, scene.farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void DrawTrailsAndClockHands(const SolarSystem& solarSystem, const Settings& s) {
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

void DrawBody(const Settings& s, const World& world, SceneState& scene, int index, double pixelsPerUnit) {
    const Planet& body = world.solarSystem.bodies[index];
    glPushMatrix();
    glTranslatef(body.posX, body.posY, body.posZ);
    RotateToPole(index, world.clocks.orbitClock);

    if (s.enhancedlook) {
        NoteMapSeenAcross(world.textures, body, PixelsAcrossNearSide(body.displayRadius, pixelsPerUnit));
    }

    glPushMatrix();
    glRotatef(body.spinAngle, 0, 1, 0);
    glRotatef(-90, 1, 0, 0);
    const GLuint texture = RecordTexture(world.textures, body);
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
        if (selfLit) RestoreSceneLight(scene);
        if (index == kEarth && s.enhancedlook && s.textures) {
            DrawEarthClouds(scene.look.atmospheres, MipmapMinification(scene.look.mapFilters), body.displayRadius,
                            sides, world.clocks.orbitClock * 365.25, pixelsPerUnit, scene.quadric, scene.sphereLists,
                            s.texturedir);
        }
        glDisable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
    }
    if (s.wireframe) DrawWireBody(s, body);
    glPopMatrix();

    if (s.enhancedlook && s.solids) DrawLimbGlow(scene.look.atmospheres, body, index, pixelsPerUnit);

    if (s.drawmoons) {
        if (s.textures && texture != 0) glEnable(GL_TEXTURE_2D);
        DrawMoons(s, world, index, scene, pixelsPerUnit);
    }
    if (s.enhancedlook && s.solids) DrawShadowsOnBody(s, world, index, pixelsPerUnit, scene.look.shadowMaps);

    if (index == kSun) {
        // From here on every body is lit from the Sun's centre.
        glEnable(GL_LIGHTING);
        glLightfv(GL_LIGHT0, GL_POSITION, kLightAtOrigin);
    }
    glPopMatrix();
}

// Steps the tour of every view's camera, noting whether a tour starts anew
// (it takes the light settings).
void StepCameras(const SolarSystem& solarSystem, SceneState& scene, const Settings& s, const KeyboardState& keys,
                 const std::vector<CameraState*>& cameras) {
    bool newTour = false;
    for (const CameraState* c : cameras) newTour = newTour || c->retargetInit;
    scene.newTourLights = newTour;
    for (CameraState* c : cameras) UpdateCamera(*c, solarSystem, s, keys);
}

// The scene's shift towards each camera's target, once the bodies have moved.
void StepCameraOffsets(const SolarSystem& solarSystem, const Settings& s, const std::vector<CameraState*>& cameras) {
    for (CameraState* c : cameras) UpdateCameraOffset(*c, solarSystem, s);
}

}  // namespace

void RotateToPole(int index, double orbitClock) {
    double frame[16];
    PoleFrame(index, CenturiesFromJ2000(orbitClock), frame);
    glMultMatrixd(frame);
}

void InitScene(World& world, SceneState& scene, SceneViews& views, const Settings& s) {
    scene.orbitLinesInLayer = IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    scene.bandLeavesOutBlack = scene.orbitLinesInLayer;
    world.textures.step = 0;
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
    InitSolarSystem(world, s);
    DebugLog("Solar System Inited.\n");
    // A start steps the clocks once before its first frame.
    AdvanceClocks(world.clocks, s);
    InitViewCameras(views, world.solarSystem, s);
    DebugLog("Camera Inited.\n");
}

void RebuildScene(World& world, SceneState& scene, SceneViews& views, const Settings& s, const KeyboardState& keys) {
    InitSolarSystem(world, s);
    PrimaryCamera(views).retargetInit = true;
    AdvanceClocks(world.clocks, s);  // as at the start
    InitViewCameras(views, world.solarSystem, s);
    // A new tour applies the light settings before its first update.
    ApplyLightSettings(scene, s);
    for (CameraState* c : ViewCameras(views)) UpdateCamera(*c, world.solarSystem, s, keys);
}

void StepFrame(World& world, SceneState& scene, SceneViews& views, const Settings& s, const KeyboardState& keys) {
    const std::vector<CameraState*> cameras = ViewCameras(views);
    scene.frameCounts = FrameCounts{};
    scene.catalogues.comets.tailChance.NewInstant();
    SolarSystem& solarSystem = world.solarSystem;
    UpdateBodyPositions(solarSystem, world.clocks, s);
    UpdateMoonPositions(solarSystem, world.clocks, s);
    StepCameras(solarSystem, scene, s, keys, cameras);
    // After the cameras: the geosynchronous view follows last frame's spin.
    UpdateSpinAngles(solarSystem, world.clocks);
    StepCameraOffsets(solarSystem, s, cameras);
}

void ApplyStepToGl(World& world, SceneState& scene, const Settings& s) {
    LoadTexture(world.textures, s);
    ApplyMapFilters(scene.look.mapFilters, world, s.enhancedlook != 0);
    if (scene.settingsLights || scene.newTourLights) ApplyLightSettings(scene, s);
}

void ClearFrame(SceneState& scene, const Settings& s) {
    SetFrameState(s);
    // Depth is cleared in both modes: a line-only frame tests depth too, and a
    // stale buffer from an earlier solid frame would hide its lines.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene.queue.Forget();
    // The same instant drawn again flickers as it did.
    scene.catalogues.comets.tailChance.Replay();
}

void RenderView(const World& world, SceneState& scene, const SceneView& view, const Settings& s) {
    // Bound once; everything below reads it, the settings and the view.
    const CameraState& c = *view.camera;
    SetFrameState(s);
    glLineWidth(ScaledLineWidth(view.displayScale));
    // A new tour's first frame is lit as the light settings leave light 0:
    // from (-150, 150, 150) until the Sun takes over.
    if (scene.newTourLights) ApplyLights(scene);
    ApplyViewProjection(scene, view.rect);

    // The sky turns with the camera but does not move with it.
    glPushMatrix();
    glRotatef(c.cameraPitch, 1, 0, 0);
    glRotatef(c.cameraYaw, 0, 1, 0);
    DrawStars(s, view, world, scene);
    scene.queue.FlushIfMuchQueued();
    glPopMatrix();

    glPushMatrix();
    ApplyCameraTransform(world.solarSystem, c, s);
    if (s.orbitbrightness > 0) DrawTrailsAndClockHands(world.solarSystem, s);
    glEnable(GL_DEPTH_TEST);
    if (s.enhancedlook) NoteCameraForAtmospheres(scene.look.atmospheres);
    const double pixelsPerUnit = PixelsPerUnit(view.rect);
    for (int i = 0; i < kBodyCount; ++i) DrawBody(s, world, scene, i, pixelsPerUnit);
    scene.queue.FlushIfMuchQueued();

    if (scene.orbitLinesInLayer) {
        // Both catalogues' orbit lines go through the one layer, laid over
        // the frame once: each lay-over costs a textured pixel for every
        // pixel of the view. The bodies go over it, so where a comet's line
        // crosses an asteroid the asteroid covers it (a few pixels), not the
        // other way round as when the lines go one by one to GL.
        DrawAsteroids(s, world, view.pointBodyDiameter, CatalogueParts::kOrbitLines, scene);
        DrawComets(s, world, c, view.pointBodyDiameter, CatalogueParts::kOrbitLines, scene);
        scene.orbitLineLayer.End();
        DrawAsteroids(s, world, view.pointBodyDiameter, CatalogueParts::kBodies, scene);
        scene.queue.FlushIfMuchQueued();
        DrawComets(s, world, c, view.pointBodyDiameter, CatalogueParts::kBodies, scene);
    } else {
        DrawAsteroids(s, world, view.pointBodyDiameter, CatalogueParts::kBoth, scene);
        scene.queue.FlushIfMuchQueued();
        DrawComets(s, world, c, view.pointBodyDiameter, CatalogueParts::kBoth, scene);
    }
    scene.queue.FlushIfMuchQueued();
    if (s.enhancedlook && s.solids) DrawSunGlow(scene, view, world.solarSystem.bodies[kSun]);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);  // the translucent rings do not hide one another
    if (s.drawminorrings && s.solids) DrawMinorRings(s, world);
    DrawSaturnRing(s, world, scene.quadric, pixelsPerUnit);
    if (s.enhancedlook && s.solids) DrawSaturnShadowOnRing(world, pixelsPerUnit);
    glPopMatrix();
}

void LayOutViewsIfNone(const World& world, SceneViews& views, const Settings& s) {
    if (!views.views.empty()) return;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    LayOutSceneViews(views, world.solarSystem, viewport[2], viewport[3], s);
}

void StepScene(World& world, SceneState& scene, SceneViews& views, const Settings& s, const KeyboardState& keys) {
    LayOutViewsIfNone(world, views, s);
    StepFrame(world, scene, views, s, keys);
    ApplyStepToGl(world, scene, s);
}

void DrawViews(const World& world, SceneState& scene, const SceneViews& views, const Settings& s,
               double pointBodyDiameter) {
    ClearFrame(scene, s);
    for (SceneView view : views.views) {
        view.pointBodyDiameter = pointBodyDiameter;
        RenderView(world, scene, view, s);
    }
}

void EndFrameInstant(World& world, const Settings& s) {
    if (!s.paused) AdvanceClocks(world.clocks, s);
}

void DrawScene(World& world, SceneState& scene, SceneViews& views, const Settings& s, const KeyboardState& keys) {
    StepScene(world, scene, views, s, keys);
    DrawViews(world, scene, views, s, kPointBodyDiameter);
    EndFrameInstant(world, s);
}

void SetViewport(const World& world, SceneState& scene, SceneViews& views, const Settings& s, int width, int height) {
    if (height == 0) height = 1;
    scene.aspect = static_cast<double>(width) / height;
    const Planet& pluto = world.solarSystem.bodies[kPluto];
    scene.farPlane = (pluto.aphelion + pluto.displayRadius) * 32.0;
    // Before the orbits exist the far plane would collapse onto the near one.
    if (scene.farPlane <= scene.nearPlane) scene.farPlane = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, scene.aspect, scene.nearPlane, scene.farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    LayOutSceneViews(views, world.solarSystem, width, height, s);
}

void Shutdown3D(World& world, SceneState& scene) {
    DebugLog("Starting to Shutdown3D().\n");
    // Nothing the loader thread can touch is freed before it says it is done.
    LoaderFlags& loaderFlags = world.catalogues.loaderFlags;
    loaderFlags.loaderAbort.store(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    while (!loaderFlags.loaderDone.load()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    DeleteLoadedTextures(world.textures);
    FreeTextureTable(world.textures);
    for (Planet& body : world.solarSystem.bodies) {
        body.pointsX.reset();
        body.pointsY.reset();
        body.pointsZ.reset();
        body.pointsReady.store(0);
        body.satellites.reset();
        body.satelliteCount = 0;
    }
    ShutdownCatalogues(world.catalogues);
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
