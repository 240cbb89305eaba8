/*
 * Runs a table of argument strings through ParseSaverCommandLine and compares the mode, owner and
 * window it returns with the expected ones. The rows cover upper and lower case, different or
 * missing switch prefixes, handles written with a space, a colon or nothing before them, and
 * letters that are refused. A null pointer has no place in the table, because each row's text is
 * also printed as the trace, so it gets a test of its own.
 */
#include "host/saver_command_line.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* arguments;
    SaverMode mode;
    SaverOwner owner;
    uint64_t window;
};

// 4294967297 is 2^32 + 1, so a handle cut to 32 bits would come back as 1 and fail its row.
// Without a number, /c takes the foreground window as owner, while /p stays Given with window 0.
const Case kCases[] = {
    {"/s", SaverMode::FullScreen, SaverOwner::None, 0},
    {"/S", SaverMode::FullScreen, SaverOwner::None, 0},
    {"-s", SaverMode::FullScreen, SaverOwner::None, 0},
    {"  //--s", SaverMode::FullScreen, SaverOwner::None, 0},
    {"s", SaverMode::FullScreen, SaverOwner::None, 0},
    {"/p 1234", SaverMode::Preview, SaverOwner::Given, 1234},
    {"/P 65834", SaverMode::Preview, SaverOwner::Given, 65834},
    {"/p1234", SaverMode::Preview, SaverOwner::Given, 1234},
    {"/l 77", SaverMode::Preview, SaverOwner::Given, 77},
    {"/p", SaverMode::Preview, SaverOwner::Given, 0},  // no handle: not a window, refused by the shell
    {"/p 4294967297", SaverMode::Preview, SaverOwner::Given, 4294967297ull},  // 64-bit handles stay whole
    {"/c:4321", SaverMode::Configure, SaverOwner::Given, 4321},
    {"/C 99", SaverMode::Configure, SaverOwner::Given, 99},
    {"/c", SaverMode::Configure, SaverOwner::Foreground, 0},
    {"/c:", SaverMode::Configure, SaverOwner::Foreground, 0},
    {"", SaverMode::Configure, SaverOwner::None, 0},
    {"   ", SaverMode::Configure, SaverOwner::None, 0},
    {"/", SaverMode::Configure, SaverOwner::None, 0},
    {"/a 1234", SaverMode::Refused, SaverOwner::None, 0},
    {"/x", SaverMode::Refused, SaverOwner::None, 0},
    {"/1", SaverMode::Refused, SaverOwner::None, 0},
    {"/?", SaverMode::Refused, SaverOwner::None, 0},
};

TEST(SaverCommandLine, EachArgumentSelectsItsMode) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments);
        const SaverCommand command = ParseSaverCommandLine(c.arguments);
        EXPECT_EQ(command.mode, c.mode);
        // Owner and window are compared only for these two modes; in the FullScreen and Refused
        // rows those columns are not checked.
        if (c.mode == SaverMode::Preview || c.mode == SaverMode::Configure) {
            EXPECT_EQ(command.owner, c.owner);
            EXPECT_EQ(command.window, c.window);
        }
    }
}

TEST(SaverCommandLine, NoArgumentsAtAllIsConfigureWithoutOwner) {
    const SaverCommand command = ParseSaverCommandLine(nullptr);
    EXPECT_EQ(command.mode, SaverMode::Configure);
    EXPECT_EQ(command.owner, SaverOwner::None);
}

}  // namespace
