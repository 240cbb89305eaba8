#pragma once
// The DPI of the monitor a window is on.
#include <windows.h>

// GetDpiForWindow (Windows 10 1607 and later), else GetDpiForMonitor of the
// window's monitor (8.1 and later), else the screen's LOGPIXELSY.
int WindowDpi(HWND window);
