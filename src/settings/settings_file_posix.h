#pragma once
// What only the Linux settings file says beyond the store's interface.
#include <string>

// Why the last save of the settings file failed ("<file>: <reason>"), for the
// program to tell its user; empty when it succeeded.
std::string SettingsSaveFailure();
