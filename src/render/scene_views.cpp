/*
 * Turns a monitor plan into drawable views and keeps one camera per tour for them. Monitors and
 * choice are only stored; the layout later reads them, grows or shrinks the camera list, then
 * rebuilds every view with a pointer into that list. Resizing the list can move the cameras, so
 * views must be rebuilt after it, as the layout does.
 */
#include "render/scene_views.h"

#include <algorithm>
#include <cstddef>

#include "debug_log.h"
#include "settings/settings.h"

namespace {

// Each further view seeds its tour differently, so the monitors do not show
// the same flight.
constexpr uint32_t kSeedStride = 7919;

// Further tour number `index` (1 on; 0 is the primary's) from a fresh camera.
void StartFurtherTour(CameraState& c, size_t index, const SolarSystem& solarSystem, const Settings& s) {
    c = CameraState{};
    c.retargetInit = true;
    c.distancesDirty = true;
    const uint32_t seed = StartingTourSeed() + kSeedStride * static_cast<uint32_t>(index);
    // The remainder keeps the seed within 0 to 32767: a starting seed of 30000 gives tour 1 the
    // sum 37919, hence 5151.
    InitCamera(c, solarSystem, seed % 32768, s);
}

}  // namespace

void SetMonitors(SceneViews& views, const std::vector<MonitorRect>& monitors, int windowLeft, int windowTop) {
    views.monitors = monitors;
    views.window.left = windowLeft;
    views.window.top = windowTop;
}

void SetMonitorChoice(SceneViews& views, MonitorChoice choice) { views.monitorChoice = choice; }

void LayOutSceneViews(SceneViews& views, const SolarSystem& solarSystem, int width, int height,
                      const Settings& settings) {
    SceneViews& s = views;
    s.window.width = width;
    s.window.height = height;
    const std::vector<PlannedView> planned = PlanViews(s.monitors, s.window, s.monitorChoice);
    size_t tours = 1;  // the primary's, and one more for each further tour a view follows
    // Highest tour number plus one, so views on tours 0, 0 and 1 need two cameras.
    for (const PlannedView& p : planned) tours = p.tour + 1 > tours ? p.tour + 1 : tours;
    // Cameras that survive the resize fly on undisturbed; going from one to three starts only 1
    // and 2. Camera 0 is left to InitViewCameras.
    const size_t had = std::max<size_t>(s.cameras.size(), 1);
    s.cameras.resize(tours);
    for (size_t k = had; k < tours; ++k) StartFurtherTour(s.cameras[k], k, solarSystem, settings);
    s.views.assign(planned.size(), SceneView{});
    for (size_t k = 0; k < planned.size(); ++k) {
        const ViewRect& rect = planned[k].rect;
        s.views[k].rect = rect;
        s.views[k].camera = &s.cameras[planned[k].tour];
        s.views[k].primary = k == 0;
        s.views[k].displayScale = s.displayScale;
        DebugLog("View %d: %dx%d at %d,%d of %dx%d. Tour %d.\n", static_cast<int>(k), rect.width, rect.height,
                 rect.x, rect.y, width, height, static_cast<int>(planned[k].tour));
    }
}

void InitViewCameras(SceneViews& views, const SolarSystem& solarSystem, const Settings& s) {
    InitCamera(PrimaryCamera(views), solarSystem, StartingTourSeed(), s);
    std::vector<CameraState>& cameras = views.cameras;
    // Restarted in place without resizing, so the views' camera pointers stay valid.
    for (size_t k = 1; k < cameras.size(); ++k) StartFurtherTour(cameras[k], k, solarSystem, s);
}

CameraState& PrimaryCamera(SceneViews& views) {
    if (views.cameras.empty()) views.cameras.resize(1);
    return views.cameras.front();
}

std::vector<CameraState*> ViewCameras(SceneViews& views) {
    std::vector<CameraState*> cameras;
    for (CameraState& c : views.cameras) cameras.push_back(&c);
    return cameras;
}

const SceneView& PrimaryView(const SceneViews& views) {
    return views.views.front();
}
