#pragma once
// Command line of the Linux program.
#include <string>

struct AppOptions {
    long frames = 0;          // stop after this many frames; 0 runs until closed
    std::string screenshot;   // PNG of the last frame, written before exit
    bool help = false;
};

extern const char kAppUsage[];

// False with a message in error when an option is unknown or malformed.
bool ParseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& error);
