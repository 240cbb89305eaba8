// Settings store on Linux: $XDG_CONFIG_HOME/orvane/settings.ini (default
// ~/.config/orvane/), one "name=value" per line, numbers in decimal. Every write
// rewrites the file through a temporary file and rename(), so a crash never
// leaves it half written; unknown values and comment lines are kept.
#include "settings/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "debug_log.h"

namespace {

struct Line {
    std::string name;  // empty for a comment or blank line kept as it is
    std::string text;  // the value, or the whole line for comments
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

std::string SettingsFilePath() {
    const std::string dir = ConfigDirectory();
    return dir.empty() ? dir : dir + "/settings.ini";
}

std::vector<Line> ReadLines() {
    std::vector<Line> lines;
    std::ifstream in(SettingsFilePath());
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (raw.empty() || raw[0] == '#' || raw[0] == ';') {
            lines.push_back({std::string(), raw});
            continue;
        }
        const size_t eq = raw.find('=');
        if (eq == std::string::npos || eq == 0) {
            DebugLog("settings.ini line %d skipped: not name=value\n", number);
            continue;
        }
        lines.push_back({raw.substr(0, eq), raw.substr(eq + 1)});
    }
    return lines;
}

const Line* FindValue(const std::vector<Line>& lines, const char* name) {
    for (const Line& line : lines) {
        if (!line.name.empty() && line.name == name) return &line;
    }
    return nullptr;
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

long WriteValue(const char* name, const std::string& value) {
    const std::string dir = ConfigDirectory();
    if (dir.empty() || !MakeDirectories(dir)) return -1;
    const auto storeLock = LockSettingsStore();
    std::vector<Line> lines = ReadLines();
    bool replaced = false;
    for (Line& line : lines) {
        if (line.name == name) {
            line.text = value;
            replaced = true;
        }
    }
    if (!replaced) lines.push_back({name, value});

    const std::string path = SettingsFilePath();
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(&temp[0]);
    if (fd < 0) return -1;
    std::string content;
    for (const Line& line : lines) {
        content += line.name.empty() ? line.text : line.name + "=" + line.text;
        content += '\n';
    }
    bool ok = true;
    for (size_t done = 0; ok && done < content.size();) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        DebugLog("settings.ini: writing %s failed: %s\n", name, std::strerror(errno));
        unlink(temp.c_str());
        return -1;
    }
    return 0;
}

}  // namespace

uint32_t ReadSettingDword(const char* name) {
    const std::vector<Line> lines = ReadLines();
    const Line* line = FindValue(lines, name);
    if (line == nullptr) return 0;
    const std::string& text = line->text;
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
        DebugLog("settings.ini: %s=%s is not a 32-bit number; read as 0\n", name, text.c_str());
        return 0;
    }
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (value > UINT32_MAX) {
        DebugLog("settings.ini: %s=%s is out of range; read as 0\n", name, text.c_str());
        return 0;
    }
    return static_cast<uint32_t>(value);
}

bool ReadSettingString(const char* name, char* buffer, size_t size) {
    const std::vector<Line> lines = ReadLines();
    const Line* line = FindValue(lines, name);
    if (line == nullptr || line->text.size() + 1 > size) return false;
    std::memcpy(buffer, line->text.c_str(), line->text.size() + 1);
    return true;
}

long WriteSettingDword(const char* name, uint32_t value) {
    return WriteValue(name, std::to_string(value));
}

long WriteSettingString(const char* name, const char* text) {
    // A newline would split the value into a second, bogus line.
    std::string value(text);
    for (char& c : value) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return WriteValue(name, value);
}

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
