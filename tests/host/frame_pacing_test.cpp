// The pacing decision on a clock the test drives: when each frame may start,
// what a late frame and a changed setting do, and when swaps wait for the
// display's refresh.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "host/frame_pacing.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Nanoseconds per frame, rounded down: a thirtieth of a second is 33333333.3 ns. The table below
// compares waits to the exact nanosecond, so the pacer has to round the same way.
constexpr nanoseconds kPeriod30{33333333};
constexpr nanoseconds kPeriod10{100000000};
constexpr nanoseconds kPeriod1{1000000000};

// A frame starts, or the host asks how long to sleep (and expects `wait`).
struct Step {
    // Start reports a frame to the pacer, while Ask only queries it and checks the answer.
    enum Kind { Start, Ask } kind;
    // Counted from the start of the case, not from the step before.
    nanoseconds at;
    int framerate;
    // Read only for Ask steps; Start steps leave it at zero.
    nanoseconds wait = nanoseconds::zero();
};
Step StartAt(nanoseconds at, int framerate) { return {Step::Start, at, framerate}; }
Step AskAt(nanoseconds at, int framerate, nanoseconds wait) { return {Step::Ask, at, framerate, wait}; }

// One scenario; its steps run in order on a single pacer, so each answer depends on the starts
// before it.
struct Case {
    const char* name;
    std::vector<Step> steps;
};

// The rule behind the table: a frame less than a period late keeps the old rhythm, any other late
// frame starts a new one. At 30 fps a start at 35.3 ms is 2 ms past its deadline of 33.3 ms, so
// the next is due at 66.7 ms, a wait of 31.3 ms. A start at 250 ms is due again a period later, at
// 283.3 ms.
TEST(FramePacing, DecidesWhenEachFrameStarts) {
    // Where the framerate changes between steps, the wait is counted from the last start with the
    // new period: after a start at 100 ms, asking at 140 ms with framerate 1 gives 960 ms. Asking
    // alone must not alter the pacer, or changing the setting back before the next frame would
    // lose the old deadline.
    const Case cases[] = {
        {"the first frame starts at once", {AskAt(milliseconds(5), 30, nanoseconds::zero())}},
        {"frames are a period apart, counted from the deadline, not from the last start",
         {StartAt(milliseconds(0), 30), AskAt(milliseconds(0), 30, kPeriod30),
          AskAt(milliseconds(10), 30, kPeriod30 - milliseconds(10)),
          AskAt(kPeriod30, 30, nanoseconds::zero()),
          StartAt(kPeriod30 + milliseconds(2), 30),  // slept 2 ms too long
          AskAt(kPeriod30 + milliseconds(2), 30, kPeriod30 - milliseconds(2))}},
        {"a frame that ran long lets the next start at once",
         {StartAt(milliseconds(0), 30), AskAt(milliseconds(50), 30, nanoseconds::zero())}},
        {"after a late frame the missed ones are not made up",
         {StartAt(milliseconds(0), 30), StartAt(milliseconds(250), 30),
          AskAt(milliseconds(250), 30, kPeriod30), AskAt(milliseconds(260), 30, kPeriod30 - milliseconds(10))}},
        {"exactly one period late restarts the rhythm",
         {StartAt(milliseconds(0), 30), StartAt(2 * kPeriod30, 30), AskAt(2 * kPeriod30, 30, kPeriod30)}},
        {"less than a period late keeps the rhythm",
         {StartAt(milliseconds(0), 30), StartAt(2 * kPeriod30 - milliseconds(1), 30),
          AskAt(2 * kPeriod30 - milliseconds(1), 30, milliseconds(1))}},
        {"framerate 10, then FreezeFrame (1)",
         {StartAt(milliseconds(0), 10), AskAt(milliseconds(0), 10, kPeriod10), StartAt(kPeriod10, 10),
          AskAt(kPeriod10 + milliseconds(40), 10, kPeriod10 - milliseconds(40)),
          AskAt(kPeriod10 + milliseconds(40), 1, kPeriod1 - milliseconds(40)), StartAt(kPeriod10 + kPeriod1, 1),
          AskAt(kPeriod10 + kPeriod1, 1, kPeriod1)}},
        {"a frame started before it was due sets the next a period after it",
         {StartAt(milliseconds(0), 30), StartAt(milliseconds(10), 30),
          AskAt(milliseconds(10), 30, kPeriod30)}},
        {"a faster setting counts from the last start, not the old deadline",
         {StartAt(milliseconds(0), 1), AskAt(milliseconds(10), 30, kPeriod30 - milliseconds(10)),
          AskAt(milliseconds(100), 30, nanoseconds::zero()), StartAt(milliseconds(100), 30),
          AskAt(milliseconds(100), 30, kPeriod30)}},
        {"a slower setting waits its own period",
         {StartAt(milliseconds(0), 30), AskAt(milliseconds(20), 10, kPeriod10 - milliseconds(20)),
          StartAt(kPeriod10, 10), AskAt(kPeriod10, 10, kPeriod10)}},
        {"the setting changed back before the next frame keeps the old deadline",
         {StartAt(milliseconds(0), 30), AskAt(milliseconds(5), 10, kPeriod10 - milliseconds(5)),
          AskAt(milliseconds(6), 30, kPeriod30 - milliseconds(6))}},
        {"64 is no cap",
         {StartAt(milliseconds(0), 64), AskAt(milliseconds(0), 64, nanoseconds::zero()),
          StartAt(milliseconds(1), 64), AskAt(milliseconds(1), 64, nanoseconds::zero())}},
        {"a cap after no cap counts from the last start",
         {StartAt(milliseconds(0), 64), StartAt(milliseconds(3), 64),
          AskAt(milliseconds(5), 30, kPeriod30 - milliseconds(2)), StartAt(kPeriod30 + milliseconds(3), 30),
          AskAt(kPeriod30 + milliseconds(3), 30, kPeriod30)}},
        {"no cap after a cap starts at once",
         {StartAt(milliseconds(0), 1), AskAt(milliseconds(1), 64, nanoseconds::zero())}},
        {"values outside 1 to 64: below is FreezeFrame, above is no cap",
         {StartAt(milliseconds(0), 0), AskAt(milliseconds(0), 0, kPeriod1), StartAt(kPeriod1, 500),
          AskAt(kPeriod1, 500, nanoseconds::zero())}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pacer for each case, so no deadline carries over and the first frame is again a
        // first frame.
        FramePacer pacer;
        const PacingClock::time_point origin{std::chrono::hours(1)};  // any steady-clock reading
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            if (step.kind == Step::Start) {
                pacer.StartFrame(origin + step.at, step.framerate);
            } else {
                // Both sides are turned into plain nanosecond counts, which compare exactly and
                // print as numbers on failure. An overdue frame must give zero, not a negative
                // wait: asked at 50 ms for a deadline of 33.3 ms, the answer is 0.
                EXPECT_EQ(nanoseconds(pacer.TimeToNextFrame(origin + step.at, step.framerate)).count(),
                          step.wait.count());
            }
        }
    }
}

