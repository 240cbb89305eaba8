#include "render/scene.h"

#include <chrono>
#include <thread>

#include "bodies/catalogues.h"
#include "debug_log.h"
#include "gl.h"
#include "host/frame_loop.h"
#include "host/render_state.h"

void InitScene() {
    glClearColor(0, 0, 0, 1);
}

void ReinitScene() {
    StartLoaderThread();
}

void DrawScene() {
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetViewport(int width, int height) {
    if (height == 0) height = 1;
    glViewport(0, 0, width, height);
}

void Shutdown3D() {
    DebugLog("Starting to Shutdown3D().\n");
    // Nothing the loader thread can touch is freed before it says it is done.
    renderWindow.loaderAbort.store(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    while (!renderWindow.loaderDone.load()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ShutdownCatalogues();
    DebugLog("Finished Shutting down 3D.\n");
}
