/*
 * Converts Xinerama's heads into monitor rectangles, once the extension is known to be present and
 * active.
 */
#include "host/monitors_x11.h"

#include <X11/extensions/Xinerama.h>

#include "debug_log.h"

std::vector<MonitorRect> XineramaMonitors(Display* display) {
    std::vector<MonitorRect> monitors;
    int eventBase = 0, errorBase = 0;
    if (!XineramaQueryExtension(display, &eventBase, &errorBase) || !XineramaIsActive(display)) return monitors;
    int count = 0;
    XineramaScreenInfo* heads = XineramaQueryScreens(display, &count);
    // No head list gives the same empty result as no Xinerama.
    if (heads == nullptr) return monitors;
    for (int i = 0; i < count; ++i) {
        MonitorRect m;
        m.left = heads[i].x_org;
        m.top = heads[i].y_org;
        m.width = heads[i].width;
        m.height = heads[i].height;
        m.primary = i == 0;
        DebugLog("Monitor %d: %dx%d at %d,%d.\n", i, m.width, m.height, m.left, m.top);
        monitors.push_back(m);
    }
    // The array is the caller's to free; its values have been copied by now.
    XFree(heads);
    return monitors;
}
