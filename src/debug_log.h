#pragma once
// The program's only log. Windows: the debugger channel (OutputDebugString).
// Linux: standard error, only when ORVANE_DEBUG=1 is set in the environment.
void DebugLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
