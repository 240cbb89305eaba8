/*
 * Turns the command line into an AppOptions record and builds the help text that describes it. The
 * parser walks the arguments once, trying the program's own options first and looking up the
 * remaining names among the settings. Settings are not applied here: they are collected as
 * overrides, in command-line order, for the caller to apply. The first bad argument stops the walk
 * with a message, and whatever was parsed before it stays in the record.
 */
#include "host/app_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "settings/quoted_argument.h"

// Text for the help only: ParseAppOptions compares names on its own, so a new option needs both a
// row here and a branch there.
const ProgramOption kProgramOptions[] = {
    {"-frames N", "exit after N frames (as the window's close button)"},
    {"-screenshot FILE", "write the last frame to FILE as PNG before exiting"},
    {"-benchmark N", "print start-up times (ms since the process started) and the frame rate over N frames "
                     "once the catalogue orbits and the maps are ready, then exit"},
    {"-geometry-screenshot FILE", "with -screenshot: also redraw the last frame's instant with every body as "
                                  "geometry, however small, and write it to FILE"},
    {"-root", "draw on the root window (xscreensaver)"},
    {"-window-id ID", "draw into an existing window, decimal or 0x hex (xscreensaver; the XSCREENSAVER_WINDOW "
                      "variable does the same)"},
    {"-fps", "show the frame rate in a screen-saver window"},
    {"-add-to-xscreensaver", "add Orvane to the program list in ~/.xscreensaver (once; the old file is kept as "
                             "~/.xscreensaver.orvane-backup)"},
    {"-xscreensaver-config", "print the xscreensaver configuration file and exit"},
    {"-positions [UTC]", "print each planet's and the Moon's drawn place at that instant and exit: "
                         "YYYY-MM-DD[THH:MM[:SS[.s]]], UTC or with Z or +hh:mm / -hh:mm (ISO 8601); default now"},
    {"-man-page", "print the manual page (troff) and exit"},
    {"-help", "show this text"},
};
// The header declares the array without a size, so code in other files needs this count to loop
// over it.
const int kProgramOptionCount = sizeof kProgramOptions / sizeof kProgramOptions[0];

std::string AppUsage() {
    std::string text = "Usage: orvane [options]\n";
    for (const ProgramOption& option : kProgramOptions) text += HelpEntry(option.synopsis, option.description);
    text += "Every setting is also an option that overrides the stored value for this run\n"
            "(options may start with one dash or two):\n";
    return text + SettingOptionsHelp();
}

// Leaves id untouched on failure. Zero is refused because AppOptions uses it for "no window
// given".
bool ParseWindowId(const std::string& text, unsigned long& id) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // Base 0 lets the prefix choose the radix: "0x1a" gives 26, "26" gives the same.
    const unsigned long value = std::strtoul(text.c_str(), &end, 0);
    // strtoul accepts a minus sign and wraps the value round to a large one, hence the separate
    // check for it.
    if (errno != 0 || *end != '\0' || value == 0 || text[0] == '-') return false;
    id = value;
    return true;
}

namespace {

// Accepts a whole decimal number from 1 up. "12x" fails because end stops at the x, an empty text
// because end never moves, and an overflow through errno. Zero is refused, as in AppOptions it
// means the option was not given.
bool ParseFrames(const char* text, long& frames) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || end == text || value < 1) return false;
    frames = value;
    return true;
}

}  // namespace

bool ParseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (name.size() < 2 || name[0] != '-') {
            error = "unexpected argument: " + QuotedArgument(name);
            return false;
        }
        // Both "-fps" and "--fps" become "fps", so the branches below compare bare names.
        name.erase(0, name.compare(0, 2, "--") == 0 ? 2 : 1);
        // Only a look ahead: a branch that uses the value must also advance i, or the value would
        // be parsed as the next option.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Fails only when the command line ends here; what the value looks like is left to each
        // branch.
        auto needsValue = [&](const char* what) {
            if (value == nullptr) error = "-" + name + " needs " + what;
            return value != nullptr;
        };

        if (name == "help" || name == "h") {
            options.help = true;
        } else if (name == "xscreensaver-config") {
            options.printConfig = true;
        } else if (name == "man-page") {
            options.printManualPage = true;
        } else if (name == "add-to-xscreensaver") {
            options.addToXscreensaver = true;
        } else if (name == "root") {
            options.root = true;
        } else if (name == "fps") {
            options.fps = true;

        } else if (name == "frames") {
            if (!needsValue("a number")) return false;
            if (!ParseFrames(value, options.frames)) {
                error = "-frames: not a positive number: " + QuotedArgument(value);
                return false;
            }
            ++i;
        } else if (name == "benchmark") {
            if (!needsValue("a number")) return false;
            if (!ParseFrames(value, options.benchmark)) {
                error = "-benchmark: not a positive number: " + QuotedArgument(value);
                return false;
            }
            ++i;
        } else if (name == "screenshot" || name == "geometry-screenshot") {
            if (!needsValue("a file name")) return false;
            (name == "screenshot" ? options.screenshot : options.geometryScreenshot) = value;
            ++i;
        } else if (name == "positions") {
            options.positions = true;
            // A value that starts with a dash is the next option; an empty one
            // is a date given wrongly, not "now".
            if (value != nullptr && value[0] != '-') {
                options.positionsAt = value;
                ++i;
            }
        } else if (name == "window-id") {
            if (!needsValue("a window id")) return false;
            if (!ParseWindowId(value, options.windowId)) {
                error = "-window-id: not a window id: " + QuotedArgument(value);
                return false;
            }
            ++i;
        } else {
            // "-no-x" looks up the setting "x" and stores "0" for it. Only flags can be negated;
            // with another kind the argument is reported as unknown.
            const bool negated = name.compare(0, 3, "no-") == 0;
            const SettingRow* option = FindSettingOption(negated ? name.substr(3) : name);
            if (option == nullptr || (negated && option->kind != SettingKind::Flag)) {
                error = "unknown option: " + QuotedArgument(argv[i]);
                return false;
            }
            // A flag takes no value, so the next argument is left for the next round.
            if (option->kind == SettingKind::Flag) {
                options.overrides.push_back({option, negated ? "0" : "1"});
                continue;
            }
            if (!needsValue("a value")) return false;
            // Checked before it is stored, so a malformed value ends the parse and never reaches
            // the overrides. A setting given twice gets two entries, the later one last.
            if (!ValidateOptionValue(*option, value, error)) return false;
            options.overrides.push_back({option, value});
            ++i;
        }
    }
    return true;
}
