/*
 * Swaps a file for new content by writing a temporary file in the target's own folder and renaming
 * it into place. Saving and clean-up both resolve links through LinkTarget first, so they work on
 * the same folder and name. They also share the marker and the random length, by which clean-up
 * recognises what a save created. A temporary file still being written matches that pattern too,
 * so the two must not overlap.
 */
#include "settings/atomic_file_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "debug_log.h"

namespace {

// A temporary file is the target's name, this marker and mkostemp's six
// letters or digits: a name no editor, backup or sync tool gives a file
// (plain "settings.ini.backup" has the length of mkostemp's pattern too).
const char kTempMarker[] = ".orvane-save-";
constexpr size_t kRandomLength = 6;

// Links followed before giving up, as the kernel's own limit.
constexpr int kMaxLinks = 40;

// A bare "a.ini" gives "." and "a.ini"; "/a.ini" gives "/" rather than an empty folder name.
void SplitPath(const std::string& path, std::string& dir, std::string& name) {
    const size_t slash = path.rfind('/');
    dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// write may take only part of the data, so the loop resumes at done; a zero return counts as
// failure, or the loop could spin.
bool WriteAll(int fd, const std::string& content) {
    for (size_t done = 0; done < content.size();) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool IsTempNameOf(const char* entry, const std::string& name) {
    const size_t prefix = name.size() + sizeof kTempMarker - 1;
    // The length is compared first, which keeps the later indexes inside entry: for "a.ini" it
    // must be 5 + 13 + 6 = 24.
    if (std::strlen(entry) != prefix + kRandomLength || name.compare(0, name.size(), entry, name.size()) != 0 ||
        std::strncmp(entry + name.size(), kTempMarker, sizeof kTempMarker - 1) != 0) {
        return false;
    }
    for (size_t i = prefix; i < prefix + kRandomLength; ++i) {
        const char c = entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace

std::string LinkTarget(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        char target[PATH_MAX];
        const ssize_t n = readlink(current.c_str(), target, sizeof target - 1);
        if (n < 0) return current;  // no link (or nothing there): this is the file
        target[n] = '\0';
        std::string dir, name;
        SplitPath(current, dir, name);
        // A relative link counts from the folder holding the link: "/h/a.ini" pointing to
        // "d/a.ini" leads to "/h/d/a.ini".
        current = target[0] == '/' ? std::string(target) : dir + "/" + target;
    }
    return current;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& content, mode_t mode) {
    const std::string target = LinkTarget(path);
    struct stat old;
    if (stat(target.c_str(), &old) == 0) {
        // rename needs only the folder's permission: honour the file's own.
        if (access(target.c_str(), W_OK) != 0) return false;
        mode = old.st_mode & 07777;
    }
    std::string dir, name;
    SplitPath(target, dir, name);
    std::string temp = target + kTempMarker + std::string(kRandomLength, 'X');
    const int fd = mkostemp(&temp[0], O_CLOEXEC);
    if (fd < 0) return false;
    // mkostemp creates the file with mode 0600, hence the fchmod; the fsync precedes the rename so
    // that the target's name does not lead to unwritten data.
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
    // Kept aside because close and unlink may overwrite errno.
    int failure = ok ? 0 : errno;
    if (close(fd) != 0 && ok) ok = false, failure = errno;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false, failure = errno;
    if (ok) {
        // The rename is durable once the folder is synced.
        const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0 || fsync(dirFd) != 0) ok = false, failure = errno;
        if (dirFd >= 0) close(dirFd);
    }
    if (!ok) {
        // If only the folder sync failed, the rename has already taken the temporary name away,
        // and the new content stays although the result is false.
        unlink(temp.c_str());
        errno = failure;
    }
    return ok;
}

void RemoveLeftoverTempFiles(const std::string& path) {
    std::string dir, name;
    SplitPath(LinkTarget(path), dir, name);
    DIR* folder = opendir(dir.c_str());
    if (folder == nullptr) return;
    while (const dirent* entry = readdir(folder)) {
        if (!IsTempNameOf(entry->d_name, name)) continue;
        struct stat info;
        // Looks at the entry itself, so a symbolic link with a matching name is skipped.
        if (fstatat(dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != geteuid()) {
            continue;
        }
        DebugLog("%s: removing %s left by an interrupted save\n", name.c_str(), entry->d_name);
        unlinkat(dirfd(folder), entry->d_name, 0);
    }
    closedir(folder);
}
