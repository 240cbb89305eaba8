#pragma once
// The views one frame draws: one per monitor the window spans, each with a
// camera of its own. One scene, one clock and one set of textures serve them all.
#include <vector>

#include "camera/camera.h"
#include "render/body_points.h"
#include "render/monitor_choice.h"
#include "render/view_layout.h"

struct SceneView {
    ViewRect rect;
    CameraState* camera = nullptr;  // one of SceneViews::cameras
    bool primary = false;           // carries the legend and the status line
    // Bodies smaller than this on screen (pixels) are drawn as points; 0 draws
    // every body as geometry, however small.
    double pointBodyDiameter = kPointBodyDiameter;
    float displayScale = 1.0f;      // the DPI / 96 it is drawn at
};

struct SceneViews {
    std::vector<MonitorRect> monitors;  // as the host reported them; empty: the whole window
    MonitorRect window;                 // the window's place among the monitors
    float displayScale = 1.0f;          // the window's DPI / 96, as the host last reported it
    MonitorChoice monitorChoice = MonitorChoice::EachOwnTour;
    // One per tour, the primary's first (it exists before any layout); views
    // that show the same tour share its camera.
    std::vector<CameraState> cameras = std::vector<CameraState>(1);
    std::vector<SceneView> views;       // the primary first; rebuilt by LayOutSceneViews
};

// The monitors and where the window lies among them, in virtual-screen pixels.
// The views follow at the next LayOutSceneViews (every resize).
void SetMonitors(SceneViews& views, const std::vector<MonitorRect>& monitors, int windowLeft, int windowTop);
// What the monitors show, from the next LayOutSceneViews on.
void SetMonitorChoice(SceneViews& views, MonitorChoice choice);
// The views over a window of width × height as the monitor choice plans them
// (by default one per monitor); a camera tour is started for each further
// tour that has none yet.
void LayOutSceneViews(SceneViews& views, const SolarSystem& solarSystem, int width, int height, const Settings& s);
// Starts every view's tour again, each from a generator of its own: the
// primary's from the starting seed, the others' from seeds of their own.
void InitViewCameras(SceneViews& views, const SolarSystem& solarSystem, const Settings& s);
// The primary view's camera, whether or not the views are laid out yet.
CameraState& PrimaryCamera(SceneViews& views);
// The view that carries the legend and the status line, once the views are
// laid out (SetViewport, LayOutViewsIfNone in render/scene.h).
const SceneView& PrimaryView(const SceneViews& views);
// Every tour's camera, the primary's first, whether or not the views are laid
// out yet: what one step of the world moves.
std::vector<CameraState*> ViewCameras(SceneViews& views);
