#include <gtest/gtest.h>

#include <vector>

#include "host/frame_benchmark.h"

namespace {

TEST(FrameBenchmark, SlowestShareOfFrames) {
    std::vector<double> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back(101 - i);  // 100 down to 1 ms
    EXPECT_DOUBLE_EQ(SlowFrameMilliseconds(hundred, 0.05), 96);  // 96 to 100 are the slowest five
    EXPECT_DOUBLE_EQ(SlowFrameMilliseconds(hundred, 0), 100);
    EXPECT_DOUBLE_EQ(SlowFrameMilliseconds(hundred, 1), 1);

    // One stall among twenty even frames is exactly the slowest 5%.
    std::vector<double> stall(20, 10.0);
    stall[7] = 250;
    EXPECT_DOUBLE_EQ(SlowFrameMilliseconds(stall, 0.05), 250);
    stall[7] = 10;
    EXPECT_DOUBLE_EQ(SlowFrameMilliseconds(stall, 0.05), 10);

    EXPECT_DOUBLE_EQ(SlowFrameMilliseconds({}, 0.05), 0);
    EXPECT_DOUBLE_EQ(SlowFrameMilliseconds({7}, 0.05), 7);
}

}  // namespace
