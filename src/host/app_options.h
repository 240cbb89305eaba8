#pragma once
// Command line of the Linux program: test and tool options, the xscreensaver
// hack conventions, and one option per setting (overriding the stored value
// for this run only).
#include <optional>
#include <string>
#include <vector>

#include "settings/setting_options.h"

struct AppOptions {
    long frames = 0;          // stop after this many frames; 0 runs until closed
    std::string screenshot;   // PNG of the last frame, written before exit
    // PNG of the same instant with no body drawn as a point: the two show
    // what drawing sub-pixel bodies as points changes.
    std::string geometryScreenshot;
    long benchmark = 0;       // frames to time once the catalogues are ready, then exit
    bool help = false;
    bool printConfig = false; // print the xscreensaver configuration and exit
    bool printManualPage = false;    // print the manual page (troff) and exit
    bool addToXscreensaver = false;  // add the hack to ~/.xscreensaver and exit
    bool root = false;        // draw on the root window
    unsigned long windowId = 0;  // draw into this existing window
    bool fps = false;         // show the status line in a saver window
    bool positions = false;   // print where the bodies are drawn and exit
    std::optional<std::string> positionsAt;  // the date-time for that; none for now
    std::vector<SettingOverride> overrides;
};

// The program's own options (not settings), for the help text and the manual page.
struct ProgramOption {
    const char* synopsis;
    const char* description;
};
extern const ProgramOption kProgramOptions[];
extern const int kProgramOptionCount;

// --help: every program option, then every setting option with its values and default.
std::string AppUsage();

// Options may start with one dash or two. False with a message in error when
// an option is unknown or its value malformed. XSCREENSAVER_WINDOW is read by
// the caller.
bool ParseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& error);

// A window id as xscreensaver writes it: decimal or 0x hexadecimal.
bool ParseWindowId(const std::string& text, unsigned long& id);
