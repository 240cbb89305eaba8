/*
 * Registers a window class and creates an unshown popup from it, then holds its device context
 * until destruction. When creation fails, both handles stay null and the destructor has nothing to
 * release.
 */
#include "support/plain_window_win32.h"

namespace {
const char kClassName[] = "OrvanePlainTestWindow";
}

PlainWindow::PlainWindow(int width, int height) {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);  // fails harmlessly when already registered
    window_ = CreateWindowExA(0, kClassName, "", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                              windowClass.hInstance, nullptr);
    if (window_ != nullptr) dc_ = GetDC(window_);
}

PlainWindow::~PlainWindow() {
    if (window_ == nullptr) return;
    // The context goes back while its window still exists.
    ReleaseDC(window_, dc_);
    DestroyWindow(window_);
}
