#pragma once
// The portable part of the render window: start/stop order of the scene, one
// frame, resizing and the throttle. The scene owns the catalogue loader thread
// (host/loader_thread.h): it starts it and stops and joins it on teardown.
#include <functional>

void StartScene();
void StopScene();
// Draws one frame and presents it with swapBuffers.
void DrawFrame(const std::function<void()>& swapBuffers);
// Height 0 is passed on as 1.
void ResizeScene(int width, int height);
// True when a paused scene without key motion, or a minimised window, should
// rest after presenting a frame.
bool ShouldThrottle();
// Sleeps 300 ms when ShouldThrottle().
void ThrottleFrame();
