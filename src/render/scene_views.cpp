#include "render/scene_views.h"

#include <cstddef>

#include "debug_log.h"

SceneViews sceneViews;

namespace {

// Each further view seeds its tour differently, so the monitors do not show
// the same flight.
constexpr uint32_t kSeedStride = 7919;

void StartTour(CameraState& c, size_t index) {
    c = CameraState{};
    c.retargetInit = true;
    c.distancesDirty = true;
    const uint32_t seed = StartingTourSeed() + kSeedStride * static_cast<uint32_t>(index + 1);
    InitCamera(c, seed % 32768);
}

}  // namespace

void SetMonitors(const std::vector<MonitorRect>& monitors, int windowLeft, int windowTop) {
    sceneViews.monitors = monitors;
    sceneViews.window.left = windowLeft;
    sceneViews.window.top = windowTop;
}

void SetMonitorChoice(MonitorChoice choice) { sceneViews.monitorChoice = choice; }

void LayOutSceneViews(int width, int height) {
    SceneViews& s = sceneViews;
    s.window.width = width;
    s.window.height = height;
    const std::vector<PlannedView> planned = PlanViews(s.monitors, s.window, s.monitorChoice);
    size_t further = 0;
    for (const PlannedView& p : planned) further = p.tour > further ? p.tour : further;
    const size_t had = s.cameras.size();
    s.cameras.resize(further);
    for (size_t k = had; k < further; ++k) StartTour(s.cameras[k], k);
    s.views.assign(planned.size(), SceneView{});
    for (size_t k = 0; k < planned.size(); ++k) {
        const ViewRect& rect = planned[k].rect;
        s.views[k].rect = rect;
        s.views[k].camera = planned[k].tour == 0 ? &camera : &s.cameras[planned[k].tour - 1];
        s.views[k].primary = k == 0;
        s.views[k].displayScale = s.displayScale;
        DebugLog("View %d: %dx%d at %d,%d of %dx%d. Tour %d.\n", static_cast<int>(k), rect.width, rect.height,
                 rect.x, rect.y, width, height, static_cast<int>(planned[k].tour));
    }
}

void InitViewCameras() {
    for (size_t k = 0; k < sceneViews.cameras.size(); ++k) StartTour(sceneViews.cameras[k], k);
}

std::vector<CameraState*> ViewCameras() {
    std::vector<CameraState*> cameras{&camera};
    for (CameraState& c : sceneViews.cameras) cameras.push_back(&c);
    return cameras;
}

const SceneView& PrimaryView() {
    if (sceneViews.views.empty()) LayOutSceneViews(sceneViews.window.width, sceneViews.window.height);
    return sceneViews.views.front();
}
