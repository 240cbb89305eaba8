// Linux only: Wine, where the Windows build is tested, counts no page faults.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "host/process_counters.h"

namespace {

// Fresh pages written for the first time are faulted in, at least one fault
// per 2 MiB even where the system backs them with huge pages; the counters
// are those of this process since it started.
TEST(ProcessCounters, CountFreshPagesAndTimeSinceStart) {
    ProcessCounters before;
    ASSERT_TRUE(ReadProcessCounters(before));
    constexpr size_t kBytes = 16 << 20;
    std::unique_ptr<char[]> block(new char[kBytes]);
    std::memset(block.get(), 1, kBytes);
    ProcessCounters after;
    ASSERT_TRUE(ReadProcessCounters(after));
    EXPECT_GE(after.minorFaults - before.minorFaults, static_cast<long long>(kBytes >> 21)) << "16 MiB of fresh pages";
    EXPECT_GE(after.userSeconds + after.kernelSeconds, before.userSeconds + before.kernelSeconds);
    EXPECT_GT(after.userSeconds + after.kernelSeconds, 0);

    const double age = SecondsSinceProcessStart();
    EXPECT_GE(age, 0);
    EXPECT_LT(age, 3600) << "a time since start, not since 1970";
}

}  // namespace
