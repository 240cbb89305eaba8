#pragma once
// What a host gives the portable frame sequence (host/frame_loop.h): the
// window's monitors and pixel scale as it is made, the wait for the next
// frame's turn and the present. Everything that happens later comes in
// through the On* calls of host/frame_loop.h, each from the host's own window
// messages or events.
#include <vector>

#include "render/view_layout.h"

// The monitors a window spans and its top-left corner among them, in
// virtual-screen pixels. No monitors: the window is one view.
struct WindowMonitors {
    std::vector<MonitorRect> monitors;
    int windowLeft = 0;
    int windowTop = 0;
};

class FrameHost {
public:
    virtual ~FrameHost() = default;
    // The monitors the window shows views on (by default none: one view).
    virtual WindowMonitors Monitors() const { return {}; }
    // The DPI of the window's monitor; 0 when unknown (drawn as at 96).
    virtual int DisplayDpi() const = 0;
    // Sleeps until the next frame is due and returns true: the frame counts as
    // started. False when an event or message came first; the host handles it
    // and asks again.
    virtual bool WaitForNextFrame() = 0;
    // The frame's instant is stepped and not yet drawn: a host may draw it its
    // own way first (the Linux program's geometry screenshot).
    virtual void FrameStepped() {}
    // Shows the frame just drawn into the back buffer.
    virtual void Present() = 0;
};
