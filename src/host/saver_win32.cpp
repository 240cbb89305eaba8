// The screen saver's three hooks: its window is the render window, and its
// configuration is the settings sheet.
#include <windows.h>
#include <scrnsave.h>

#include "host/render_window_win32.h"
#include "host/settings_sheet_win32.h"

LRESULT WINAPI ScreenSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RenderWindowProc(window, message, wParam, lParam);
}

WINBOOL WINAPI ScreenSaverConfigureDialog(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    // Configure mode has no render window and so no scene: OK only stores the
    // settings. Re-initialising would start the catalogue loader and the
    // update check in a process that ends as soon as the sheet closes.
    settingsSheet.reinitScene = [] {};
    // The dialog only owns the sheet; it ends before it would ever show.
    ShowStoredSettingsSheet(dialog);
    EndDialog(dialog, 0);
    return TRUE;
}

WINBOOL WINAPI RegisterDialogClasses(HANDLE) { return TRUE; }
