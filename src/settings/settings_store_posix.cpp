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

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "debug_log.h"
#include "settings/atomic_file_posix.h"

namespace {

const char kFileName[] = "settings.ini";

// One line of the file, as views into the snapshot's text.
struct Line {
    std::string_view name;  // empty for a line kept as it is (comment, blank, damaged)
    std::string_view text;  // the value, or the whole line
};

// The file as one read saw it: its text, and its lines pointing into that text.
// A look-up or a save reads and splits the file once, however many values it
// asks for. The text is a vector, not a string: moving a vector keeps its
// buffer where it is, so the views stay valid whatever moves the snapshot
// (a short string would move its characters with it).
struct Snapshot {
    std::vector<char> content;
    std::vector<Line> lines;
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

// The file is read at every look-up (a start reads it a few times, the loader
// thread too): each complaint about it is logged once. A fixed table of the
// complaints' hashes remembers them, so no memory grows with what a damaged
// file holds; two complaints sharing a slot may each be logged again.
void LogOnce(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogOnce(const char* format, ...) {
    char message[320];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    // Zero marks an empty slot, so no complaint hashes to it.
    const size_t hash = std::hash<std::string_view>()(message) | 1;

    static std::mutex guard;
    static size_t logged[256];
    const std::lock_guard<std::mutex> hold(guard);
    size_t& slot = logged[hash % (sizeof logged / sizeof logged[0])];
    if (slot == hash) return;
    slot = hash;
    DebugLog("%s\n", message);
}

// A view's length as printf's precision.
int Length(std::string_view text) { return static_cast<int>(std::min<size_t>(text.size(), 256)); }

// The whole file in one read; empty when it is missing or unreadable.
std::vector<char> ReadContent(const std::string& dir) {
    std::vector<char> content;
    if (dir.empty()) return content;
    const int fd = open((dir + "/" + kFileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return content;
    struct stat info;
    if (fstat(fd, &info) == 0 && info.st_size > 0) content.reserve(static_cast<size_t>(info.st_size));
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n > 0) {
            content.insert(content.end(), chunk, chunk + n);
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(fd);
    return content;
}

Snapshot ReadSnapshot(const std::string& dir) {
    Snapshot snapshot{ReadContent(dir), {}};
    const std::string_view all(snapshot.content.data(), snapshot.content.size());
    // Typical lines are 10 to 30 characters long.
    snapshot.lines.reserve(all.size() / 16 + 1);
    int number = 0;
    for (size_t begin = 0; begin < all.size();) {
        size_t end = all.find('\n', begin);
        if (end == std::string_view::npos) end = all.size();
        std::string_view raw = all.substr(begin, end - begin);
        begin = end + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const size_t eq = raw.find('=');
        const bool keptAsIs = raw.empty() || raw[0] == '#' || raw[0] == ';';
        if (!keptAsIs && (eq == std::string_view::npos || eq == 0)) {
            LogOnce("settings.ini line %d is not name=value; kept as it is: %.*s", number, Length(raw), raw.data());
        }
        if (keptAsIs || eq == std::string_view::npos || eq == 0) {
            snapshot.lines.push_back({std::string_view(), raw});
        } else {
            snapshot.lines.push_back({raw.substr(0, eq), raw.substr(eq + 1)});
        }
    }
    return snapshot;
}

// The values' positions by name: an open-addressed hash table, so each line
// of the file finds its value with one hash and, mostly, one comparison.
class NameIndex {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    explicit NameIndex(const std::vector<StoredValue>& values)
        : values_(values), sameName_(values.size(), kNone) {
        size_t size = 4;
        while (size < 2 * values.size()) size *= 2;
        slots_.assign(size, kNone);
        for (size_t i = 0; i < values.size(); ++i) {
            size_t& slot = slots_[SlotFor(values[i].name)];
            if (slot == kNone) {
                slot = i;
                continue;
            }
            // A name given twice: chained behind its first position.
            size_t last = slot;
            while (sameName_[last] != kNone) last = sameName_[last];
            sameName_[last] = i;
        }
    }

    // The first position of a value called `name`, or kNone.
    size_t First(std::string_view name) const { return slots_[SlotFor(name)]; }
    // The next position with the same name, or kNone.
    size_t Next(size_t position) const { return sameName_[position]; }

private:
    // The slot holding `name`, or the empty slot where it would go (the
    // table is never more than half full).
    size_t SlotFor(std::string_view name) const {
        const size_t mask = slots_.size() - 1;
        for (size_t at = std::hash<std::string_view>()(name) & mask;; at = (at + 1) & mask) {
            if (slots_[at] == kNone || values_[slots_[at]].name == name) return at;
        }
    }

    const std::vector<StoredValue>& values_;
    std::vector<size_t> slots_;
    std::vector<size_t> sameName_;
};

// For each value, the first line that holds it (null when none does).
std::vector<const Line*> FirstLinesOf(const std::vector<Line>& lines, const std::vector<StoredValue>& values) {
    const NameIndex byName(values);
    std::vector<const Line*> found(values.size(), nullptr);
    for (const Line& line : lines) {
        if (line.name.empty()) continue;
        for (size_t i = byName.First(line.name); i != NameIndex::kNone; i = byName.Next(i)) {
            if (found[i] == nullptr) found[i] = &line;
        }
    }
    return found;
}

// False (with a log line) when the text is not a 32-bit decimal number.
bool ParseNumber(const char* name, std::string_view text, uint32_t& number) {
    const bool digits =
        !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string_view::npos;
    uint64_t value = 0;
    for (size_t i = 0; digits && i < text.size(); ++i) value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    if (!digits || value > UINT32_MAX) {
        LogOnce("settings.ini: %s=%.*s is not a 32-bit number", name, Length(text), text.data());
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

    // Every line is kept in its place; a line holding one of the values (all
    // such lines, if the file repeats a name) takes the value's new text, and
    // values the file did not hold yet go at the end.
    const Snapshot old = ReadSnapshot(dir);
    const NameIndex byName(values);
    std::vector<bool> written(values.size(), false);
    std::string content;
    content.reserve(old.content.size() + 32 * values.size());
    // Of values repeating a name, the last in the list is the one stored.
    const auto append = [&](std::string_view name, size_t first) {
        size_t last = first;
        for (size_t i = first; i != NameIndex::kNone; i = byName.Next(i)) written[last = i] = true;
        content.append(name).append(1, '=').append(TextOf(values[last])).append(1, '\n');
    };
    for (const Line& line : old.lines) {
        const size_t first = line.name.empty() ? NameIndex::kNone : byName.First(line.name);
        if (first != NameIndex::kNone) {
            append(line.name, first);
        } else {
            if (!line.name.empty()) content.append(line.name).append(1, '=');
            content.append(line.text).append(1, '\n');
        }
    }
    for (size_t i = 0; i < values.size(); ++i) {
        if (!written[i]) append(values[i].name, i);
    }

    const bool ok = ReplaceFileAtomically(dirFd, dir, kFileName, content, 0600);
    if (!ok) DebugLog("settings.ini: saving failed: %s\n", std::strerror(errno));
    close(dirFd);  // also releases the lock
    return ok ? 0 : -1;
}

}  // namespace

void ReadStoredValues(std::vector<StoredValue>& values) {
    const Snapshot snapshot = ReadSnapshot(ConfigDirectory());
    const std::vector<const Line*> lines = FirstLinesOf(snapshot.lines, values);
    for (size_t i = 0; i < values.size(); ++i) {
        if (lines[i] == nullptr) continue;
        if (values[i].isText) {
            values[i].text.assign(lines[i]->text);
        } else {
            ParseNumber(values[i].name, lines[i]->text, values[i].number);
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
    std::vector<StoredValue> values = {{name, true, 0, std::string()}};
    const Snapshot snapshot = ReadSnapshot(ConfigDirectory());
    const Line* line = FirstLinesOf(snapshot.lines, values)[0];
    if (line == nullptr || line->text.size() + 1 > size) return false;
    std::memcpy(buffer, line->text.data(), line->text.size());
    buffer[line->text.size()] = '\0';
    return true;
}

long WriteSettingDword(const char* name, uint32_t value) { return ReplaceFile({{name, false, value, std::string()}}); }

long WriteSettingString(const char* name, const char* text) { return ReplaceFile({{name, true, 0, text}}); }

char PathSeparator() { return '/'; }

namespace {

std::string FindInstallDirectory() {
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

}  // namespace

std::string InstallDirectory() {
    // The program does not move while it runs: looked for once, not at every
    // reading of the settings.
    static const std::string dir = FindInstallDirectory();
    return dir;
}

bool PathExists(const char* path) {
    struct stat info;
    return stat(path, &info) == 0;
}
