// The render window's message procedure and handlers. This file is compiled
// once for each program: with ORVANE_SAVER the window belongs to the screen
// saver (1 ms repaint timer, input handed to the screen-saver layer), without
// it to the application (continuous repaint, menu commands).
#include "host/render_window_win32.h"

#include "debug_log.h"
#include "host/display_dpi_win32.h"
#include "host/frame_loop.h"
#include "host/frame_pacing_win32.h"
#include "host/monitors_win32.h"
#include "host/palette_win32.h"
#include "host/render_state.h"
#include "render/overlay.h"
#include "settings/run_flags.h"
#include "settings/settings.h"

#if ORVANE_SAVER
#include <scrnsave.h>
#else
#include "host/app_win32.h"
#endif

namespace {

#if ORVANE_SAVER
constexpr UINT_PTR kRepaintTimer = 102;
#endif

void WMCreate(HWND window) {
#if ORVANE_SAVER
    // The saver's one read of the settings (the application read them before
    // it made its window); it derives its default paths from the CD drive.
    cdDrive = GetCDDrive();
    ReadSettings(settings);
#endif
    if (renderWindow.maxHeight == 0) {
        RECT work;
        if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
            renderWindow.maxWidth = work.right - work.left;
            renderWindow.maxHeight = work.bottom - work.top;
        }
    }
    RECT client = {};
    GetClientRect(window, &client);
    OnWindowCreated(client.right, client.bottom);
    OnDisplayDpi(WindowDpi(window));
#if ORVANE_SAVER
    // The full-screen window spans every monitor: each gets a view of its own.
    // The screen-saver library says which mode it runs; the preview's small
    // window stays one view, and its text stays in its corners.
    if (!fChildPreview) {
        renderWindow.overlay.drifts = true;
        POINT origin = {0, 0};
        ClientToScreen(window, &origin);
        OnMonitorsChanged(DisplayMonitors(), origin.x, origin.y);
    }
#endif

    renderWindowHandles.glDC = GetDC(window);
    // The Enhanced look smooths every edge by multisampling where that is
    // affordable; the Classic look keeps the single-sampled format RequestedPixelFormat describes.
    SetupPixelFormat(renderWindowHandles.glDC, settings.enhancedlook != 0);
    renderWindowHandles.palette = SetupPalette(renderWindowHandles.glDC);
    renderWindowHandles.glContext = wglCreateContext(renderWindowHandles.glDC);
    if (renderWindowHandles.glContext == nullptr ||
        !wglMakeCurrent(renderWindowHandles.glDC, renderWindowHandles.glContext)) {
        DebugLog("WMCreate: no OpenGL rendering context (error %lu)\n", GetLastError());
    }
    StartScene();
    InitFramePacing(renderWindowHandles.glDC);
#if ORVANE_SAVER
    SetTimer(window, kRepaintTimer, 1, nullptr);
#endif
}

void WMDestroy(HWND window) {
    DebugLog("WMDestroy()ing...\n");
#if ORVANE_SAVER
    KillTimer(window, kRepaintTimer);
#endif
    StopScene();
    wglMakeCurrent(nullptr, nullptr);
    if (renderWindowHandles.glContext != nullptr) wglDeleteContext(renderWindowHandles.glContext);
    renderWindowHandles.glContext = nullptr;
    ReleaseDC(window, renderWindowHandles.glDC);
    renderWindowHandles.glDC = nullptr;
    if (renderWindowHandles.palette != nullptr) DeleteObject(renderWindowHandles.palette);
    renderWindowHandles.palette = nullptr;
    // The preview never owned the display.
    if (settings.usedesktopsettings == 0 && !renderWindow.smallWindow) RestoreDisplayMode();
    PostQuitMessage(0);
}

void WMSize(int width, int height) { OnWindowResized(width, height); }

// The window moved to a monitor of another DPI, or the user changed the
// scaling. The application's window takes the size Windows suggests; the
// saver's window keeps covering the monitors. Either way the views, the
// overlay's fonts and the point sizes follow the new DPI.
void WMDpiChanged(HWND window, int dpi, const RECT& suggested) {
    OnDisplayDpi(dpi);
#if ORVANE_SAVER
    (void)window;
    (void)suggested;
#else
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
#endif
    OnWindowResized(renderWindow.clientWidth, renderWindow.clientHeight);
}

// A message that comes before the frame is due goes first, and the next paint
// asks again (the application's window stays invalid; the saver's timer
// invalidates it every millisecond).
class RenderWindowHost : public FrameHost {
public:
    bool WaitForNextFrame() override { return WaitForFrame(); }
    void Present() override { SwapBuffers(renderWindowHandles.glDC); }
};

void PresentFrame() {
    RenderWindowHost host;
    PresentNextFrame(host);
}

void WMPaint(HWND window) {
#if ORVANE_SAVER
    PAINTSTRUCT paint;
    renderWindowHandles.glDC = BeginPaint(window, &paint);
    PresentFrame();
    EndPaint(window, &paint);
#else
    // The update region is never validated, so Windows sends WM_PAINT again
    // whenever the queue is empty; the frame pacing sets the rate.
    (void)window;
    PresentFrame();
#endif
}

void WMGetMinMaxInfo(HWND window, const MINMAXINFO& info) {
    if (renderWindow.maxWidth == 0) {
        renderWindow.maxWidth = info.ptMaxSize.x;
        renderWindow.maxHeight = info.ptMaxSize.y;
    }
    const bool iconic = IsIconic(window) != FALSE;
    if (iconic != renderWindow.iconic) InvalidateRect(window, nullptr, FALSE);
    OnWindowIconified(iconic);
}

}  // namespace

LRESULT CALLBACK RenderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            WMCreate(window);
            return 0;
        case WM_DESTROY:
            WMDestroy(window);
            return 0;
        case WM_SIZE:
            WMSize(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_PAINT:
            WMPaint(window);
            return 0;
        case WM_DPICHANGED:
            WMDpiChanged(window, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_GETMINMAXINFO:
            WMGetMinMaxInfo(window, *reinterpret_cast<const MINMAXINFO*>(lParam));
            return 0;
        case WM_KEYDOWN:
            if (OnKey(static_cast<int>(wParam))) return 1;
#if ORVANE_SAVER
            // Any other key is input that ends the saver.
            return DefScreenSaverProc(window, message, wParam, lParam);
#else
            return 0;
#endif
#if ORVANE_SAVER
        case WM_TIMER:
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
        case WM_SETCURSOR:
        case WM_NCACTIVATE:
        case WM_SYSKEYDOWN:
        case WM_SYSCOMMAND:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_CLOSE:
            return DefScreenSaverProc(window, message, wParam, lParam);
#else
        case WM_COMMAND:
            HandleMenuCommand(window, LOWORD(wParam));
            return 0;
        case WM_QUERYNEWPALETTE:
            return WMQueryNewPalette(window, renderWindowHandles.glDC, renderWindowHandles.palette);
        case WM_PALETTECHANGED:
            WMPaletteChanged(window, reinterpret_cast<HWND>(wParam), renderWindowHandles.glDC,
                             renderWindowHandles.palette);
            return 0;
#endif
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
