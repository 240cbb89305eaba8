#include "settings/help_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "debug_log.h"
#include "settings/settings.h"

extern char** environ;

void LaunchHelp(const Settings& settings) {
    if (settings.helpfile[0] == '\0') return;
    // xdg-open receives the path as its one argument; no shell sees it, and a
    // leading dash is kept from reading as an option.
    std::string document = settings.helpfile;
    if (document[0] == '-') document = "./" + document;
    char program[] = "xdg-open";
    char* const argv[] = {program, &document[0], nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
        DebugLog("Help: xdg-open could not be started for %s\n", settings.helpfile);
        return;
    }
    // Reaped in the background so the caller never waits for the viewer.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
