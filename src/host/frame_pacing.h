#pragma once
// When the next frame may start, so that the animation (whose clocks step once
// per frame) runs at the `framerate` setting's pace on any machine instead of
// as fast as the machine can draw. The decision is a pure function of the
// times it is given; each host reads the steady clock, asks, and sleeps.
#include <chrono>

using PacingClock = std::chrono::steady_clock;

// The `framerate` value that means no cap ("Full Motion").
constexpr int kUncappedFramerate = 64;

class FramePacer {
public:
    // How long to sleep at `now` before the next frame may start; zero when
    // it may start at once. A changed framerate counts from the last frame's
    // start, so a faster setting takes effect without waiting out the old one.
    PacingClock::duration TimeToNextFrame(PacingClock::time_point now, int framerate) const;

    // A frame starts at `now`: sets when the one after it is due. Deadlines
    // follow one another a period apart, so sleeping a little too long now
    // and then does not lower the rate. A frame that starts a whole period or
    // more behind its deadline has missed frames; they are not made up: the
    // rhythm starts again from this frame, as it does from a frame started
    // before it was due.
    void StartFrame(PacingClock::time_point now, int framerate);

private:
    PacingClock::time_point DeadlineFor(int framerate) const;

    bool started_ = false;
    int framerate_ = 0;  // the setting deadline_ was computed for
    PacingClock::time_point lastStart_{};
    PacingClock::time_point deadline_{};
};

// The swap interval to ask the driver for: 1 (wait for the display's
// refresh, no tearing) when the cap is at or above a known refresh rate, so
// vertical sync costs no frames the cap would allow; otherwise 0, and the
// sleeping alone paces. No cap means no wait for the refresh either.
// refreshRate is in Hz, 0 when unknown.
int SwapIntervalFor(int framerate, int refreshRate);
