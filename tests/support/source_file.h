#pragma once
// Files of the source tree, read by tests natively and under Wine.
#include <string>

#include "settings/settings_store.h"

// A file of the source tree, reachable from Wine too (the Unix root is drive Z:).
inline std::string SourceFile(const std::string& relative) {
    const char separator = PathSeparator();
    std::string path = (separator == '\\' ? "Z:" : "") + std::string(ORVANE_SOURCE_DIR) + "/" + relative;
    for (char& c : path) {
        if (c == '/') c = separator;
    }
    return path;
}
