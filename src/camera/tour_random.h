#pragma once
// The tour's pseudo-random generator: the classic C runtime's linear congruence
// (values 0 to 32767), with its state held by whoever owns it so tests can seed
// it and nothing else in the process draws from it.
#include <cstdint>

struct TourRandom {
    uint32_t state = 1;
};

constexpr int32_t kTourRandomMax = 32767;

void SeedTourRandom(TourRandom& generator, uint32_t seed);
int32_t NextTourRandom(TourRandom& generator);  // 0 to kTourRandomMax

// The seed a tour starts from: the processor clock, so every start flies
// differently, unless ORVANE_TOUR_SEED holds a number (0 to 32767), which
// makes benchmark and soak runs fly the same tour frame for frame.
uint32_t StartingTourSeed();
