#include "host/about_picture_win32.h"

#include "host/display_dpi_win32.h"
#include "render/display_scale.h"

void ScaleAboutPicture(HWND page, int id) {
    const int dpi = WindowDpi(page);
    if (dpi <= kBaseDpi) return;
    HWND control = GetDlgItem(page, id);
    auto original = reinterpret_cast<HBITMAP>(SendMessageA(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP size = {};
    if (original == nullptr || GetObjectA(original, sizeof size, &size) == 0) return;
    // One copy for the process: the sheet opens again and again at the same DPI.
    static HBITMAP scaled = nullptr;
    static int scaledDpi = 0;
    if (scaled == nullptr || scaledDpi != dpi) {
        if (scaled != nullptr) DeleteObject(scaled);
        scaled = static_cast<HBITMAP>(CopyImage(original, IMAGE_BITMAP, MulDiv(size.bmWidth, dpi, kBaseDpi),
                                                MulDiv(size.bmHeight, dpi, kBaseDpi), 0));
        scaledDpi = dpi;
    }
    // The control keeps deleting the bitmap it loaded itself; the copy is ours.
    if (scaled != nullptr) SendMessageA(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(scaled));
}
