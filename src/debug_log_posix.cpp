/*
 * Prints printf-style messages to standard error if logging is switched on, and otherwise drops
 * them before any formatting.
 */
#include "debug_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool DebugLogEnabled() {
    // Evaluated once, at the first call; later changes to the environment have no effect.
    static const bool enabled = [] {
        const char* value = std::getenv("ORVANE_DEBUG");
        return value != nullptr && std::strcmp(value, "1") == 0;
    }();
    return enabled;
}
}  // namespace

void DebugLog(const char* format, ...) {
    if (!DebugLogEnabled()) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}
