#pragma once
// Where each monitor's view lies in a window that spans several monitors.
#include <vector>

// A monitor, or the window, in pixels of the virtual screen: origin at the top
// left of the primary monitor, y down; other monitors may lie at negative x or y.
struct MonitorRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool primary = false;
};

// A view in window pixels as OpenGL counts them: origin at the window's
// bottom-left corner, y up.
struct ViewRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// One view per monitor the window covers, each clipped to the window: the
// primary monitor's first, then the others in the order given. A monitor
// outside the window gets none. No monitor (or none inside the window) gives
// one view over the whole window. Without a monitor marked primary, the first
// one inside the window is taken as primary.
std::vector<ViewRect> LayOutViews(const std::vector<MonitorRect>& monitors, const MonitorRect& window);
