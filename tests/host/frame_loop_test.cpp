// What the frame loop takes from its host as the window is made: the size
// (a window under 200 pixels wide, the saver's preview, leaves the display
// mode alone), the DPI and the monitors the window spans.
#include <gtest/gtest.h>

#include <vector>

#include "host/frame_loop.h"
#include "host/render_state.h"

namespace {

class ReportingHost : public FrameHost {
public:
    ReportingHost(int dpi, WindowMonitors monitors) : dpi_(dpi), monitors_(std::move(monitors)) {}
    WindowMonitors Monitors() const override { return monitors_; }
    int DisplayDpi() const override { return dpi_; }
    bool WaitForNextFrame() override { return true; }
    void Present() override {}

private:
    int dpi_;
    WindowMonitors monitors_;
};

TEST(WindowCreated, TakesTheSizeTheDpiAndTheMonitorsFromTheHost) {
    const WindowMonitors two = {{{0, 0, 1024, 768, true}, {1024, 0, 1024, 768, false}}, 0, 0};
    const struct {
        int width, height, dpi;
        WindowMonitors monitors;
        bool small;
        float scale;
        size_t monitorCount;
    } cases[] = {
        {152, 112, 96, {}, true, 1.0f, 0},        // the saver's preview
        {199, 150, 0, {}, true, 1.0f, 0},         // DPI unknown: drawn as at 96
        {200, 150, 96, {}, false, 1.0f, 0},
        {2048, 768, 192, two, false, 2.0f, 2},    // a window over two monitors
    };
    for (const auto& c : cases) {
        RenderWindowState window;
        OnWindowCreated(window, ReportingHost(c.dpi, c.monitors), c.width, c.height);
        EXPECT_EQ(window.clientWidth, c.width);
        EXPECT_EQ(window.clientHeight, c.height);
        EXPECT_EQ(window.smallWindow, c.small) << c.width;
        EXPECT_FLOAT_EQ(window.views.displayScale, c.scale) << c.dpi;
        EXPECT_EQ(window.views.monitors.size(), c.monitorCount) << c.width;
    }
}

}  // namespace
