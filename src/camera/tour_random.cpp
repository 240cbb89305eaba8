/*
 * Advances a 32-bit state that the caller holds and returns 15 of its bits for each draw, so equal
 * seeds give equal sequences.
 */
#include "camera/tour_random.h"

#include <cstdlib>
#include <ctime>

void SeedTourRandom(TourRandom& generator, uint32_t seed) {
    generator.state = seed;
}

int32_t NextTourRandom(TourRandom& generator) {
    // Unsigned arithmetic wraps, which the sequence relies on. From state 1 the new state is
    // 2745024, and its upper half gives 41.
    generator.state = generator.state * 214013u + 2531011u;
    return static_cast<int32_t>((generator.state >> 16) & 0x7fffu);
}

uint32_t StartingTourSeed() {
    if (const char* fixed = std::getenv("ORVANE_TOUR_SEED")) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(fixed, &end, 10);
        // The whole text must be a number: "12x" stops at the x and falls through to the clock.
        if (end != fixed && *end == '\0' && value <= static_cast<unsigned long>(kTourRandomMax)) {
            return static_cast<uint32_t>(value);
        }
    }
    return static_cast<uint32_t>(std::clock() % kTourRandomMax);
}
