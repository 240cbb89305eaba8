#pragma once
// Paces the Linux program's frames to the `framerate` setting: sleeps until
// the next frame is due, waking for X events and signals, and keeps the swap
// interval in step with the setting where GLX offers swap control.
#include "host/glx_window_x11.h"

// Finds the driver's swap control and the display's refresh rate. Once the
// window's context is current.
void InitFramePacing(GlxWindow& w);

// Sleeps until the next frame is due and returns true: the frame counts as
// started. Returns false when an X event or a signal came first; the caller
// handles it and asks again.
bool WaitForFrame(GlxWindow& w);
