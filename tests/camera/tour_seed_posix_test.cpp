/*
 * Sets ORVANE_TOUR_SEED to good and bad texts and checks the number StartingTourSeed returns for
 * each. The fixture saves the variable before a test and puts it back, or unsets it, afterwards,
 * so later tests in the process see the environment they would have had.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "camera/tour_random.h"

namespace {

// Restores the variable as it was, whatever the test did.
class TourSeedTest : public testing::Test {
protected:
    void SetUp() override {
        const char* before = std::getenv("ORVANE_TOUR_SEED");
        had_ = before != nullptr;
        // Copied into a string, because a later setenv may invalidate the pointer from getenv.
        if (had_) before_ = before;
    }
    void TearDown() override {
        if (had_) {
            setenv("ORVANE_TOUR_SEED", before_.c_str(), 1);
        } else {
            unsetenv("ORVANE_TOUR_SEED");
        }
    }

private:
    bool had_ = false;
    std::string before_;
};

TEST_F(TourSeedTest, AFixedSeedIsTakenOnlyWhenItIsAWholeNumberInRange) {
    struct Case {
        const char* value;
        int64_t seed;  // -1: not taken (the clock decides)
    };
    const Case cases[] = {
        {"1", 1}, {"0", 0}, {"32767", 32767},
        {"32768", -1}, {"-1", -1}, {"12x", -1}, {"", -1}, {"seed", -1}, {"99999999999999999999", -1},
    };
    for (const Case& c : cases) {
        setenv("ORVANE_TOUR_SEED", c.value, 1);
        const uint32_t seed = StartingTourSeed();
        EXPECT_LE(seed, static_cast<uint32_t>(kTourRandomMax)) << c.value;
        if (c.seed >= 0) {
            EXPECT_EQ(seed, static_cast<uint32_t>(c.seed)) << c.value;
        } else {
            // Whatever the clock gives, not the number the text starts with.
            EXPECT_NE(seed, static_cast<uint32_t>(std::strtoul(c.value, nullptr, 10)) & 0x7fffu) << c.value;
        }
    }
}

}  // namespace
