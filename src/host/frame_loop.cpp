#include "host/frame_loop.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/loader_flags.h"
#include "bodies/stars.h"
#include "debug_log.h"
#include "gl.h"
#include "host/keyboard.h"
#include "host/render_state.h"
#include "render/overlay.h"
#include "render/scene.h"
#include "settings/run_flags.h"
#include "settings/settings.h"
#include "update/update_check.h"

RenderWindowState renderWindow;

namespace {
std::thread loaderThread;
}

void StartScene() {
    scene.hwAccelerated = renderWindow.hwAccelerated != 0;
    InitScene();
    InitOverlay();
    StartLoaderThread();
}

void ReinitScene() {
    // The loader reads the body table and the settings while it samples the
    // catalogue orbits: stop it before the table is rebuilt, not only after.
    loaderFlags.loaderAbort.store(true);
    WaitForLoaderThread();
    RebuildScene();
    StartLoaderThread();
}

void StopScene() {
    Shutdown3D();
    ShutdownOverlay();
    WaitForLoaderThread();
}

void DrawFrame(const std::function<void()>& swapBuffers) {
    DrawScene();
    DrawOverlay();
    glFlush();
    swapBuffers();
}

void ResizeScene(int width, int height) {
    if (height == 0) height = 1;
    SetViewport(width, height);
    // The legend and the status line sit in the primary monitor's view.
    const ViewRect& primary = PrimaryView().rect;
    ResizeOverlay(primary.width, primary.height, renderWindow.maxHeight);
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

bool OnKey(int virtualKey) { return HandleKeyDown(virtualKey); }

void OnMonitorsChanged(const std::vector<MonitorRect>& monitors, int windowLeft, int windowTop) {
    SetMonitors(monitors, windowLeft, windowTop);
}

bool ShouldThrottle() {
    return (settings.paused != 0 && keyboard.keyMotionCount < 1) || renderWindow.iconic;
}

void ThrottleFrame() {
    if (ShouldThrottle()) std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

void StartLoaderThread() {
    // Whoever restarts the loader has raised loaderAbort, so the old one ends soon.
    WaitForLoaderThread();
    loaderFlags.loaderAbort.store(false);
    loaderFlags.loaderDone.store(false);
    try {
        loaderThread = std::thread(LoaderThreadProc);
    } catch (const std::system_error& error) {
        DebugLog("Loader thread could not start: %s\n", error.what());
        loaderFlags.loaderDone.store(true);
    }
}

void WaitForLoaderThread() {
    if (loaderThread.joinable()) loaderThread.join();
}

void LoaderThreadProc() {
    LoadStarCatalogue();
    DebugLog("Finished Initing Stars.\n");
    InitComets();
    DebugLog("Finished Initing Comets.\n");
    InitAsteroids();
    DebugLog("Finished Initing Asteroids.\n");
    if (cdDrive == 0) CheckForUpdate();
    loaderFlags.loaderDone.store(true);
}
