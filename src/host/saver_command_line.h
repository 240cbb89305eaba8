#pragma once
// The screen saver's command line as Windows hands it over (the arguments
// after the program name): "/s", "/p <hwnd>", "/l <hwnd>", "/c[:<hwnd>]",
// nothing at all, or anything else.
#include <cstdint>

enum class SaverMode {
    FullScreen,
    Preview,     // inside the window whose handle is given
    Configure,   // owned by the given window, the foreground window, or none
    Refused,     // the process ends with -1 before showing anything
};

enum class SaverOwner {
    Given,       // the handle in the command line
    Foreground,  // "c" without a handle
    None,        // empty command line
};

struct SaverCommand {
    SaverMode mode = SaverMode::Refused;
    SaverOwner owner = SaverOwner::None;  // for Preview and Configure
    uint64_t window = 0;                  // the decimal handle; 0 when none was given
};

SaverCommand ParseSaverCommandLine(const char* arguments);
