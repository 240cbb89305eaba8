#include "host/frame_loop.h"

#include <chrono>
#include <thread>

#include "bodies/catalogues.h"
#include "debug_log.h"
#include "gl.h"
#include "host/keyboard.h"
#include "host/loader_thread.h"
#include "host/render_state.h"
#include "render/display_scale.h"
#include "render/monitor_choice.h"
#include "render/overlay.h"
#include "render/scene.h"
#include "settings/run_flags.h"
#include "settings/settings.h"

RenderWindowState renderWindow;

void StartScene() {
    renderWindow.scene.hwAccelerated = renderWindow.hwAccelerated != 0;
    InitScene(renderWindow.world, renderWindow.scene, renderWindow.views, settings);
    InitOverlay(renderWindow.overlay, settings);
    StartLoaderThread(renderWindow.world);
}

void ReinitScene() {
    // Stopped before the table is rebuilt: the loaded comets and asteroids are
    // then moved to the new layout while no loader touches them.
    StopLoaderThread();
    World& world = renderWindow.world;
    RebuildScene(world, renderWindow.scene, renderWindow.views, settings, keyboard);
    RelayCatalogues(world.catalogues, CurrentCatalogueInputs(world.solarSystem, settings));
    StartLoaderThread(world);
}

void StopScene() {
    Shutdown3D(renderWindow.world, renderWindow.scene);
    ShutdownOverlay(renderWindow.overlay);
    WaitForLoaderThread();
}

bool PresentNextFrame(FrameHost& host) {
    if (!host.WaitForNextFrame()) return false;
    World& world = renderWindow.world;
    StepScene(world, renderWindow.scene, renderWindow.views, settings, keyboard);
    host.FrameStepped();
    DrawViews(world, renderWindow.scene, renderWindow.views, settings, kPointBodyDiameter);
    EndFrameInstant(world, settings);
    DrawOverlay(renderWindow.overlay, world.solarSystem, settings, PrimaryView(renderWindow.views));
    glFlush();
    host.Present();
    if (ShouldThrottle()) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return true;
}

void ResizeScene(int width, int height) {
    if (height == 0) height = 1;
    SetViewport(renderWindow.world, renderWindow.scene, renderWindow.views, settings, width, height);
    // The legend and the status line sit in the primary monitor's view.
    const ViewRect& primary = PrimaryView(renderWindow.views).rect;
    ResizeOverlay(renderWindow.overlay, settings, primary.width, primary.height, renderWindow.maxHeight);
}

void OnWindowCreated(int width, int height) {
    renderWindow.clientWidth = width;
    renderWindow.clientHeight = height;
    // Under 200 pixels wide: the screen saver's preview.
    if (width < 200) renderWindow.smallWindow = true;
}

void OnWindowResized(int width, int height) {
    renderWindow.clientWidth = width;
    renderWindow.clientHeight = height;
    ResizeScene(width, height);
}

void OnWindowIconified(bool iconic) { renderWindow.iconic = iconic; }

bool OnKey(int virtualKey) { return HandleKeyDown(renderWindow.world, virtualKey); }

void OnMonitorsChanged(const std::vector<MonitorRect>& monitors, int windowLeft, int windowTop) {
    SetMonitors(renderWindow.views, monitors, windowLeft, windowTop);
    SetMonitorChoice(renderWindow.views, MonitorChoiceFor(settings.monitors));
}

void OnDisplayDpi(int dpi) {
    renderWindow.views.displayScale = DisplayScaleForDpi(dpi);
    DebugLog("Display: %d DPI, drawn at %.2f times the size at 96.\n", dpi, double(renderWindow.views.displayScale));
}

bool ShouldThrottle() {
    return (settings.paused != 0 && keyboard.keyMotionCount < 1) || renderWindow.iconic;
}
