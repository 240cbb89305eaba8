/*
 * Lists the desktop's monitors through a callback that appends to the caller's vector, whose
 * address travels in the LPARAM.
 */
#include "host/monitors_win32.h"

#include "debug_log.h"

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    // TRUE continues the enumeration, so a monitor that cannot be queried is left out without
    // losing the rest.
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    MonitorRect m;
    m.left = info.rcMonitor.left;
    m.top = info.rcMonitor.top;
    // The right edge is exclusive: -1920 to 0 is 1920 wide.
    m.width = info.rcMonitor.right - info.rcMonitor.left;
    m.height = info.rcMonitor.bottom - info.rcMonitor.top;
    m.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    DebugLog("Monitor: %dx%d at %d,%d%s.\n", m.width, m.height, m.left, m.top, m.primary ? ", primary" : "");
    reinterpret_cast<std::vector<MonitorRect>*>(list)->push_back(m);
    return TRUE;
}

}  // namespace

std::vector<MonitorRect> DisplayMonitors() {
    std::vector<MonitorRect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}
