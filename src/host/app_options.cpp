#include "host/app_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

const char kAppUsage[] =
    "Usage: orvane [options]\n"
    "  --frames N          exit after N frames (as the window's close button)\n"
    "  --screenshot FILE   write the last frame to FILE as PNG before exiting\n"
    "  --help              show this text\n";

bool ParseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options.help = true;
        } else if (std::strcmp(arg, "--frames") == 0) {
            if (!hasValue) {
                error = "--frames needs a number";
                return false;
            }
            char* end = nullptr;
            errno = 0;
            const long frames = std::strtol(argv[++i], &end, 10);
            if (errno != 0 || *end != '\0' || end == argv[i] || frames < 1) {
                error = std::string("--frames: not a positive number: ") + argv[i];
                return false;
            }
            options.frames = frames;
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            if (!hasValue) {
                error = "--screenshot needs a file name";
                return false;
            }
            options.screenshot = argv[++i];
        } else {
            error = std::string("unknown option: ") + arg;
            return false;
        }
    }
    return true;
}
