// Windows side of the update check: WinINet's connected state, and the updater
// started with CreateProcess (no shell) and its output read through a pipe.
#include <windows.h>
#include <wininet.h>

#include <stdexcept>

#include "settings/settings_store.h"
#include "update/update_check.h"

bool IsOnline() {
    DWORD flags = 0;
    return InternetGetConnectedState(&flags, 0) != FALSE;
}

std::string DefaultUpdaterPath() {
    std::string dir = InstallDirectory();
    if (dir.empty()) return dir;
    if (dir.back() == '\\') dir.pop_back();
    return dir + "\\OrvaneUpdaterN.exe";
}

bool LocalTime(std::time_t time, std::tm& local) { return localtime_s(&local, &time) == 0; }

namespace {

// The pipe is read as text: CR LF line ends become LF.
void AppendText(std::string& output, const char* piece, DWORD length) {
    for (DWORD i = 0; i < length; ++i) {
        if (piece[i] == '\n' && !output.empty() && output.back() == '\r') output.pop_back();
        output.push_back(piece[i]);
    }
}

}  // namespace

std::string RunAndCapture(const std::string& programPath, const std::atomic<bool>& abort) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) throw std::runtime_error("popen() failed!");
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    // The program is named by lpApplicationName, so nothing in the path is
    // parsed as arguments; the command line only repeats it as argv[0].
    std::string commandLine = "\"" + programPath + "\"";
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessA(programPath.c_str(), &commandLine[0], nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        throw std::runtime_error("popen() failed!");
    }
    CloseHandle(process.hThread);

    std::string output;
    char piece[127];
    for (;;) {
        if (abort.load()) {
            TerminateProcess(process.hProcess, 1);
            break;
        }
        DWORD available = 0;
        if (!PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr)) break;  // writer gone
        if (available == 0) {
            Sleep(20);
            continue;
        }
        DWORD got = 0;
        if (!ReadFile(readEnd, piece, available < sizeof piece ? available : sizeof piece, &got, nullptr) ||
            got == 0) {
            break;
        }
        try {
            AppendText(output, piece, got);
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    CloseHandle(readEnd);
    // Closing the pipe waits for the program, unless the loader is told to stop.
    while (WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT) {
        if (abort.load()) TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hProcess);
    return output;
}
