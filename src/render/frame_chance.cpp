/*
 * Keeps drawn random values and draws another only when replay runs past them.
 */
#include "render/frame_chance.h"

#include <cstdlib>

int FrameChance::Next() {
    if (next_ == drawn_.size()) drawn_.push_back(std::rand());
    return drawn_[next_++];
}
