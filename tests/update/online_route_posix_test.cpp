/*
 * Feeds HasDefaultRoute small routing tables as text, each a header line plus the rows of one
 * case, and compares its answer with the expected one.
 */
#include <gtest/gtest.h>

#include "update/online_route_posix.h"

namespace {

const char kHeader[] = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(HasDefaultRoute, Tables) {
    struct Case {
        const char* rows;
        bool online;
    };
    // The first and fourth rows differ only in Flags, 0003 against 0002. The last case is a table
    // with just the header.
    const Case cases[] = {
        {"eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n", true},
        {"eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", false},  // local net only
        {"lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", false},  // route down
        {"garbage\n", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HasDefaultRoute(std::string(kHeader) + c.rows), c.online) << c.rows;
}

}  // namespace
