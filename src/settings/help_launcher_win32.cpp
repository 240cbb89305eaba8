#include "settings/help_launcher.h"

#include <windows.h>
#include <shellapi.h>

#include "settings/settings.h"

void LaunchHelp(const Settings& settings) {
    if (settings.helpfile[0] == '\0') return;
    // The shell's document-open verb: the path is the document, never parsed
    // as a command line, and the call returns without waiting for the viewer.
    ShellExecuteA(nullptr, "open", settings.helpfile, nullptr, nullptr, SW_SHOWNORMAL);
}
