#include "render/view_layout.h"

#include <algorithm>

namespace {

// The part of the monitor inside the window, as a view; width 0 when none.
ViewRect ClipToWindow(const MonitorRect& m, const MonitorRect& window) {
    const int left = std::max(m.left, window.left);
    const int top = std::max(m.top, window.top);
    const int right = std::min(m.left + m.width, window.left + window.width);
    const int bottom = std::min(m.top + m.height, window.top + window.height);
    if (right <= left || bottom <= top) return {};
    // The window's y runs down, OpenGL's up from the bottom edge.
    return {left - window.left, window.top + window.height - bottom, right - left, bottom - top};
}

}  // namespace

std::vector<ViewRect> LayOutViews(const std::vector<MonitorRect>& monitors, const MonitorRect& window) {
    std::vector<ViewRect> views;
    int primary = -1;
    for (const MonitorRect& m : monitors) {
        const ViewRect view = ClipToWindow(m, window);
        if (view.width <= 0) continue;
        if (m.primary && primary < 0) primary = static_cast<int>(views.size());
        views.push_back(view);
    }
    if (views.empty()) return {{0, 0, window.width, window.height}};
    if (primary > 0) std::rotate(views.begin(), views.begin() + primary, views.begin() + primary + 1);
    return views;
}
