#include "host/process_counters.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {
double Seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }
}  // namespace

// The same counters as fields 10, 14 and 15 of /proc/PID/stat.
bool ReadProcessCounters(ProcessCounters& counters) {
    counters = ProcessCounters{};
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return false;
    counters.userSeconds = Seconds(usage.ru_utime);
    counters.kernelSeconds = Seconds(usage.ru_stime);
    counters.minorFaults = usage.ru_minflt;
    return true;
}

// Field 22 of /proc/self/stat is the start in clock ticks after boot, on the
// clock that CLOCK_BOOTTIME reads.
double SecondsSinceProcessStart() {
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (f == nullptr) return -1;
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    // The command name (field 2) may hold spaces and parentheses: count
    // from the last ')'.
    const char* p = read ? std::strrchr(line, ')') : nullptr;
    if (p == nullptr) return -1;
    unsigned long long startTicks = 0;
    if (std::sscanf(p + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                    &startTicks) != 1)
        return -1;
    timespec now{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    return now.tv_sec + now.tv_nsec / 1e9 - static_cast<double>(startTicks) / ticksPerSecond;
}
