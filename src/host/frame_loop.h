#pragma once
// The portable part of the render window: start/stop order of the scene, one
// frame, resizing and the throttle. The scene owns the catalogue loader thread
// (host/loader_thread.h): it starts it and stops and joins it on teardown.
#include <vector>

#include "host/frame_host.h"
#include "render/view_layout.h"

void StartScene();
// After the settings have been applied: stops the loader, rebuilds the scene
// and starts the loader again.
void ReinitScene();
void StopScene();
// The frame sequence of every host: waits for the frame's turn, steps and
// draws the world, presents it, then rests when the scene stands still.
// False when the host had an event to handle first and nothing was drawn.
bool PresentNextFrame(FrameHost& host);
// Height 0 is passed on as 1.
void ResizeScene(int width, int height);

// What the hosts report, each from its own window messages or events.
// The window exists with this client size, before StartScene.
void OnWindowCreated(int width, int height);
// The client area has this size now.
void OnWindowResized(int width, int height);
void OnWindowIconified(bool iconic);
// A key, as a Windows virtual-key code; true when it was a command.
bool OnKey(int virtualKey);
// The monitors the window spans and its top-left corner among them, in
// virtual-screen pixels; from the next resize on they show what the monitors
// setting chooses (by default each a view and a tour of its own).
void OnMonitorsChanged(const std::vector<MonitorRect>& monitors, int windowLeft, int windowTop);
// The DPI of the window's monitor (0: unknown, drawn as at 96); the overlay,
// star points and lines follow from the next resize on.
void OnDisplayDpi(int dpi);
// True when a paused scene without key motion, or a minimised window, should
// rest after presenting a frame.
bool ShouldThrottle();

