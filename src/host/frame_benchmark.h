#pragma once
// Figures for scripts/bench, printed to standard output: the wall-clock time
// (milliseconds since 1970) of the first presented frame and of the moment
// every catalogue orbit is ready; then, over a fixed number of frames after
// that, the mean frame rate, the frame time that the slowest 5% of frames
// reach, the processor time per frame of all the process's threads (Linux:
// a figure that other programs sharing the cores disturb far less than the
// frame rate), and what the last frame drew.
#include <chrono>
#include <ctime>
#include <vector>

struct FrameBenchmark {
    long frames = 0;  // frames to time once the orbits are ready; 0 = off
    bool firstShown = false;
    long timed = -1;  // frames timed so far; -1 until the orbits are ready
    std::chrono::steady_clock::time_point timingStart;
    std::clock_t cpuStart = 0;  // processor time of the whole process
    std::chrono::steady_clock::time_point lastPresent;
    std::vector<double> frameMilliseconds;  // one per timed frame, present to present
};

// Call after every presented frame; true once the timed frames are done.
bool BenchmarkFramePresented(FrameBenchmark& benchmark);

// The frame time that the slowest `share` (0 to 1) of the frames reach or
// pass: the fastest of the slowest ceil(share x n) frames (the slowest frame
// for share 0). 0 for no frames.
double SlowFrameMilliseconds(std::vector<double> frameMilliseconds, double share);
