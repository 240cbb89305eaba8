#pragma once
// Figures for scripts/bench, printed to standard output: the wall-clock time
// (milliseconds since 1970) of the first presented frame and of the moment
// every catalogue orbit is ready, then the frame rate over a fixed number of
// frames after that.
#include <chrono>

struct FrameBenchmark {
    long frames = 0;  // frames to time once the orbits are ready; 0 = off
    bool firstShown = false;
    long timed = -1;  // frames timed so far; -1 until the orbits are ready
    std::chrono::steady_clock::time_point timingStart;
};

// Call after every presented frame; true once the timed frames are done.
bool BenchmarkFramePresented(FrameBenchmark& benchmark);
