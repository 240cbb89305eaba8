// The desktop's monitors as the saver lays its views out over them.
#include <gtest/gtest.h>

#include <windows.h>

#include "host/monitors_win32.h"
#include "render/view_layout.h"

namespace {

TEST(DisplayMonitors, CoverTheVirtualScreenWithOnePrimaryAtTheOrigin) {
    const std::vector<MonitorRect> monitors = DisplayMonitors();
    ASSERT_FALSE(monitors.empty());
    int primaries = 0;
    for (const MonitorRect& m : monitors) {
        EXPECT_GT(m.width, 0);
        EXPECT_GT(m.height, 0);
        if (m.primary) {
            ++primaries;
            EXPECT_EQ(m.left, 0);
            EXPECT_EQ(m.top, 0);
        }
    }
    EXPECT_EQ(primaries, 1);

    // The saver's window covers the virtual screen: one view per monitor.
    const MonitorRect screen = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                                GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN), false};
    EXPECT_EQ(LayOutViews(monitors, screen).size(), monitors.size());
}

}  // namespace
