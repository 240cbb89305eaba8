#include "host/saver_command_line.h"

#include <cctype>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

const char* SkipBlanks(const char* p) {
    while (IsBlank(*p)) ++p;
    return p;
}

// Reads a decimal window handle; false when no digit follows.
bool ReadHandle(const char* p, uint64_t& handle) {
    p = SkipBlanks(p);
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    handle = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) handle = handle * 10 + static_cast<uint64_t>(*p++ - '0');
    return true;
}

}  // namespace

SaverCommand ParseSaverCommandLine(const char* arguments) {
    SaverCommand command;
    const char* p = arguments != nullptr ? arguments : "";
    while (IsBlank(*p) || *p == '/' || *p == '-') ++p;

    switch (std::tolower(static_cast<unsigned char>(*p))) {
        case '\0':
            command.mode = SaverMode::Configure;
            command.owner = SaverOwner::None;
            break;
        case 's':
            command.mode = SaverMode::FullScreen;
            break;
        case 'p':
        case 'l':
            // A missing handle leaves 0, which is no window: the caller refuses it.
            command.mode = SaverMode::Preview;
            command.owner = SaverOwner::Given;
            ReadHandle(p + 1, command.window);
            break;
        case 'c': {
            command.mode = SaverMode::Configure;
            const char* q = SkipBlanks(p + 1);
            if (*q == ':') ++q;
            command.owner = ReadHandle(q, command.window) ? SaverOwner::Given : SaverOwner::Foreground;
            break;
        }
        default:
            // Includes "a": changing the password belongs to Windows 9x only.
            command.mode = SaverMode::Refused;
            break;
    }
    return command;
}
