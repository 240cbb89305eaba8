// Our own screen-saver library: the entry point, the command line, the
// full-screen and preview windows, the hidden cursor, the input rules and the
// message loop. It keeps the platform library's contract (scrnsave.h): the
// saver supplies ScreenSaverProc, ScreenSaverConfigureDialog and
// RegisterDialogClasses, and passes input to DefScreenSaverProc.
#include <windows.h>
#include <scrnsave.h>

#include <cstdlib>

#include "host/saver_command_line.h"

// The library's contract (scrnsave.h) declares these three by name for the
// saver to read, so they stay process-wide: set once by WinMain and the mode it
// runs, read by the saver's window and by DefScreenSaverProc.
HINSTANCE hMainInstance;
HWND hMainWindow;
WINBOOL fChildPreview;

namespace {

constexpr const char* kClassName = "WindowsScreenSaverClass";
constexpr const char* kFullScreenTitle = "Screen Saver";
constexpr const char* kPreviewTitle = "Preview";
// How far the mouse may drift, in pixels along either axis, before it counts as input.
constexpr int kMouseThreshold = 4;

// What the input rules remember of the full-screen window's input. The run
// that makes the window owns it; the window holds it in its extra bytes.
struct SaverInput {
    bool mouseKnown = false;
    POINT firstMouse = {};
    bool wasActive = false;  // losing activation closes only a saver that had it
    bool closing = false;
};
constexpr int kSaverInputSlot = 0;

SaverInput* SaverInputOf(HWND window) {
    return reinterpret_cast<SaverInput*>(GetWindowLongPtrA(window, kSaverInputSlot));
}

void CloseSaver(HWND window, SaverInput& input) {
    if (input.closing) return;
    input.closing = true;
    PostMessageA(window, WM_CLOSE, 0, 0);
}

bool MovedBeyondThreshold(SaverInput& input, LPARAM lParam) {
    const POINT now = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (!input.mouseKnown) {
        input.mouseKnown = true;
        input.firstMouse = now;
        return false;
    }
    return std::abs(now.x - input.firstMouse.x) > kMouseThreshold ||
           std::abs(now.y - input.firstMouse.y) > kMouseThreshold;
}

// Activation gained or lost; true when the loss should end the saver.
bool LostActivation(SaverInput& input, bool active) {
    if (active) {
        input.wasActive = true;
        return false;
    }
    return input.wasActive;
}

INT_PTR CALLBACK ConfigureDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return ScreenSaverConfigureDialog(dialog, message, wParam, lParam);
}

bool RegisterSaverClass(HINSTANCE instance) {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ScreenSaverProc;
    windowClass.cbWndExtra = sizeof(SaverInput*);
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
}

int RunMessageLoop() {
    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

int RunFullScreen(HINSTANCE instance) {
    // One full-screen saver at a time: a second start brings the first forward.
    if (HWND running = FindWindowA(kClassName, kFullScreenTitle)) {
        SetForegroundWindow(running);
        return 0;
    }
    if (!RegisterSaverClass(instance)) return -1;
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    hMainWindow = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, kFullScreenTitle, WS_POPUP, left,
                                  top, width, height, nullptr, nullptr, instance, nullptr);
    if (hMainWindow == nullptr) return -1;
    // Set before the window is shown: no input reaches it earlier.
    SaverInput input;
    SetWindowLongPtrA(hMainWindow, kSaverInputSlot, reinterpret_cast<LONG_PTR>(&input));
    ShowWindow(hMainWindow, SW_SHOW);
    SetForegroundWindow(hMainWindow);
    SetFocus(hMainWindow);
    UpdateWindow(hMainWindow);
    return RunMessageLoop();
}

int RunPreview(HINSTANCE instance, HWND parent) {
    fChildPreview = TRUE;
    if (!RegisterSaverClass(instance)) return -1;
    RECT client = {};
    GetClientRect(parent, &client);
    hMainWindow = CreateWindowExA(0, kClassName, kPreviewTitle, WS_CHILD | WS_VISIBLE, 0, 0, client.right,
                                  client.bottom, parent, nullptr, instance, nullptr);
    if (hMainWindow == nullptr) return -1;
    return RunMessageLoop();
}

int RunConfigure(HINSTANCE instance, HWND owner) {
    if (!RegisterDialogClasses(instance)) return -1;
    DialogBoxParamA(instance, MAKEINTRESOURCEA(DLG_SCRNSAVECONFIGURE), owner, ConfigureDialogProc, 0);
    return 0;
}

HWND HandleOf(uint64_t value) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(value)); }

}  // namespace

LRESULT WINAPI DefScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The preview only shows: input there belongs to whoever owns the parent.
    SaverInput* input = SaverInputOf(window);
    if (fChildPreview || input == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
        case WM_SETCURSOR:
            SetCursor(nullptr);
            return TRUE;
        case WM_ACTIVATE:
            if (LostActivation(*input, LOWORD(wParam) != WA_INACTIVE)) CloseSaver(window, *input);
            break;
        case WM_ACTIVATEAPP:
        case WM_NCACTIVATE:
            if (LostActivation(*input, wParam != FALSE)) CloseSaver(window, *input);
            break;
        case WM_MOUSEMOVE:
            if (MovedBeyondThreshold(*input, lParam)) CloseSaver(window, *input);
            return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            CloseSaver(window, *input);
            return 0;
        case WM_SYSCOMMAND:
            // A running saver is not started again, nor switched away from.
            if ((wParam & 0xFFF0) == SC_SCREENSAVE || (wParam & 0xFFF0) == SC_NEXTWINDOW ||
                (wParam & 0xFFF0) == SC_PREVWINDOW) {
                return 0;
            }
            break;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    hMainInstance = instance;
    const SaverCommand command = ParseSaverCommandLine(commandLine);
    switch (command.mode) {
        case SaverMode::FullScreen:
            return RunFullScreen(instance);
        case SaverMode::Preview:
            if (!IsWindow(HandleOf(command.window))) return -1;
            return RunPreview(instance, HandleOf(command.window));
        case SaverMode::Configure: {
            HWND owner = nullptr;
            if (command.owner == SaverOwner::Given) owner = HandleOf(command.window);
            if (command.owner == SaverOwner::Foreground) owner = GetForegroundWindow();
            return RunConfigure(instance, IsWindow(owner) ? owner : nullptr);
        }
        case SaverMode::Refused:
        default:
            return -1;
    }
}
