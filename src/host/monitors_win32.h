#pragma once
// The monitors of the Windows desktop.
#include <windows.h>

#include <vector>

#include "render/view_layout.h"

// Every display monitor in virtual-screen pixels, the primary one marked.
std::vector<MonitorRect> DisplayMonitors();
