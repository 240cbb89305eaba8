#pragma once
// The per-user settings store: the registry key on Windows, a file in the XDG
// config directory on Linux. Each call opens and closes the store.
#include <cstdint>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

// The value, or 0 when it is missing or unreadable.
uint32_t ReadSettingDword(const char* name);
// Copies the string into buffer (NUL-terminated within size). On failure,
// including a value that does not fit, the buffer is left as it was.
bool ReadSettingString(const char* name, char* buffer, size_t size);
// Return 0 on success; callers may ignore the status.
long WriteSettingDword(const char* name, uint32_t value);
long WriteSettingString(const char* name, const char* text);

// One value of a whole-record read or write: a number, or a text when isText.
struct StoredValue {
    const char* name;
    bool isText;
    uint32_t number;
    std::string text;
};
// Reads every value in one pass. What the caller put in a value is what a
// value missing from the settings file reads as; the registry reads a missing
// number as 0 and leaves a missing text as it was.
void ReadStoredValues(std::vector<StoredValue>& values);
// Stores every value at once: on Linux one replacement of the whole file, so a
// crash leaves all old or all new values; the registry takes them one by one.
// On failure, why in `failure` when given ("<file>: <reason>" on Linux).
long WriteStoredValues(const std::vector<StoredValue>& values, std::string* failure = nullptr);

// The store is written from two threads: a save on the render thread and the
// update check on the loader thread. Every write takes this lock, so no write
// is lost to another's read-modify-write; a group of writes that belongs
// together (a whole save) holds it across the group. Reads need no lock: a
// read sees the store before or after a write.
std::unique_lock<std::recursive_mutex> LockSettingsStore();

// Folder holding data/ and help/ (may end with one separator); empty when unknown.
std::string InstallDirectory();
// A file or folder of that name exists.
bool PathExists(const char* path);
// Separator used by the default paths.
char PathSeparator();
