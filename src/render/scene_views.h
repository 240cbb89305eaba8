#pragma once
// The views one frame draws: one per monitor the window spans, each with a
// camera of its own. One scene, one clock and one set of textures serve them all.
#include <vector>

#include "camera/camera.h"
#include "render/monitor_choice.h"
#include "render/view_layout.h"

struct SceneView {
    ViewRect rect;
    CameraState* camera = nullptr;  // the primary view looks through `camera`
    bool primary = false;           // carries the legend and the status line
    float displayScale = 1.0f;      // the DPI / 96 it is drawn at
};

struct SceneViews {
    std::vector<MonitorRect> monitors;  // as the host reported them; empty: the whole window
    MonitorRect window;                 // the window's place among the monitors
    float displayScale = 1.0f;          // the window's DPI / 96, as the host last reported it
    MonitorChoice monitorChoice = MonitorChoice::EachOwnTour;
    std::vector<CameraState> cameras;   // of the views after the primary one
    std::vector<SceneView> views;       // the primary first; rebuilt by LayOutSceneViews
};

extern SceneViews sceneViews;

// The monitors and where the window lies among them, in virtual-screen pixels.
// The views follow at the next LayOutSceneViews (every resize).
void SetMonitors(const std::vector<MonitorRect>& monitors, int windowLeft, int windowTop);
// What the monitors show, from the next LayOutSceneViews on.
void SetMonitorChoice(MonitorChoice choice);
// The views over a window of width × height as the monitor choice plans them
// (by default one per monitor); a camera tour is started for each further
// tour that has none yet.
void LayOutSceneViews(int width, int height);
// Starts the tours of the views after the primary one again (the primary's is
// InitCamera's); each draws from a generator of its own.
void InitViewCameras();
// The view that carries the legend and the status line.
const SceneView& PrimaryView();
// Every view's camera, the primary's first, whether or not the views are laid
// out yet: what one step of the world moves.
std::vector<CameraState*> ViewCameras();
