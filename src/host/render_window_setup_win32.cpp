// Start-up helpers of the render window that do not differ between the programs.
#include <direct.h>

#include "debug_log.h"
#include "host/multisample_format_win32.h"
#include "host/render_window_win32.h"

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "PIXELFORMATDESCRIPTOR layout");

int IsHardwareAccelerated(DWORD flags) {
    // An installable client driver lacks the generic flag; a generic format is
    // accelerated only as a mini-client driver (both flags).
    if (!(flags & PFD_GENERIC_FORMAT)) return 1;
    return (flags & PFD_GENERIC_ACCELERATED) ? 1 : 0;
}

namespace {

// The multisample format where one is offered and affordable, its flags in
// `flags`; false, with the window's format still unset, otherwise.
bool SetMultisampleFormat(HDC dc, DWORD& flags) {
    const int index = MultisamplePixelFormat();
    if (index == 0) return false;
    PIXELFORMATDESCRIPTOR pfd = {};
    if (DescribePixelFormat(dc, index, sizeof pfd, &pfd) == 0 || !SetPixelFormat(dc, index, &pfd)) {
        DebugLog("SetupPixelFormat: multisample format %d refused (error %lu)\n", index, GetLastError());
        return false;
    }
    flags = pfd.dwFlags;
    return true;
}

}  // namespace

int SetupPixelFormat(HDC dc, bool multisample) {
    DWORD multisampleFlags = 0;
    if (multisample && SetMultisampleFormat(dc, multisampleFlags)) return IsHardwareAccelerated(multisampleFlags);
    PIXELFORMATDESCRIPTOR pfd = RequestedPixelFormat();
    const int index = ChoosePixelFormat(dc, &pfd);
    if (index == 0 || !SetPixelFormat(dc, index, &pfd)) {
        // Start-up goes on; the frames are then simply not visible.
        DebugLog("SetupPixelFormat: no usable pixel format (error %lu)\n", GetLastError());
    }
    DescribePixelFormat(dc, index, sizeof pfd, &pfd);
    return IsHardwareAccelerated(pfd.dwFlags);
}

char GetCDDrive(DriveTypeQuery driveType) {
    const int drive = _getdrive();  // 1 is A; 0 when the current directory is a UNC path
    if (drive < 1 || drive > 26) return 0;
    const char letter = static_cast<char>('A' + drive - 1);
    const char root[] = {letter, ':', '\\', '\0'};
    return driveType(root) == DRIVE_CDROM ? letter : 0;
}
