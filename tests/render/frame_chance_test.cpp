// The comets' flicker of one instant: a second drawing of the instant (the
// geometry screenshot and the frame after it) takes the same values in the
// same order, and goes on from the generator where it draws more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "render/frame_chance.h"

namespace {

std::vector<int> Take(FrameChance& chance, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(chance.Next());
    return values;
}

TEST(FrameChance, AnInstantDrawnAgainTakesTheSameValuesAndANewOneFreshOnes) {
    std::srand(11);
    std::vector<int> expected;
    for (int i = 0; i < 5; ++i) expected.push_back(std::rand());

    std::srand(11);
    FrameChance chance;
    const std::vector<int> first = Take(chance, 3);
    EXPECT_EQ(first, std::vector<int>(expected.begin(), expected.begin() + 3))
        << "the first drawing takes the generator's";
    chance.Replay();
    EXPECT_EQ(Take(chance, 5), expected) << "drawn again: the same three, then the generator's next two";
    chance.Replay();
    EXPECT_EQ(Take(chance, 5), expected);

    chance.NewInstant();
    std::srand(11);
    EXPECT_EQ(Take(chance, 2), std::vector<int>(expected.begin(), expected.begin() + 2))
        << "a new instant draws from the generator again";
}

}  // namespace
