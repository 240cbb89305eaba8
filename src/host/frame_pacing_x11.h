#pragma once
// Paces the Linux program's frames to the `framerate` setting: sleeps until
// the next frame is due, waking for X events and signals, and keeps the swap
// interval in step with the setting where GLX offers swap control.
#include <GL/glx.h>

#include "host/frame_pacing.h"
#include "host/glx_window_x11.h"

// The pacing of one window's frames, owned by its host.
struct GlxFramePacing {
    FramePacer pacer;
    int refreshRate = 0;    // Hz, 0 when the display does not say
    int swapInterval = -1;  // as last set; -1 before the first frame
    PFNGLXSWAPINTERVALEXTPROC swapIntervalExt = nullptr;
    PFNGLXSWAPINTERVALMESAPROC swapIntervalMesa = nullptr;
};

// Finds the driver's swap control and the display's refresh rate. Once the
// window's context is current.
void InitFramePacing(GlxFramePacing& pacing, GlxWindow& w);

// Sleeps until the next frame at `framerate` (the setting) is due and returns
// true: the frame counts as started. Returns false when an X event or a signal
// came first; the caller handles it and asks again.
bool WaitForFrame(GlxFramePacing& pacing, GlxWindow& w, int framerate);
