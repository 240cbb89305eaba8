#pragma once
// The portable part of every render window: start/stop order of the scene,
// the frame sequence, resizing and the throttle, each on the window's root
// record (host/render_state.h). The record's catalogue loader
// (host/loader_thread.h) is started with the scene and stopped and joined on
// its teardown.
#include "host/frame_host.h"
#include "host/render_state.h"

void StartScene(RenderWindowState& window);
// After the settings have been applied: stops the loader, rebuilds the scene
// and starts the loader again.
void ReinitScene(RenderWindowState& window);
void StopScene(RenderWindowState& window);
// The frame sequence of every host: waits for the frame's turn, steps and
// draws the world, presents it, then rests when the scene stands still.
// False when the host had an event to handle first and nothing was drawn.
bool PresentNextFrame(RenderWindowState& window, FrameHost& host);
// Height 0 is passed on as 1.
void ResizeScene(RenderWindowState& window, int width, int height);

// What the hosts report, each from its own window messages or events.
// The window exists with this client size, before StartScene: its DPI and
// monitors are taken from the host.
void OnWindowCreated(RenderWindowState& window, const FrameHost& host, int width, int height);
// The client area has this size now.
void OnWindowResized(RenderWindowState& window, int width, int height);
void OnWindowIconified(RenderWindowState& window, bool iconic);
// A key, as a Windows virtual-key code; true when it was a command.
bool OnKey(RenderWindowState& window, int virtualKey);
// The window spans these monitors now; from the next resize on they show what
// the monitors setting chooses (by default each a view and a tour of its own).
void OnMonitorsChanged(RenderWindowState& window, const WindowMonitors& monitors);
// The DPI of the window's monitor (0: unknown, drawn as at 96); the overlay,
// star points and lines follow from the next resize on.
void OnDisplayDpi(RenderWindowState& window, int dpi);
// True when a paused scene without key motion, or a minimised window, should
// rest after presenting a frame.
bool ShouldThrottle(const RenderWindowState& window);
