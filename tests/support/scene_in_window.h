#pragma once
// The scene started the way a host starts it, in a window of the given size
// that the current off-screen context stands for: the render window's record
// made anew, the window created, the scene started, the window sized.
#include "host/frame_loop.h"
#include "host/render_state.h"

inline void StartSceneInWindow(int width, int height) {
    renderWindow = RenderWindowState{};
    renderWindow.maxHeight = height;
    OnWindowCreated(width, height);
    StartScene();
    OnWindowResized(width, height);
}
