#pragma once
// Figures for scripts/bench, printed to standard output: the time from the
// start of the process to the first presented frame and to the first frame
// that has every catalogue orbit and every texture (nothing more loads);
// then, over a fixed number of frames from there, the mean frame rate, the frame time that the slowest 5% of frames reach,
// the processor time per frame of all the process's threads (a figure that
// other programs sharing the cores disturb far less than the frame rate),
// the kernel's share of that time, the minor page faults per frame (at a
// steady state a frame maps in no fresh memory), and what the last frame
// drew.
#include <chrono>
#include <vector>

#include "host/process_counters.h"
#include "render/frame_counts.h"
#include "render/world.h"

struct FrameBenchmark {
    long frames = 0;  // frames to time once the orbits and the maps are ready; 0 = off
    bool firstShown = false;
    long timed = -1;  // frames timed so far; -1 until the orbits and the maps are ready
    std::chrono::steady_clock::time_point timingStart;
    ProcessCounters countersStart;  // of the whole process, when timing started
    std::chrono::steady_clock::time_point lastPresent;
    std::vector<double> frameMilliseconds;  // one per timed frame, present to present
};

// Call after every presented frame, with the world it showed and what it drew;
// true once the timed frames are done.
bool BenchmarkFramePresented(FrameBenchmark& benchmark, const World& world, const FrameCounts& drawn);

// The frame time that the slowest `share` (0 to 1) of the frames reach or
// pass: the fastest of the slowest ceil(share x n) frames (the slowest frame
// for share 0). 0 for no frames.
double SlowFrameMilliseconds(std::vector<double> frameMilliseconds, double share);
