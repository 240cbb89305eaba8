#include "host/positions_console_win32.h"

#include <windows.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "debug_log.h"
#include "host/positions_command.h"
#include "orbit/positions_report.h"
#include "settings/quoted_argument.h"
#include "settings/settings.h"

namespace {

// An argument that starts with a digit is meant as a date-time, however
// malformed (a file whose name starts with one is written .\2026.txt); so is
// an empty one. Anything else is the output file.
bool MeantAsDate(const char* text) {
    return text[0] == '\0' || std::isdigit(static_cast<unsigned char>(text[0]));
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
    std::optional<std::string> at;
    std::string file;
    for (int i = 2; i < argc; ++i) {
        if (!at && MeantAsDate(argv[i])) {
            at = argv[i];
        } else if (file.empty()) {
            file = argv[i];
        } else {
            ReachTheConsole();
            std::fprintf(stderr, "OrvaneApp: --positions [UTC date-time] [file]: unexpected %s\n",
                         QuotedArgument(argv[i]).c_str());
            return 2;
        }
    }
    Settings settings{};
    ReadSettings(settings);
    double julianDate = 0;
    // A malformed date is told on the console, and no file is made for it.
    if (file.empty() || (at && !ParseUtcDateTime(*at, julianDate))) {
        ReachTheConsole();
        return WritePositions(settings, at, stdout, stderr);
    }
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) {
        const int failure = errno;
        DebugLog("Positions not written: cannot open %s.\n", file.c_str());
        ReachTheConsole();
        std::fprintf(stderr, "OrvaneApp: --positions: cannot write %s: %s\n", QuotedArgument(file).c_str(),
                     std::strerror(failure));
        return 1;
    }
    const int status = WritePositions(settings, at, out, out);
    std::fclose(out);
    return status;
}
