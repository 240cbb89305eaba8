/*
 * Takes one render window through its life: the host reports its size, DPI and monitors,
 * StartScene builds the scene and starts the loader, PresentNextFrame runs for each frame, and
 * StopScene tears it down. The functions keep no state of their own; everything sits in the
 * RenderWindowState they are given. Its world is shared with the loader thread, which fixes the
 * order of steps when the scene is started or rebuilt.
 */
#include "host/frame_loop.h"

#include <chrono>
#include <thread>

#include "bodies/catalogues.h"
#include "debug_log.h"
#include "gl.h"
#include "host/keyboard.h"
#include "render/display_scale.h"
#include "render/monitor_choice.h"
#include "render/overlay.h"
#include "render/scene.h"

void StartScene(RenderWindowState& window) {
    window.scene.hwAccelerated = window.hwAccelerated != 0;
    InitScene(window.world, window.scene, window.views, window.settings);
    InitOverlay(window.overlay, window.settings);
    // Started last, so the scene and the overlay are set up before the loader works on the same
    // world.
    StartLoaderThread(window.loader, window.world, window.settings);
}

void ReinitScene(RenderWindowState& window) {
    // Stopped before the table is rebuilt: the loaded comets and asteroids are
    // then moved to the new layout while no loader touches them.
    StopLoaderThread(window.loader);
    World& world = window.world;
    RebuildScene(world, window.scene, window.views, window.settings, window.keys);
    // The inputs are computed from the solar system as RebuildScene left it, so this has to follow
    // the rebuild and precede the loader's restart.
    RelayCatalogues(world.catalogues, CurrentCatalogueInputs(world.solarSystem, window.settings));
    StartLoaderThread(window.loader, world, window.settings);
}

void StopScene(RenderWindowState& window) {
    Shutdown3D(window.world, window.scene);
    ShutdownOverlay(window.overlay);
    WaitForLoaderThread(window.loader);
}

bool PresentNextFrame(RenderWindowState& window, FrameHost& host) {
    // Nothing has been touched yet when this returns false: a raised settingsChanged stays up for
    // the frame that does get drawn.
    if (!host.WaitForNextFrame()) return false;
    World& world = window.world;
    // The flag is taken here, by the frame that applies it: whoever raised it
    // (Apply, Cancel, OK) gets the lights of the record at the next frame.
    window.scene.settingsLights = window.settingsChanged.exchange(false, std::memory_order_acq_rel);
    StepScene(world, window.scene, window.views, window.settings, window.keys);
    host.FrameStepped();
    DrawViews(world, window.scene, window.views, window.settings, kPointBodyDiameter);
    EndFrameInstant(world, window.settings);
    // Comes after the views so that it lies over their picture.
    DrawOverlay(window.overlay, world.solarSystem, window.settings, PrimaryView(window.views));
    glFlush();
    host.Present();
    // Rests only after the present, so the screen already shows the latest frame; 300 ms holds the
    // window to about three frames a second.
    if (ShouldThrottle(window)) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return true;
}

void ResizeScene(RenderWindowState& window, int width, int height) {
    // Only the scene sees the 1; OnWindowResized has already stored the reported height in
    // clientHeight.
    if (height == 0) height = 1;
    // Runs before the primary rectangle is read, so the overlay is sized from the views as they
    // stand after the resize.
    SetViewport(window.world, window.scene, window.views, window.settings, width, height);
    // The legend and the status line sit in the primary monitor's view.
    const ViewRect& primary = PrimaryView(window.views).rect;
    ResizeOverlay(window.overlay, window.settings, primary.width, primary.height, window.maxHeight);
}

void OnWindowCreated(RenderWindowState& window, const FrameHost& host, int width, int height) {
    window.clientWidth = width;
    window.clientHeight = height;
    // Under 200 pixels wide: the screen saver's preview.
    if (width < 200) window.smallWindow = true;
    OnDisplayDpi(window, host.DisplayDpi());
    const WindowMonitors monitors = host.Monitors();
    // An empty list leaves the views as they are.
    if (!monitors.monitors.empty()) OnMonitorsChanged(window, monitors);
}

void OnWindowResized(RenderWindowState& window, int width, int height) {
    window.clientWidth = width;
    window.clientHeight = height;
    ResizeScene(window, width, height);
}

void OnWindowIconified(RenderWindowState& window, bool iconic) { window.iconic = iconic; }

bool OnKey(RenderWindowState& window, int virtualKey) {
    return HandleKeyDown(virtualKey, window.settings, window.world, window.keys, window.loader);
}

void OnMonitorsChanged(RenderWindowState& window, const WindowMonitors& monitors) {
    SetMonitors(window.views, monitors.monitors, monitors.windowLeft, monitors.windowTop);
    SetMonitorChoice(window.views, MonitorChoiceFor(window.settings.monitors));
}

void OnDisplayDpi(RenderWindowState& window, int dpi) {
    window.views.displayScale = DisplayScaleForDpi(dpi);
    DebugLog("Display: %d DPI, drawn at %.2f times the size at 96.\n", dpi, double(window.views.displayScale));
}

// A paused scene keeps its full rate while keyMotionCount is 1 or more; a minimised window rests
// in either case.
bool ShouldThrottle(const RenderWindowState& window) {
    return (window.settings.paused != 0 && window.keys.keyMotionCount < 1) || window.iconic;
}
