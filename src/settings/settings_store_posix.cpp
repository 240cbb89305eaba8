// Settings store on Linux: $XDG_CONFIG_HOME/orvane/settings.ini (default
// ~/.config/orvane/), one "name=value" per line, numbers in decimal.
// The file is one people edit by hand, copy between machines and keep in
// dotfile repositories, so it is read as INI files are everywhere: blanks
// around the name and the value do not count, nor does a UTF-8 byte-order
// mark; lines may end in CRLF; names match whatever their case; a line whose
// first character is '#' or ';' is a comment; a name given twice takes the
// last line's value.
// A save replaces the whole file at once: a temporary file is written and
// synced, renamed over the old one, and the folder is synced, so a crash at any
// point leaves either the complete old file or the complete new one. A
// settings.ini that is a symbolic link stays one; the file it leads to is
// replaced. Lines the program does not know (comments, values of other
// versions, damaged lines) are kept as they are, and so is every line whose
// value the save does not change; a changed value keeps its line's layout.
#include "settings/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
    std::string_view value; // within text, blanks around it left out
    std::string_view text;  // the whole line without its line end
    std::string_view end;   // "\n", "\r\n", or empty for a last line without one
};

// The file as one read saw it: its text, and its lines pointing into that text.
// A look-up or a save reads and splits the file once, however many values it
// asks for. The text is a vector, not a string: moving a vector keeps its
// buffer where it is, so the views stay valid whatever moves the snapshot
// (a short string would move its characters with it).
struct Snapshot {
    std::vector<char> content;
    std::vector<Line> lines;
    std::string_view byteOrderMark;  // kept by a save
    std::string_view lineEnd = "\n";  // the first line's, for lines a save adds
};

const char kByteOrderMark[] = "\xEF\xBB\xBF";
const char kBlanks[] = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// FNV-1a of the name in lower case.
size_t NameHash(std::string_view name) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
    return static_cast<size_t>(hash);
}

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
    Snapshot snapshot;
    snapshot.content = ReadContent(dir);
    std::string_view all(snapshot.content.data(), snapshot.content.size());
    if (all.compare(0, sizeof kByteOrderMark - 1, kByteOrderMark) == 0) {
        snapshot.byteOrderMark = all.substr(0, sizeof kByteOrderMark - 1);
        all.remove_prefix(sizeof kByteOrderMark - 1);
    }
    // Typical lines are 10 to 30 characters long.
    snapshot.lines.reserve(all.size() / 16 + 1);
    int number = 0;
    for (size_t begin = 0; begin < all.size();) {
        size_t end = all.find('\n', begin);
        if (end == std::string_view::npos) end = all.size();
        std::string_view raw = all.substr(begin, end - begin);
        std::string_view lineEnd = all.substr(end, end < all.size() ? 1 : 0);
        if (!raw.empty() && raw.back() == '\r' && !lineEnd.empty()) {
            raw.remove_suffix(1);
            lineEnd = all.substr(end - 1, 2);
        }
        if (number == 0 && !lineEnd.empty()) snapshot.lineEnd = lineEnd;
        begin = end + 1;
        ++number;
        const std::string_view content = Trimmed(raw);
        const size_t eq = content.find('=');
        const std::string_view name = Trimmed(content.substr(0, eq));
        const bool keptAsIs = content.empty() || content[0] == '#' || content[0] == ';';
        if (!keptAsIs && (eq == std::string_view::npos || name.empty())) {
            LogOnce("settings.ini line %d is not name=value; kept as it is: %.*s", number, Length(raw), raw.data());
        }
        if (keptAsIs || eq == std::string_view::npos || name.empty()) {
            snapshot.lines.push_back({std::string_view(), std::string_view(), raw, lineEnd});
        } else {
            snapshot.lines.push_back({name, Trimmed(content.substr(eq + 1)), raw, lineEnd});
        }
    }
    return snapshot;
}

// The values' positions by name, whatever its case: an open-addressed hash
// table, so each line of the file finds its value with one hash and, mostly,
// one comparison.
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
        for (size_t at = NameHash(name) & mask;; at = (at + 1) & mask) {
            if (slots_[at] == kNone || SameName(values_[slots_[at]].name, name)) return at;
        }
    }

    const std::vector<StoredValue>& values_;
    std::vector<size_t> slots_;
    std::vector<size_t> sameName_;
};

