#pragma once
// What a host gives the portable frame sequence (PresentNextFrame in
// host/frame_loop.h): the wait for the next frame's turn and the present. The
// host feeds everything else in through the On* calls of host/frame_loop.h.
class FrameHost {
public:
    virtual ~FrameHost() = default;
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
