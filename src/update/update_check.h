#pragma once
// The update check run at the end of every loader pass: records the check and
// the installed version in the settings store, then runs the external updater
// and logs what it prints.
#include <atomic>
#include <ctime>
#include <string>

// From the project version (CMakeLists.txt).
constexpr unsigned kMajorVersion = ORVANE_VERSION_MAJOR;
constexpr unsigned kMinorVersion = ORVANE_VERSION_MINOR;

// How the check learns whether the computer is online and what time it is.
struct UpdateCheckState {
    bool (*isOnline)();
    std::time_t (*now)();
};
// The platform's connectivity test and the system clock.
UpdateCheckState DefaultUpdateCheck();

// Runs on the loader thread; `stop` (the loader's stop flag) ends the updater early.
void CheckForUpdate(const UpdateCheckState& check, const std::atomic<bool>& stop);

// The updater to run: the stored "updaterpath", else the platform default
// (empty when there is none).
std::string UpdaterPath();

// Platform parts.
bool IsOnline();
std::string DefaultUpdaterPath();
// Runs the program (no arguments, no shell) and returns its standard output.
// Throws std::runtime_error("popen() failed!") when it cannot be started. When
// abort is raised the program is ended and the output read so far returned.
std::string RunAndCapture(const std::string& programPath, const std::atomic<bool>& abort);
// Thread-safe conversion to local time.
bool LocalTime(std::time_t time, std::tm& local);
