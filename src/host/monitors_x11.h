#pragma once
// The monitors an X screen spans.
#include <X11/Xlib.h>

#include <vector>

#include "render/view_layout.h"

// Each Xinerama head in root-window pixels, the first one marked primary (X
// names no primary head; xscreensaver and window managers take head 0). Empty
// when Xinerama is missing or inactive: the screen is then one monitor.
std::vector<MonitorRect> XineramaMonitors(Display* display);
