#include "settings/settings_store.h"

std::unique_lock<std::recursive_mutex> LockSettingsStore() {
    // Recursive: a whole save holds it while each of its writes takes it again.
    // Never destroyed: at process exit the loader thread may still be writing
    // while static objects go away, until its owner has joined it.
    static std::recursive_mutex* const storeMutex = new std::recursive_mutex;
    return std::unique_lock<std::recursive_mutex>(*storeMutex);
}