// A steady run: a host that sleeps what it is told, with every sleep 1.5 ms
// too long and every frame 4 ms of work, still shows the set rate.
TEST(FramePacing, OversleepingDoesNotLowerTheRate) {
    // These rates all have periods longer than the 4 ms of work plus the 1.5 ms of oversleep, so
    // the pacer has room to catch up.
    for (int framerate : {10, 30, 60}) {
        SCOPED_TRACE(framerate);
        FramePacer pacer;
        PacingClock::time_point now{};
        const PacingClock::time_point begin = now;
        constexpr int kFrames = 300;
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto wait = pacer.TimeToNextFrame(now, framerate);
            // Only a real sleep overshoots; with no wait the clock stays where it is.
            if (wait > PacingClock::duration::zero()) now += wait + std::chrono::microseconds(1500);
            pacer.StartFrame(now, framerate);
            // The work comes after StartFrame, so the next wait has to be shorter by these 4 ms.
            now += milliseconds(4);
        }
        const double seconds = std::chrono::duration<double>(now - begin).count();
        // If oversleeping added up, 30 fps would take 34.8 ms a frame and come out near 28.7, well
        // outside the 1% allowed. The last frame adds only its 4 ms of work, not a whole period,
        // so the measured rate lies slightly high, about 30.08.
        EXPECT_NEAR(kFrames / seconds, framerate, framerate * 0.01);
    }
}

TEST(FramePacing, SwapsWaitForTheRefreshOnlyWhenTheCapReachesIt) {
    struct SwapCase {
        // An interval of 1 makes a swap wait for the refresh and 0 does not. A refreshRate of 0
        // stands for unknown.
        int framerate, refreshRate, interval;
    };
    // The cap has to be at least the refresh rate, so 30 at 30 Hz waits and 29 does not. The
    // no-cap value 64 is above 60 too, yet must give 0, so it needs a test of its own before the
    // comparison.
    const SwapCase cases[] = {
        {30, 60, 0},  // sleeping paces; a refresh wait would only add delay
        {60, 60, 1}, {63, 60, 1}, {30, 30, 1},
        {64, 60, 0},  // no cap: as fast as the machine draws
        {63, 0, 0},   // refresh rate unknown
        {1, 0, 0},    {29, 30, 0},
    };
    for (const SwapCase& c : cases) {
        EXPECT_EQ(SwapIntervalFor(c.framerate, c.refreshRate), c.interval)
            << c.framerate << " fps at " << c.refreshRate << " Hz";
    }
}

}  // namespace
