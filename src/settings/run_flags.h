#pragma once
// Two facts about the run that the settings code and its users share.
#include <atomic>

// The drive letter when the program runs from a CD-ROM drive, 0 otherwise. The
// host finds it at start; the default paths then point at the drive, settings
// are never written and no update check runs.
extern char cdDrive;

// Raised by the settings sheet on every change it makes to the live record;
// the renderer re-applies the light settings while it is up, the application's
// message loop lowers it after each message.
extern std::atomic<bool> settingsChanged;
