#include "support/offscreen_gl.h"

#include "gl.h"
#include "host/multisample_format_win32.h"

namespace {

constexpr const char* kClassName = "OrvaneOffscreenGl";

// A class of its own so the window keeps its device context (CS_OWNDC), as
// the programs' render windows do.
bool RegisterWindowClass() {
    static const bool registered = [] {
        WNDCLASSA windowClass = {};
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kClassName;
        return RegisterClassA(&windowClass) != 0;
    }();
    return registered;
}

std::string WithLastError(const char* what) {
    return std::string(what) + " (error " + std::to_string(GetLastError()) + ")";
}

}  // namespace

// A window that is never shown, its client area the context's size, with the
// render window's single-sampled pixel format: the one it draws with in the
// Classic look, and in the Enhanced look wherever GL draws on the processor
// (llvmpipe under Wine). The drawing goes to its back buffer, read back as it is.
OffscreenGl::OffscreenGl(int width, int height) : width_(width), height_(height) {
    if (!RegisterWindowClass()) {
        error_ = WithLastError("window class not registered");
        return;
    }
    HWND window = CreateWindowExA(0, kClassName, "", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr) {
        // Wine makes windows on an X display: none there without one.
        error_ = WithLastError("hidden window not created") + "; under Wine, is DISPLAY set?";
        return;
    }
    display_ = window;
    HDC dc = GetDC(window);
    surface_ = dc;
    PIXELFORMATDESCRIPTOR pfd = RequestedPixelFormat();
    const int index = ChoosePixelFormat(dc, &pfd);
    if (index == 0 || !SetPixelFormat(dc, index, &pfd)) {
        error_ = WithLastError("no pixel format");
        return;
    }
    HGLRC context = wglCreateContext(dc);
    if (context == nullptr) {
        error_ = WithLastError("context not created");
        return;
    }
    context_ = context;
    if (!wglMakeCurrent(dc, context)) {
        error_ = WithLastError("context not made current");
        return;
    }
    ok_ = true;
}

OffscreenGl::~OffscreenGl() {
    if (!display_) return;
    HWND window = static_cast<HWND>(display_);
    wglMakeCurrent(nullptr, nullptr);
    if (context_) wglDeleteContext(static_cast<HGLRC>(context_));
    if (surface_) ReleaseDC(window, static_cast<HDC>(surface_));
    DestroyWindow(window);
}
