/*
 * Measures a run as a small state machine fed by each presented frame: it reports the first frame,
 * waits until orbits and textures are loaded, then collects present-to-present times until the
 * requested number is reached and prints the figures. All state between calls lives in
 * FrameBenchmark, where timed is -1 during the wait and counts up from 0 afterwards. Each stage
 * flushes stdout, so its lines come out at once even through a pipe.
 */
#include "host/frame_benchmark.h"

#include <algorithm>
#include <cmath>
#include <cstdio>


namespace {
long long MillisecondsSinceStart() { return std::llround(SecondsSinceProcessStart() * 1000); }

void PrintDrawnCounts(const FrameCounts& c) {
    std::printf(
        "benchmark drawn star-spheres %d star-points %d asteroid-bodies %d asteroid-points %d "
        "comet-bodies %d comet-points %d comet-tails %d moons %d orbit-lines %d\n",
        c.starSpheres, c.starPoints, c.asteroidBodies, c.asteroidPoints, c.cometBodies, c.cometPoints,
        c.cometTails, c.moons, c.orbitLines);
    std::printf(
        "benchmark sent star-spheres %d star-points %d asteroid-bodies %d asteroid-points %d comet-bodies %d "
        "comet-points %d\n",
        c.starSpheresSent, c.starPointsSent, c.asteroidBodiesSent, c.asteroidPointsSent, c.cometBodiesSent,
        c.cometPointsSent);
}
}  // namespace

// Takes its own copy of the times because nth_element reorders them; a full sort is not needed for
// one rank.
double SlowFrameMilliseconds(std::vector<double> times, double share) {
    if (times.empty()) return 0;
    share = std::min(std::max(share, 0.0), 1.0);
    // The fastest of the slowest ceil(share x n) frames: rank n - that + 1,
    // counted 1-based from the fastest (the tiny allowance keeps 0.05 x 100 at 5).
    const size_t slowest = static_cast<size_t>(std::ceil(share * times.size() - 1e-9));
    // With 100 frames and share 0.05, slowest is 5 and rank is 96, so ranks 96 to 100 reach the
    // result. Share 0 gives rank 101, which the next line brings back to 100, the slowest frame.
    size_t rank = times.size() + 1 - std::min(slowest, times.size());
    rank = std::min(std::max<size_t>(rank, 1), times.size());
    std::nth_element(times.begin(), times.begin() + (rank - 1), times.end());
    return times[rank - 1];
}

bool BenchmarkFramePresented(FrameBenchmark& b, const World& world, const FrameCounts& drawn) {
    if (b.frames <= 0) return false;
    const auto now = std::chrono::steady_clock::now();
    if (!b.firstShown) {
        b.firstShown = true;
        std::printf("benchmark first-frame-ms %lld\n", MillisecondsSinceStart());
        std::fflush(stdout);
    }
    if (b.timed < 0) {
        // Timed from the steady state on: nothing more is loaded.
        if (!CatalogueOrbitsReady(world.catalogues) || !TexturesLoaded(world.textures)) return false;
        std::printf("benchmark orbits-ready-ms %lld\n", MillisecondsSinceStart());
        std::fflush(stdout);
        // This frame only marks the starting point; the first interval recorded is the one that
        // ends at the next present.
        b.timed = 0;
        b.timingStart = now;
        ReadProcessCounters(b.countersStart);
        b.lastPresent = now;
        // Room for every interval now, so push_back does not reallocate while frames are timed.
        b.frameMilliseconds.reserve(static_cast<size_t>(b.frames));
        return false;
    }
    b.frameMilliseconds.push_back(std::chrono::duration<double, std::milli>(now - b.lastPresent).count());
    b.lastPresent = now;
    // frames is positive here, so timed is at least 1 past this line and can divide the figures
    // below.
    if (++b.timed < b.frames) return false;
    const double seconds = std::chrono::duration<double>(now - b.timingStart).count();
    std::printf("benchmark fps %.1f over %ld frames\n", seconds > 0 ? b.timed / seconds : 0.0, b.timed);
    ProcessCounters end;
    ReadProcessCounters(end);
    const ProcessCounters& start = b.countersStart;
    const double kernelSeconds = end.kernelSeconds - start.kernelSeconds;
    // For example, 0.9 s of user and 0.3 s of kernel time over 600 frames print as 2.00 ms per
    // frame and a kernel share of 25.0.
    const double cpuSeconds = end.userSeconds - start.userSeconds + kernelSeconds;
    std::printf("benchmark cpu-ms-per-frame %.2f\n", cpuSeconds * 1000 / b.timed);
    std::printf("benchmark kernel-share-%% %.1f\n", cpuSeconds > 0 ? 100 * kernelSeconds / cpuSeconds : 0.0);
    std::printf("benchmark minor-faults-per-frame %.1f\n",
                static_cast<double>(end.minorFaults - start.minorFaults) / b.timed);
    std::printf("benchmark slowest-5%%-frame-ms %.2f\n", SlowFrameMilliseconds(b.frameMilliseconds, 0.05));
    PrintDrawnCounts(drawn);
    std::fflush(stdout);
    return true;
}
