/*
 * Keeps the scene and its overlay in step: StartScene, DrawFrame, StopScene and ResizeScene each
 * handle the scene first and the overlay second. The loader thread starts last, once both are set
 * up.
 */
#include "host/frame_loop.h"

#include <chrono>
#include <thread>

#include "gl.h"
#include "host/keyboard.h"
#include "host/loader_thread.h"
#include "host/render_state.h"
#include "render/overlay.h"
#include "render/scene.h"
#include "settings/settings.h"

RenderWindowState renderWindow;

void StartScene() {
    InitScene();
    InitOverlay();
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
    ResizeOverlay(width, height);
}

bool ShouldThrottle() {
    // Key motion keeps a paused scene at full rate, but a minimised window rests regardless, at
    // about three frames a second.
    return (settings.paused != 0 && keyboard.keyMotionCount < 1) || renderWindow.iconic;
}

void ThrottleFrame() {
    if (ShouldThrottle()) std::this_thread::sleep_for(std::chrono::milliseconds(300));
}
