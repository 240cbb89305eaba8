// The render window's message procedure and handlers. This file is compiled
// once for each program: with ORVANE_SAVER the window belongs to the screen
// saver (1 ms repaint timer, its input routed by the saver's ScreenSaverProc),
// without it to the application (continuous repaint, menu commands).
#include "host/render_window_win32.h"

#include "debug_log.h"
#include "host/display_dpi_win32.h"
#include "host/frame_loop.h"
#include "host/monitors_win32.h"
#include "host/palette_win32.h"
#include "render/overlay.h"

#if ORVANE_SAVER
#include <scrnsave.h>
#else
#include "host/app_win32.h"
#endif

namespace {

#if ORVANE_SAVER
constexpr UINT_PTR kRepaintTimer = 102;
#endif

// The window as the frame loop sees it. A message that comes before the frame
// is due goes first, and the next paint asks again (the application's window
// stays invalid; the saver's timer invalidates it every millisecond).
class RenderWindowHost : public FrameHost {
public:
    RenderWindowHost(HWND window, RenderWindow& record) : window_(window), record_(record) {}

    // The saver's full-screen window spans every monitor: each gets a view of
    // its own. The screen-saver library says which mode it runs; the preview's
    // small window, like the application's, stays one view.
    WindowMonitors Monitors() const override {
#if ORVANE_SAVER
        if (fChildPreview) return {};
        POINT origin = {0, 0};
        ClientToScreen(window_, &origin);
        return {DisplayMonitors(), origin.x, origin.y};
#else
        return {};
#endif
    }

    int DisplayDpi() const override { return WindowDpi(window_); }

    bool WaitForNextFrame() override {
        return WaitForFrame(record_.pacing, static_cast<int>(record_.state.settings.framerate));
    }

    void Present() override { SwapBuffers(record_.handles.glDC); }

private:
    HWND window_;
    RenderWindow& record_;
};

void WMCreate(HWND window, RenderWindow& record) {
    RenderWindowState& state = record.state;
    RenderWindowHandles& handles = record.handles;
    // From a CD the default paths point at the drive, nothing is stored and
    // no update check runs.
    record.cdDrive = GetCDDrive();
    state.loader.checksForUpdate = record.cdDrive == 0;
#if ORVANE_SAVER
    // The saver's one read of the settings, into its window's record (the
    // application read them before it made its window and handed them over
    // at WM_NCCREATE).
    ReadSettings(state.settings, record.cdDrive);
    // The preview's text stays in its corners, at the preview's size; the
    // full-screen saver's drifts.
    state.overlay.preview = fChildPreview != FALSE;
    state.overlay.drifts = !fChildPreview;
#endif
    if (state.maxHeight == 0) {
        RECT work;
        if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
            state.maxWidth = work.right - work.left;
            state.maxHeight = work.bottom - work.top;
        }
    }
    RECT client = {};
    GetClientRect(window, &client);
    OnWindowCreated(state, RenderWindowHost(window, record), client.right, client.bottom);

    handles.glDC = GetDC(window);
    // The Enhanced look smooths every edge by multisampling where that is
    // affordable; the Classic look keeps the single-sampled format RequestedPixelFormat describes.
    state.hwAccelerated = SetupPixelFormat(handles.glDC, state.settings.enhancedlook != 0);
    handles.palette = SetupPalette(handles.glDC);
    handles.glContext = wglCreateContext(handles.glDC);
    if (handles.glContext == nullptr || !wglMakeCurrent(handles.glDC, handles.glContext)) {
        DebugLog("WMCreate: no OpenGL rendering context (error %lu)\n", GetLastError());
    }
    StartScene(state);
    InitFramePacing(record.pacing, handles.glDC);
#if ORVANE_SAVER
    SetTimer(window, kRepaintTimer, 1, nullptr);
#endif
}

