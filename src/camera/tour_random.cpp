#include "camera/tour_random.h"

void SeedTourRandom(TourRandom& generator, uint32_t seed) {
    generator.state = seed;
}

int32_t NextTourRandom(TourRandom& generator) {
    generator.state = generator.state * 214013u + 2531011u;
    return static_cast<int32_t>((generator.state >> 16) & 0x7fffu);
}
