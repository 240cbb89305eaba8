// Settings store on Linux: $XDG_CONFIG_HOME/orvane/settings.ini (default
// ~/.config/orvane/), one "name=value" per line, numbers in decimal.
// A save replaces the whole file at once: a temporary file is written and
// synced, renamed over the old one, and the folder is synced, so a crash at any
// point leaves either the complete old file or the complete new one. Lines the
// program does not know (comments, values of other versions, damaged lines)
// are kept as they are.
#include "settings/settings_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "debug_log.h"
#include "settings/atomic_file_posix.h"

namespace {

const char kFileName[] = "settings.ini";

struct Line {
    std::string name;  // empty for a line kept as it is (comment, blank, damaged)
    std::string text;  // the value, or the whole line
};

std::string ConfigDirectory() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] == '\0') return std::string();
        base = std::string(home) + "/.config";
    }
    return base + "/orvane";
}

// The file is read for every look-up (a start reads it a few times, the loader
// thread too): each complaint about it is logged once in a run.
void LogOnce(const std::string& message) {
    static std::mutex guard;
    static std::set<std::string> reported;
    const std::lock_guard<std::mutex> hold(guard);
    if (reported.insert(message).second) DebugLog("%s\n", message.c_str());
}

std::vector<Line> ReadLines(const std::string& dir) {
    std::vector<Line> lines;
    if (dir.empty()) return lines;
    std::ifstream in(dir + "/" + kFileName);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const size_t eq = raw.find('=');
        const bool keptAsIs = raw.empty() || raw[0] == '#' || raw[0] == ';';
        if (!keptAsIs && (eq == std::string::npos || eq == 0)) {
            LogOnce("settings.ini line " + std::to_string(number) + " is not name=value; kept as it is: " + raw);
        }
        if (keptAsIs || eq == std::string::npos || eq == 0) {
            lines.push_back({std::string(), raw});
        } else {
            lines.push_back({raw.substr(0, eq), raw.substr(eq + 1)});
        }
    }
    return lines;
}

const Line* FindValue(const std::vector<Line>& lines, const char* name) {
    for (const Line& line : lines) {
        if (!line.name.empty() && line.name == name) return &line;
    }
    return nullptr;
}

// False (with a log line) when the text is not a 32-bit decimal number.
bool ParseNumber(const char* name, const std::string& text, uint32_t& number) {
    const bool digits = !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string::npos;
    const unsigned long long value = digits ? std::strtoull(text.c_str(), nullptr, 10) : 0;
    if (!digits || value > UINT32_MAX) {
        LogOnce(std::string("settings.ini: ") + name + "=" + text + " is not a 32-bit number");
        return false;
    }
    number = static_cast<uint32_t>(value);
    return true;
}

std::string TextOf(const StoredValue& value) {
    if (!value.isText) return std::to_string(value.number);
    // A newline would split the value into a second, bogus line.
    std::string text = value.text;
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

bool MakeDirectories(const std::string& path) {
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            const std::string part = path.substr(0, pos);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

// Temporary files of a save that never reached its rename (the program was
// killed). Called with the folder locked, so no save is writing one now.
void RemoveStrayTempFiles(const std::string& dir) {
    DIR* folder = opendir(dir.c_str());
    if (folder == nullptr) return;
    while (const dirent* entry = readdir(folder)) {
        const size_t length = std::strlen(entry->d_name);
        if (length == sizeof kFileName - 1 + kTempFileSuffixLength &&
            std::strncmp(entry->d_name, kFileName, sizeof kFileName - 1) == 0 &&
            entry->d_name[sizeof kFileName - 1] == '.') {
            DebugLog("settings.ini: removing %s left by an interrupted save\n", entry->d_name);
            unlinkat(dirfd(folder), entry->d_name, 0);
        }
    }
    closedir(folder);
}

// Replaces the file with its lines, the given values set. One save at a time:
// the store's lock between this process's threads, a lock on the folder
// between processes.
long ReplaceFile(const std::vector<StoredValue>& values) {
    const auto storeLock = LockSettingsStore();
    const std::string dir = ConfigDirectory();
    if (dir.empty() || !MakeDirectories(dir)) return -1;
    const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return -1;
    while (flock(dirFd, LOCK_EX) != 0 && errno == EINTR) {
    }
    RemoveStrayTempFiles(dir);

    std::vector<Line> lines = ReadLines(dir);
    for (const StoredValue& value : values) {
        bool replaced = false;
        for (Line& line : lines) {
            if (line.name == value.name) {
                line.text = TextOf(value);
                replaced = true;
            }
        }
        if (!replaced) lines.push_back({value.name, TextOf(value)});
    }
    std::string content;
    for (const Line& line : lines) {
        content += line.name.empty() ? line.text : line.name + "=" + line.text;
        content += '\n';
    }

    const bool ok = ReplaceFileAtomically(dirFd, dir, kFileName, content, 0600);
    if (!ok) DebugLog("settings.ini: saving failed: %s\n", std::strerror(errno));
    close(dirFd);  // also releases the lock
    return ok ? 0 : -1;
}

}  // namespace

void ReadStoredValues(std::vector<StoredValue>& values) {
    const std::vector<Line> lines = ReadLines(ConfigDirectory());
    for (StoredValue& value : values) {
        const Line* line = FindValue(lines, value.name);
        if (line == nullptr) continue;
        if (value.isText) {
            value.text = line->text;
        } else {
            ParseNumber(value.name, line->text, value.number);
        }
    }
}

long WriteStoredValues(const std::vector<StoredValue>& values) { return ReplaceFile(values); }

uint32_t ReadSettingDword(const char* name) {
    std::vector<StoredValue> values = {{name, false, 0, std::string()}};
    ReadStoredValues(values);
    return values[0].number;
}

bool ReadSettingString(const char* name, char* buffer, size_t size) {
    const std::vector<Line> lines = ReadLines(ConfigDirectory());
    const Line* line = FindValue(lines, name);
    if (line == nullptr || line->text.size() + 1 > size) return false;
    std::memcpy(buffer, line->text.c_str(), line->text.size() + 1);
    return true;
}

long WriteSettingDword(const char* name, uint32_t value) { return ReplaceFile({{name, false, value, std::string()}}); }

long WriteSettingString(const char* name, const char* text) { return ReplaceFile({{name, true, 0, text}}); }

char PathSeparator() { return '/'; }

std::string InstallDirectory() {
    // The data folder lies beside the program (build tree: two levels up from
    // build/linux/orvane; installed: <prefix>/share/orvane next to <prefix>/bin).
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return std::string();
    exe[n] = '\0';
    std::string dir(exe);
    dir.erase(dir.rfind('/'));
    struct stat info;
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
        for (const std::string& candidate : {dir, dir + "/share/orvane"}) {
            const std::string data = candidate + "/data/solarsys.xml";
            if (stat(data.c_str(), &info) == 0) return candidate;
        }
        dir.erase(dir.rfind('/'));
    }
    return std::string();
}
