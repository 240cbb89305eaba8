#pragma once
// A program of the build tree, found from the running test program's own place.
#include <windows.h>

#include <string>

// relative: the program's path from the test program's folder, with / or \.
inline std::string BuiltProgramPath(const char* relative) {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string result(path, length);
    result.erase(result.find_last_of('\\') + 1);
    for (const char* c = relative; *c != '\0'; ++c) result += *c == '/' ? '\\' : *c;
    return result;
}
