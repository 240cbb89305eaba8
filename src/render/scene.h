#pragma once
// The 3D scene as the render window drives it, and the renderer state other
// drawing code shares.
#include "camera/key_rates.h"
#include "gl.h"
#include "orbit/planet.h"
#include "render/catalogue_drawing.h"
#include "render/drawing_queue.h"
#include "render/frame_counts.h"
#include "render/look_state.h"
#include "render/orbit_line_layer.h"
#include "render/scene_views.h"
#include "render/sphere_lists.h"
#include "render/world.h"
#include "settings/settings.h"

struct SceneState {
    float lightAmbient[4] = {0.1f, 0.1f, 0.1f, 1};
    float lightDiffuse[4] = {0.6f, 0.6f, 0.6f, 1};
    float lightSpecular[4] = {1, 1, 1, 1};
    float materialSpecular[4] = {1, 1, 1, 1};
    float lightPosition[4] = {-150, 150, 150, 1};
    // The one quadric every sphere and disk of the scene is drawn with.
    GLUquadric* quadric = nullptr;
    // What the drawing keeps between frames: the bodies' sphere lists and the
    // catalogues' batches, belonging to the rendering context.
    SphereLists sphereLists;
    CatalogueDrawing catalogues;
    // The drawing sent to GL since it last finished.
    DrawingQueue queue;
    double aspect = 1;
    double nearPlane = 0.001;
    double farPlane = 1;
    // Raised by the step when a camera starts a new tour this frame.
    bool newTourLights = false;
    // Raised by the frame loop when the settings changed since the last frame.
    bool settingsLights = false;
    // The host's pixel format is hardware accelerated: InitScene then filters
    // the default texture object linearly.
    bool hwAccelerated = false;
    // Catalogue orbit lines go through the processor-drawn layer
    // (render/orbit_line_layer.h): set by InitScene where GL rasterizes in
    // software, which thousands of thin blended lines slow to a crawl.
    bool orbitLinesInLayer = false;
    // The Milky Way's band leaves out the black parts of its map (set by
    // InitScene where GL rasterizes in software, which pays for every
    // textured pixel; elsewhere the band is the whole sphere).
    bool bandLeavesOutBlack = false;
    // The one layer both catalogues' orbit lines are drawn through, one batch at a time.
    OrbitLineLayer orbitLineLayer;
    // What the last frame drew, counted by the drawing code; reset by the step.
    FrameCounts frameCounts;
    // The Enhanced look's maps, filters and camera between frames.
    LookState look;
};

// Once per rendering context, with the context current.
void InitScene(World& world, SceneState& scene, SceneViews& views, const Settings& s);
// The scene part of ReinitScene (host/frame_loop.h), while no loader runs: the
// body table rebuilt, every view's tour restarted and updated once.
void RebuildScene(World& world, SceneState& scene, SceneViews& views, const Settings& s, const KeyboardState& keys);
// One frame: StepScene, DrawViews, EndFrameInstant.
void DrawScene(World& world, SceneState& scene, SceneViews& views, const Settings& s, const KeyboardState& keys);
// The views laid out when there are none, the world stepped (StepFrame) and
// the step applied to GL (ApplyStepToGl): the frame's instant, not yet drawn.
void StepScene(World& world, SceneState& scene, SceneViews& views, const Settings& s, const KeyboardState& keys);
// ClearFrame, then every view drawn (RenderView) with bodies smaller than
// pointBodyDiameter pixels on screen as points. The same instant may be drawn
// more than once.
void DrawViews(const World& world, SceneState& scene, const SceneViews& views, const Settings& s,
               double pointBodyDiameter);
// The clocks advance unless paused: the next frame shows the next instant.
void EndFrameInstant(World& world, const Settings& s);
// Moves the world once per frame: the bodies and moons along their orbits,
// every view's camera, the spin angles and the cameras' shifts towards their
// targets. No GL: what the step changed that lives in GL is ApplyStepToGl's.
void StepFrame(World& world, SceneState& scene, SceneViews& views, const Settings& s, const KeyboardState& keys);
// After the step, once per frame: one more texture loaded, and the light
// settings applied when they changed or a tour starts anew.
void ApplyStepToGl(World& world, SceneState& scene, const Settings& s);
// The frame's drawing state, and the whole window cleared.
void ClearFrame(SceneState& scene, const Settings& s);
// Draws the scene as the view's camera sees it into the view's rectangle;
// reads the world and the camera, changes only OpenGL state.
void RenderView(const World& world, SceneState& scene, const SceneView& view, const Settings& s);
// The projection for the window, and one view per monitor laid out over it.
void SetViewport(const World& world, SceneState& scene, SceneViews& views, const Settings& s, int width, int height);
// Before any resize has laid the views out: one view over the current viewport.
void LayOutViewsIfNone(const World& world, SceneViews& views, const Settings& s);
void Shutdown3D(World& world, SceneState& scene);    // before the rendering context is released

// Copies the four light settings into the light and material colours and applies them.
void ApplyLightSettings(SceneState& scene, const Settings& s);
// Applies the light and material colours and the light's position as they are.
void ApplyLights(const SceneState& scene);

// Turns the matrix's y axis onto the pole of body `index` (0 to 9) at the
// orbit clock's date: the body's equator becomes the xz plane.
void RotateToPole(int index, double orbitClock);
