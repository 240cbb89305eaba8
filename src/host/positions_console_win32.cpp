#include "host/positions_console_win32.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "debug_log.h"
#include "host/positions_command.h"
#include "settings/settings.h"

namespace {

// "YYYY-..." is meant as a date-time, anything else as the output file.
bool LooksLikeDate(const char* text) {
    for (int i = 0; i < 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return text[4] == '-';
}

// A program built for the GUI has no console of its own: borrow its starter's,
// unless its output already goes somewhere (a pipe or a file).
void ReachTheConsole() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE && GetFileType(output) != FILE_TYPE_UNKNOWN) return;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
}

}  // namespace

bool IsPositionsCommand(int argc, char** argv) {
    if (argc < 2) return false;
    const char* a = argv[1];
    return std::strcmp(a, "-positions") == 0 || std::strcmp(a, "--positions") == 0 ||
           std::strcmp(a, "/positions") == 0;
}

int RunPositionsCommand(int argc, char** argv) {
    std::string at, file;
    for (int i = 2; i < argc; ++i) {
        if (at.empty() && LooksLikeDate(argv[i])) {
            at = argv[i];
        } else if (file.empty()) {
            file = argv[i];
        } else {
            ReachTheConsole();
            std::fprintf(stderr, "OrvaneApp: --positions [UTC date-time] [file]: unexpected %s\n", argv[i]);
            return 2;
        }
    }
    ReadSettings(settings);
    if (file.empty()) {
        ReachTheConsole();
        return WritePositions(at, stdout, stderr);
    }
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) {
        DebugLog("Positions not written: cannot open %s.\n", file.c_str());
        return 1;
    }
    const int status = WritePositions(at, out, out);
    std::fclose(out);
    return status;
}
