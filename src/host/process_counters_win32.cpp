/*
 * Reads this process's times and page faults from Windows, turning each FILETIME it uses into
 * seconds through one helper.
 */
#include "host/process_counters.h"

#include <windows.h>
#include <psapi.h>

namespace {
double Seconds(const FILETIME& t) {  // 100-ns units
    // The high half counts units of 2^32: high 1 and low 0 give 4294967296 / 1e7, about 429.5
    // seconds.
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 1e7;
}
}  // namespace

// Windows counts every page fault, soft and hard, in one figure.
bool ReadProcessCounters(ProcessCounters& counters) {
    counters = ProcessCounters{};
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return false;
    counters.userSeconds = Seconds(user);
    counters.kernelSeconds = Seconds(kernel);
    PROCESS_MEMORY_COUNTERS memory{};
    // A failure here leaves minorFaults at 0, and the call still returns true for the times.
    if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory))
        counters.minorFaults = memory.PageFaultCount;
    return true;
}

double SecondsSinceProcessStart() {
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return -1;
    GetSystemTimeAsFileTime(&now);
    return Seconds(now) - Seconds(created);
}