void WMDestroy(HWND window, RenderWindow& record) {
    DebugLog("WMDestroy()ing...\n");
#if ORVANE_SAVER
    KillTimer(window, kRepaintTimer);
#endif
    RenderWindowHandles& handles = record.handles;
    StopScene(record.state);
    wglMakeCurrent(nullptr, nullptr);
    if (handles.glContext != nullptr) wglDeleteContext(handles.glContext);
    handles.glContext = nullptr;
    ReleaseDC(window, handles.glDC);
    handles.glDC = nullptr;
    if (handles.palette != nullptr) DeleteObject(handles.palette);
    handles.palette = nullptr;
    // The preview never owned the display.
    if (record.state.settings.usedesktopsettings == 0 && !record.state.smallWindow) RestoreDisplayMode();
    PostQuitMessage(0);
}

// The window moved to a monitor of another DPI, or the user changed the
// scaling. The application's window takes the size Windows suggests; the
// saver's window keeps covering the monitors. Either way the views, the
// overlay's fonts and the point sizes follow the new DPI.
void WMDpiChanged(HWND window, RenderWindowState& state, int dpi, const RECT& suggested) {
    OnDisplayDpi(state, dpi);
#if ORVANE_SAVER
    (void)window;
    (void)suggested;
#else
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
#endif
    OnWindowResized(state, state.clientWidth, state.clientHeight);
}

void WMPaint(HWND window, RenderWindow& record) {
    RenderWindowHost host(window, record);
#if ORVANE_SAVER
    PAINTSTRUCT paint;
    record.handles.glDC = BeginPaint(window, &paint);
    PresentNextFrame(record.state, host);
    EndPaint(window, &paint);
#else
    // The update region is never validated, so Windows sends WM_PAINT again
    // whenever the queue is empty; the frame pacing sets the rate.
    PresentNextFrame(record.state, host);
#endif
}

void WMGetMinMaxInfo(HWND window, RenderWindowState& state, const MINMAXINFO& info) {
    if (state.maxWidth == 0) {
        state.maxWidth = info.ptMaxSize.x;
        state.maxHeight = info.ptMaxSize.y;
    }
    const bool iconic = IsIconic(window) != FALSE;
    if (iconic != state.iconic) InvalidateRect(window, nullptr, FALSE);
    OnWindowIconified(state, iconic);
}

// The rest of the window's messages, once its record exists.
LRESULT HandleMessage(HWND window, RenderWindow& record, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            WMCreate(window, record);
            return 0;
        case WM_DESTROY:
            WMDestroy(window, record);
            return 0;
        case WM_SIZE:
            OnWindowResized(record.state, LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_PAINT:
            WMPaint(window, record);
            return 0;
        case WM_DPICHANGED:
            WMDpiChanged(window, record.state, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_GETMINMAXINFO:
            WMGetMinMaxInfo(window, record.state, *reinterpret_cast<const MINMAXINFO*>(lParam));
            return 0;
#if ORVANE_SAVER
        case WM_TIMER:
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_ERASEBKGND:
            return 1;
#else
        case WM_KEYDOWN:
            return OnKey(record.state, static_cast<int>(wParam)) ? 1 : 0;
        case WM_COMMAND:
            HandleMenuCommand(window, LOWORD(wParam));
            return 0;
        case WM_QUERYNEWPALETTE:
            return WMQueryNewPalette(window, record.handles.glDC, record.handles.palette);
        case WM_PALETTECHANGED:
            WMPaletteChanged(window, reinterpret_cast<HWND>(wParam), record.handles.glDC, record.handles.palette);
            return 0;
#endif
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

RenderWindow* RenderWindowOf(HWND window) {
    return reinterpret_cast<RenderWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT CALLBACK RenderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The window owns its record from its first creation message to its last.
    // A creator that read the settings first hands them over in its create
    // parameters; the record holds the live ones from then on.
    if (message == WM_NCCREATE) {
        auto* record = new RenderWindow;
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (create->lpCreateParams != nullptr) {
            record->state.settings = *static_cast<const Settings*>(create->lpCreateParams);
        }
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record));
    } else if (message == WM_NCDESTROY) {
        delete RenderWindowOf(window);
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    }
    RenderWindow* record = RenderWindowOf(window);
    // Before WM_NCCREATE (a top-level window's first WM_GETMINMAXINFO) and at
    // WM_NCCREATE and WM_NCDESTROY themselves: the default handling.
    if (record == nullptr || message == WM_NCCREATE) return DefWindowProcA(window, message, wParam, lParam);
    return HandleMessage(window, *record, message, wParam, lParam);
}
