#pragma once
// Paces the render window's frames to the `framerate` setting: sleeps until
// the next frame is due, waking for messages, and keeps the swap interval in
// step with the setting where the driver offers WGL_EXT_swap_control.
#include <windows.h>

#include "host/frame_pacing.h"

using SwapIntervalProc = BOOL(WINAPI*)(int interval);

// The pacing of one window's frames, owned by the window.
struct WglFramePacing {
    FramePacer pacer;
    int refreshRate = 0;       // Hz, 0 when the display does not say
    int swapIntervalSet = -1;  // -1 before the first frame
    SwapIntervalProc swapInterval = nullptr;
};

// Finds the driver's swap control and the display's refresh rate. Once the
// rendering context is current on dc.
void InitFramePacing(WglFramePacing& pacing, HDC dc);

// Sleeps until the next frame at `framerate` (the setting) is due and returns
// true: the frame counts as started. Returns false when a message came first;
// the caller returns so it is handled, and the next paint asks again.
bool WaitForFrame(WglFramePacing& pacing, int framerate);
