/*
 * Asks up to three Windows sources for a DPI and moves on when an entry point is absent or its
 * answer is an error or 0. The two looked-up functions are resolved by Lookup on the first call
 * that reaches them and kept in function-local statics, so a miss is remembered as well.
 */
#include "host/display_dpi_win32.h"

namespace {

// The functions are looked up at run time: the older systems the programs
// still run on do not export them.
template <typename Function>
Function Lookup(const char* library, const char* name) {
    HMODULE module = GetModuleHandleA(library);
    // A library loaded here is not freed, so the pointers kept in the statics stay valid.
    if (module == nullptr) module = LoadLibraryA(library);
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

constexpr int kMonitorEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

}  // namespace

int WindowDpi(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = Lookup<GetDpiForWindowFunction>("user32.dll", "GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0) return static_cast<int>(dpi);
    }
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor = Lookup<GetDpiForMonitorFunction>("shcore.dll", "GetDpiForMonitor");
    if (getDpiForMonitor != nullptr) {
        UINT x = 0, y = 0;
        // A window that meets no monitor gets the primary one.
        HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY);
        if (SUCCEEDED(getDpiForMonitor(monitor, kMonitorEffectiveDpi, &x, &y)) && y != 0) return static_cast<int>(y);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi;
}
