#pragma once
// Opens the help document (the helpfile setting) with the program associated
// with its type. The path is handed over as one document name, never as a
// command line; the caller does not wait for the viewer. Failures are ignored.
#include "settings/settings.h"
void LaunchHelp(const Settings& settings);
