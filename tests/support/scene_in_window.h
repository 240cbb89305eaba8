#pragma once
// The scene started the way a host starts it, in a window of the given size
// that the current off-screen context stands for: the render window's record
// made anew, the window created, the scene started, the window sized.
#include <new>

#include "host/frame_loop.h"
#include "host/render_state.h"

// The render window's record as a fresh start has it. The world in it holds
// the loader's atomics, so it is made anew in place; no loader may run.
inline void RenewRenderWindow() {
    renderWindow.~RenderWindowState();
    new (&renderWindow) RenderWindowState();
}

inline void StartSceneInWindow(int width, int height) {
    RenewRenderWindow();
    renderWindow.maxHeight = height;
    OnWindowCreated(width, height);
    StartScene();
    OnWindowResized(width, height);
}
