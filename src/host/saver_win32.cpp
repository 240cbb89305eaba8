// The screen saver's three hooks: its window is the render window, and its
// configuration is the settings sheet. The saver's input is routed here.
#include <windows.h>
#include <scrnsave.h>

#include "host/frame_loop.h"
#include "host/render_window_win32.h"
#include "host/settings_sheet_win32.h"

LRESULT WINAPI ScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN: {
            // A command key steers the scene, in the preview too; any other
            // key is input, which ends the full-screen saver.
            RenderWindow* record = RenderWindowOf(window);
            if (record != nullptr && OnKey(record->state, static_cast<int>(wParam))) return 1;
            return DefScreenSaverProc(window, message, wParam, lParam);
        }
        // The screen-saver library's input rules: the mouse, a click, a
        // system key or the loss of activation end the full-screen saver, the
        // cursor stays hidden, and the preview only shows.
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
        default:
            return RenderWindowProc(window, message, wParam, lParam);
    }
}

WINBOOL WINAPI ScreenSaverConfigureDialog(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    // Configure mode has no render window and so no scene: the sheet edits a
    // record of its own, and OK only stores it. Re-initialising would start
    // the catalogue loader and the update check in a process that ends as
    // soon as the sheet closes.
    Settings settings{};
    SettingsSheetHooks storeOnly;
    storeOnly.settings = &settings;
    // The dialog only owns the sheet; it ends before it would ever show.
    ShowStoredSettingsSheet(dialog, storeOnly);
    EndDialog(dialog, 0);
    return TRUE;
}

WINBOOL WINAPI RegisterDialogClasses(HANDLE) { return TRUE; }