// For each value, the last line that holds it (null when none does): a line
// appended at the end overrides one above it.
std::vector<const Line*> LastLinesOf(const std::vector<Line>& lines, const std::vector<StoredValue>& values) {
    const NameIndex byName(values);
    std::vector<const Line*> found(values.size(), nullptr);
    for (const Line& line : lines) {
        if (line.name.empty()) continue;
        for (size_t i = byName.First(line.name); i != NameIndex::kNone; i = byName.Next(i)) found[i] = &line;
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

std::string StorePath(const std::string& dir) { return dir + "/" + kFileName; }

// Holds the lock on the settings folder that keeps saves of every process
// apart; unlocked when it goes.
class FolderLock {
public:
    explicit FolderLock(const std::string& dir) : fd_(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_;
};

// The temporary files a killed save left go at the program's first reading
// of the store (its start) and at every save.
void RemoveLeftoversOnce(const std::string& dir) {
    static std::atomic<bool> done{false};
    if (dir.empty() || done.exchange(true)) return;
    const FolderLock lock(dir);
    if (lock.Held()) RemoveLeftoverTempFiles(StorePath(dir));
}

// The text of a line that held `line.value` and now holds `text`: the same
// line when the value is the same, else the value replaced within its layout.
std::string Rewritten(const Line& line, const std::string& text) {
    if (line.value == text) return std::string(line.text);
    const size_t at = static_cast<size_t>(line.value.data() - line.text.data());
    std::string out(line.text.substr(0, at));
    return out.append(text).append(line.text.substr(at + line.value.size()));
}

// Logged once however often a save fails the same way (the loader thread's
// update check saves too), and told to the caller that asked why (failure).
long SaveFailed(const std::string& reason, std::string* failure) {
    LogOnce("settings.ini: not saved, the old file is kept: %s", reason.c_str());
    if (failure != nullptr) *failure = reason;
    return -1;
}

// Replaces the file with its lines, the given values set. One save at a time:
// the store's lock between this process's threads, a lock on the folder
// between processes.
long ReplaceFile(const std::vector<StoredValue>& values, std::string* failure = nullptr) {
    const auto storeLock = LockSettingsStore();
    const std::string dir = ConfigDirectory();
    if (dir.empty()) return SaveFailed("no settings folder: HOME is not set", failure);
    if (!MakeDirectories(dir)) return SaveFailed(dir + ": " + std::strerror(errno), failure);
    const FolderLock lock(dir);
    if (!lock.Held()) return SaveFailed(dir + ": " + std::strerror(errno), failure);
    RemoveLeftoverTempFiles(StorePath(dir));

    // Every line is kept in its place. The last line holding one of the
    // values takes its new text (lines above it with the same name are
    // overridden by it and stay as they are), and values the file did not
    // hold yet go at the end.
    const Snapshot old = ReadSnapshot(dir);
    const std::vector<const Line*> holders = LastLinesOf(old.lines, values);
    const NameIndex byName(values);
    std::vector<bool> written(values.size(), false);
    std::string content(old.byteOrderMark);
    content.reserve(old.content.size() + 32 * values.size());
    // Of values repeating a name, the last in the list is the one stored.
    const auto lastOfName = [&](size_t first) {
        size_t last = first;
        for (size_t i = first; i != NameIndex::kNone; i = byName.Next(i)) written[last = i] = true;
        return last;
    };
    for (const Line& line : old.lines) {
        const size_t first = line.name.empty() ? NameIndex::kNone : byName.First(line.name);
        if (first != NameIndex::kNone && holders[first] == &line) {
            content.append(Rewritten(line, TextOf(values[lastOfName(first)])));
        } else {
            content.append(line.text);
        }
        content.append(line.end.empty() ? old.lineEnd : line.end);
    }
    for (size_t i = 0; i < values.size(); ++i) {
        if (written[i]) continue;
        const size_t last = lastOfName(i);
        content.append(values[i].name).append(1, '=').append(TextOf(values[last])).append(old.lineEnd);
    }

    if (!ReplaceFileAtomically(StorePath(dir), content, 0600)) {
        return SaveFailed(LinkTarget(StorePath(dir)) + ": " + std::strerror(errno), failure);
    }
    return 0;
}

}  // namespace

void ReadStoredValues(std::vector<StoredValue>& values) {
    const std::string dir = ConfigDirectory();
    RemoveLeftoversOnce(dir);
    const Snapshot snapshot = ReadSnapshot(dir);
    const std::vector<const Line*> lines = LastLinesOf(snapshot.lines, values);
    for (size_t i = 0; i < values.size(); ++i) {
        if (lines[i] == nullptr) continue;
        if (values[i].isText) {
            values[i].text.assign(lines[i]->value);
        } else {
            ParseNumber(values[i].name, lines[i]->value, values[i].number);
        }
    }
}

long WriteStoredValues(const std::vector<StoredValue>& values, std::string* failure) {
    return ReplaceFile(values, failure);
}

uint32_t ReadSettingDword(const char* name) {
    std::vector<StoredValue> values = {{name, false, 0, std::string()}};
    ReadStoredValues(values);
    return values[0].number;
}

bool ReadSettingString(const char* name, char* buffer, size_t size) {
    std::vector<StoredValue> values = {{name, true, 0, std::string()}};
    const std::string dir = ConfigDirectory();
    RemoveLeftoversOnce(dir);
    const Snapshot snapshot = ReadSnapshot(dir);
    const Line* line = LastLinesOf(snapshot.lines, values)[0];
    if (line == nullptr || line->value.size() + 1 > size) return false;
    std::memcpy(buffer, line->value.data(), line->value.size());
    buffer[line->value.size()] = '\0';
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
