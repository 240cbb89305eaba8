/*
 * Gives the test run a settings folder of its own under /tmp, found through XDG_CONFIG_HOME, and
 * removes it at exit.
 */
#include "support/isolated_store.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
std::string storeDir;
}

void UseIsolatedSettingsStore() {
    char pattern[] = "/tmp/orvane-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir == nullptr) std::abort();
    storeDir = dir;
    setenv("XDG_CONFIG_HOME", storeDir.c_str(), 1);
    std::atexit([] {
        ClearSettingsStore();
        // rmdir removes only empty folders, so the file goes first, then the inner folder.
        rmdir((storeDir + "/orvane").c_str());
        rmdir(storeDir.c_str());
    });
}

void ClearSettingsStore() {
    std::remove((storeDir + "/orvane/settings.ini").c_str());
}
