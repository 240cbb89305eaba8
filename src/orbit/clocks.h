#pragma once
// The simulated clocks: spins follow rotationClock, orbits follow orbitClock.
#include <cstdint>
#include <functional>

#include "settings/settings.h"

// The element epoch, 1997-08-20 00:00 UTC (JD 2450680.5), in seconds since
// 1970-01-01 00:00 UTC.
constexpr int64_t kElementEpochUnixSeconds = 872035200;

// Seconds since 1970-01-01 00:00 UTC. Real-time mode reads the system clock
// through this; tests replace it.
using UtcClock = std::function<int64_t()>;
int64_t SystemUtcSeconds();

struct SimulationClocks {
    double rotationClock = 0;  // Earth rotations (23.93 hours)
    double orbitClock = 0;     // years of 365.25 days since the element epoch
    UtcClock utcClock = SystemUtcSeconds;  // what real-time mode reads
};

// One frame's advance: real-time mode sets both clocks from the UTC clock,
// accelerated mode steps them by 1 / rotationspeed and 1 / (32 × orbitspeed).
void AdvanceClocks(SimulationClocks& clocks, const Settings& s);
