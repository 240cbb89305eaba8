#pragma once
// Paces the render window's frames to the `framerate` setting: sleeps until
// the next frame is due, waking for messages, and keeps the swap interval in
// step with the setting where the driver offers WGL_EXT_swap_control.
#include <windows.h>

// Finds the driver's swap control and the display's refresh rate. Once the
// rendering context is current on dc.
void InitFramePacing(HDC dc);

// Sleeps until the next frame is due and returns true: the frame counts as
// started. Returns false when a message came first; the caller returns so it
// is handled, and the next paint asks again.
bool WaitForFrame();
