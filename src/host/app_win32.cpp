// The application: a main window with a menu that shows the scene through the
// render window's procedure.
#include "host/app_win32.h"

#include <cstdlib>

#include "host/frame_loop.h"
#include "host/positions_console_win32.h"
#include "host/render_window_win32.h"
#include "host/resource.h"
#include "host/settings_sheet_win32.h"
#include "settings/help_launcher.h"
#include "settings/settings.h"
#include "settings/video_modes.h"

namespace {
// Registration and window creation must use the same name.
constexpr const char* kClassName = "Orvane";
}

HWND CreateMainWindow(HINSTANCE instance) {
    // The application's one read of the settings: the window's size and frame
    // depend on them, and the read derives its default paths from the CD drive.
    // The render window takes them over as it is created (its create
    // parameters) and holds them from then on.
    Settings settings{};
    ReadSettings(settings, GetCDDrive());

    WNDCLASSA windowClass = {};
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = RenderWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_ORVANE));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_CROSS);
    windowClass.lpszClassName = kClassName;
    if (RegisterClassA(&windowClass) == 0) return nullptr;

    HMENU menu = LoadMenuA(instance, MAKEINTRESOURCEA(IDR_MAIN_MENU));
    DWORD style;
    int x, y, width, height;
    if (settings.usedesktopsettings != 0) {
        style = WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        x = 100;
        y = 100;
        width = 500;
        height = 340;
    } else {
        // A stored videomode past the table gets its last entry.
        const VideoMode& mode = VideoModeFor(settings.videomode);
        style = WS_MAXIMIZE | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        x = 0;
        y = 0;
        width = mode.width;
        height = mode.height;
    }
    HWND window = CreateWindowExA(0, kClassName, "Orvane", style, x, y, width, height, nullptr, menu,
                                  instance, &settings);
    if (window == nullptr && menu != nullptr) DestroyMenu(menu);
    return window;
}

void ShowAllSettings(HWND window) {
    RenderWindow* record = RenderWindowOf(window);
    if (record == nullptr) return;  // no render window, no settings to edit
    SettingsSheetHooks hooks;
    hooks.settings = &record->state.settings;
    hooks.writeSettings = [record](const Settings& s) { return WriteSettings(s, record->cdDrive); };
    hooks.reinitScene = [record] { ReinitScene(record->state); };
    hooks.settingsChanged = &record->state.settingsChanged;
    ShowSettingsSheet(window, hooks);
}

void HandleMenuCommand(HWND window, WORD id) {
    switch (id) {
        case IDM_EXIT:
            if (const RenderWindow* record = RenderWindowOf(window)) {
                WriteSettings(record->state.settings, record->cdDrive);
            }
            DestroyWindow(window);
            break;
        case IDM_ALL_SETTINGS:
            ShowAllSettings(window);
            break;
        case IDM_HELP:
            if (const RenderWindow* record = RenderWindowOf(window)) LaunchHelp(record->state.settings);
            break;
        default:
            break;
    }
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Handled before any window exists, and its result becomes the exit code. WinMain receives the
    // command line as one string, so the runtime's split arguments are used.
    if (IsPositionsCommand(__argc, __argv)) return RunPositionsCommand(__argc, __argv);
    HWND window = CreateMainWindow(instance);
    if (window == nullptr) return 0;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);

    MSG message = {};
    // GetMessage returns 0 for WM_QUIT and -1 on an error; comparing with > 0 ends the loop on
    // both.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // For WM_QUIT, wParam holds the exit code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}
