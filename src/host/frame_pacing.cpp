#include "host/frame_pacing.h"

namespace {

bool IsUncapped(int framerate) { return framerate >= kUncappedFramerate; }

// Time between frames at a capped framerate; below 1 counts as 1.
std::chrono::nanoseconds FramePeriod(int framerate) {
    if (framerate < 1) framerate = 1;
    return std::chrono::nanoseconds(1000000000LL / framerate);
}

}  // namespace

PacingClock::time_point FramePacer::DeadlineFor(int framerate) const {
    if (IsUncapped(framerate)) return lastStart_;
    if (framerate == framerate_) return deadline_;
    return lastStart_ + FramePeriod(framerate);
}

PacingClock::duration FramePacer::TimeToNextFrame(PacingClock::time_point now, int framerate) const {
    if (!started_) return PacingClock::duration::zero();
    const PacingClock::time_point deadline = DeadlineFor(framerate);
    return deadline > now ? deadline - now : PacingClock::duration::zero();
}

void FramePacer::StartFrame(PacingClock::time_point now, int framerate) {
    PacingClock::time_point next = now;
    if (!IsUncapped(framerate)) {
        const auto period = FramePeriod(framerate);
        const PacingClock::time_point due = started_ ? DeadlineFor(framerate) : now;
        // Started a whole period late (frames were missed) or before it was
        // due (a repaint the host forced): the rhythm starts again here.
        const bool offBeat = due + period <= now || due > now;
        next = (offBeat ? now : due) + period;
    }
    started_ = true;
    framerate_ = framerate;
    lastStart_ = now;
    deadline_ = next;
}

int SwapIntervalFor(int framerate, int refreshRate) {
    if (IsUncapped(framerate) || refreshRate <= 0) return 0;
    return framerate >= refreshRate ? 1 : 0;
}
