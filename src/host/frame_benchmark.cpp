#include "host/frame_benchmark.h"

#include <cstdio>

#include "bodies/catalogues.h"

namespace {
long long WallMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

bool BenchmarkFramePresented(FrameBenchmark& b) {
    if (b.frames <= 0) return false;
    if (!b.firstShown) {
        b.firstShown = true;
        std::printf("benchmark first-frame-ms %lld\n", WallMilliseconds());
        std::fflush(stdout);
    }
    if (b.timed < 0) {
        if (!CatalogueOrbitsReady()) return false;
        std::printf("benchmark orbits-ready-ms %lld\n", WallMilliseconds());
        std::fflush(stdout);
        b.timed = 0;
        b.timingStart = std::chrono::steady_clock::now();
        return false;
    }
    if (++b.timed < b.frames) return false;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - b.timingStart).count();
    std::printf("benchmark fps %.1f over %ld frames\n", seconds > 0 ? b.timed / seconds : 0.0, b.timed);
    std::fflush(stdout);
    return true;
}
