#pragma once
// The application's main window and its menu commands.
#include <windows.h>

HWND CreateMainWindow(HINSTANCE instance);
// A WM_COMMAND of the render window, by menu identifier; other identifiers do nothing.
void HandleMenuCommand(HWND window, WORD id);
// Opens the settings with the values in memory (including those changed by keys).
void ShowAllSettings(HWND window);
