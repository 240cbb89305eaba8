#pragma once
// `--positions [UTC]`: the body table laid out under the settings the program
// read and the positions report written, without a window.
#include <cstdio>
#include <optional>
#include <string>

#include "settings/settings.h"

// Writes the report for `at` (none: now) to out. Returns the exit status:
// 0, or 2 with a message on err when `at` is not a date-time of the accepted
// forms (ParseUtcDateTime).
int WritePositions(const Settings& settings, const std::optional<std::string>& at, std::FILE* out, std::FILE* err);
