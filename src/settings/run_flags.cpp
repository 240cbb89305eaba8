/*
 * Defines the shared flags with their starting values: no drive letter, no change.
 */
#include "settings/run_flags.h"

char cdDrive = 0;
std::atomic<bool> settingsChanged{false};
