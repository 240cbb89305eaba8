#include "orbit/clocks.h"

#include <chrono>

#include "orbit/units.h"

int64_t SystemUtcSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// A speed setting of 0 would divide by zero; it runs as 1, the fastest step
// the slider otherwise offers.
double SpeedDivisor(uint32_t speed) { return speed == 0 ? 1.0 : speed; }

}  // namespace

void AdvanceClocks(SimulationClocks& clocks, const Settings& s) {
    if (s.realtime) {
        const int64_t now = clocks.utcClock ? clocks.utcClock() : SystemUtcSeconds();
        int64_t secondOfDay = now % kSecondsPerDay;
        if (secondOfDay < 0) secondOfDay += kSecondsPerDay;
        const float hours = static_cast<float>(secondOfDay / 3600);
        const float minutes = static_cast<float>(secondOfDay / 60 % 60);
        const float seconds = static_cast<float>(secondOfDay % 60);
        // The time of day in Earth rotations, in single precision.
        clocks.rotationClock = hours / 23.93f + minutes / 1435.8f + seconds / 86148.0f;
        // Years since the element epoch, so the planets stand where they are now.
        const double days = static_cast<double>(now - kElementEpochUnixSeconds) / kSecondsPerDay;
        clocks.orbitClock = DaysToYears(days);
    } else {
        clocks.rotationClock += 1.0 / SpeedDivisor(s.rotationspeed);
        clocks.orbitClock += 1.0 / (32.0 * SpeedDivisor(s.orbitspeed));
    }
}
