// Settings store on Windows: one registry key of the current user. Every call
// opens the key for its one value and closes it again; no handle is kept.
#include "settings/settings_store_win32.h"

#include <cstring>
#include <vector>

#include "settings/settings_store.h"

namespace {

// The value's bytes when it has the given type; false when the key or value is
// missing or of another type.
bool QueryValue(HKEY root, const char* keyPath, const char* name, DWORD wantedType,
                std::vector<char>& data) {
    HKEY key;
    if (RegOpenKeyExA(root, keyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    DWORD type = 0;
    DWORD size = 0;
    LONG status = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
    if (status == ERROR_SUCCESS && type == wantedType) {
        data.resize(size);
        status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        data.resize(size);
    }
    RegCloseKey(key);
    return status == ERROR_SUCCESS && type == wantedType;
}

// A stored REG_SZ need not carry its terminating NUL; the text ends at the
// first NUL or at the end of the data.
std::string TextOf(const std::vector<char>& data) {
    return std::string(data.data(), strnlen(data.data(), data.size()));
}

long SetValue(const char* name, DWORD type, const void* data, DWORD size) {
    const auto storeLock = LockSettingsStore();
    HKEY key;
    LONG status = RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKeyPath, 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return status;
    status = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
    return status;
}

}  // namespace

uint32_t ReadSettingDword(const char* name) {
    std::vector<char> data;
    if (!QueryValue(HKEY_CURRENT_USER, kSettingsKeyPath, name, REG_DWORD, data) || data.size() != 4) {
        return 0;
    }
    uint32_t value;
    std::memcpy(&value, data.data(), 4);
    return value;
}

bool ReadSettingString(const char* name, char* buffer, size_t size) {
    std::vector<char> data;
    if (!QueryValue(HKEY_CURRENT_USER, kSettingsKeyPath, name, REG_SZ, data)) return false;
    const std::string text = TextOf(data);
    if (text.size() + 1 > size) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

long WriteSettingDword(const char* name, uint32_t value) {
    const DWORD dword = value;
    return SetValue(name, REG_DWORD, &dword, sizeof dword);
}

long WriteSettingString(const char* name, const char* text) {
    return SetValue(name, REG_SZ, text, static_cast<DWORD>(std::strlen(text) + 1));
}

void ReadStoredValues(std::vector<StoredValue>& values) {
    for (StoredValue& value : values) {
        if (!value.isText) {
            value.number = ReadSettingDword(value.name);
            continue;
        }
        std::vector<char> data;
        if (QueryValue(HKEY_CURRENT_USER, kSettingsKeyPath, value.name, REG_SZ, data)) value.text = TextOf(data);
    }
}

long WriteStoredValues(const std::vector<StoredValue>& values, std::string* failure) {
    long status = 0;
    for (const StoredValue& value : values) {
        const long one = value.isText ? WriteSettingString(value.name, value.text.c_str())
                                      : WriteSettingDword(value.name, value.number);
        if (status == 0 && one != 0 && failure != nullptr) {
            *failure = std::string(value.name) + ": registry error " + std::to_string(one);
        }
        if (status == 0) status = one;
    }
    return status;
}

std::string ReadInstallString(HKEY root, const char* keyPath, const char* valueName) {
    std::vector<char> data;
    if (!QueryValue(root, keyPath, valueName, REG_SZ, data)) return std::string();
    return TextOf(data);
}

std::string FindDataParent(const std::string& programFolder) {
    // Build tree: build\windows\OrvaneApp.exe with data\ two levels up.
    std::string folder = programFolder;
    for (int up = 0; up < 4 && !folder.empty(); ++up) {
        const std::string marker = folder + "\\data\\solarsys.xml";
        if (GetFileAttributesA(marker.c_str()) != INVALID_FILE_ATTRIBUTES) return folder;
        const size_t cut = folder.find_last_of('\\');
        if (cut == std::string::npos) break;
        folder.erase(cut);
    }
    return programFolder;
}

std::string InstallDirectory() {
    const std::string target = ReadInstallString(HKEY_LOCAL_MACHINE, kInstallKeyPath, "TargetDir");
    if (!target.empty()) return target;
    // Not installed: an unzipped copy or the build tree keeps its data beside the program.
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return std::string();
    std::string folder(path, length);
    const size_t cut = folder.find_last_of('\\');
    if (cut == std::string::npos) return std::string();
    folder.erase(cut);
    return FindDataParent(folder);
}

bool PathExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

char PathSeparator() { return '\\'; }
