#pragma once
// The Windows render window: its handles, its message procedure and the
// start-up helpers it uses.
#include <windows.h>

#include "host/frame_pacing_win32.h"
#include "host/render_state.h"

// Handles of the render window's drawing, held from WM_CREATE to WM_DESTROY.
struct RenderWindowHandles {
    HDC glDC = nullptr;        // the class has CS_OWNDC, so this is also every paint's DC
    HGLRC glContext = nullptr; // current on the UI thread for the window's whole life
    HPALETTE palette = nullptr;  // only for palette-based pixel formats
};

// What a render window owns from WM_NCCREATE to WM_NCDESTROY (its
// GWLP_USERDATA): the frame loop's root record, the handles of its drawing
// and the pacing of its frames.
struct RenderWindow {
    RenderWindowState state;
    RenderWindowHandles handles;
    WglFramePacing pacing;
    // The program's drive letter when it runs from a CD-ROM drive, else 0.
    char cdDrive = 0;
};
// The window's record; null outside those two messages.
RenderWindow* RenderWindowOf(HWND window);

// Compiled once per program: the screen saver's build routes input to the
// screen-saver layer, the application's handles its menu.
LRESULT CALLBACK RenderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Double-buffered 32-bit RGBA with a 32-bit depth buffer; with multisample,
// the multisample format where one is offered and affordable, this one the
// fallback. Returns IsHardwareAccelerated of the format actually chosen.
int SetupPixelFormat(HDC dc, bool multisample = false);
// 1 unless the flags describe Windows' generic software implementation.
int IsHardwareAccelerated(DWORD pixelFormatFlags);

using DriveTypeQuery = UINT(WINAPI*)(LPCSTR rootPath);
// The current drive's letter when it is a CD-ROM drive, else 0.
char GetCDDrive(DriveTypeQuery driveType = GetDriveTypeA);
