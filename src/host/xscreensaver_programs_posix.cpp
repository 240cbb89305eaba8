/*
 * Builds the complete new settings text in memory before writing anything. The current file, or
 * the app-defaults list when there is none, goes through AddOrvaneToPrograms, whose result decides
 * whether Replace runs at all. An existing file's old text goes to the backup name first, the new
 * text to the real name second.
 */
#include "host/xscreensaver_programs_posix.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/xscreensaver_programs.h"
#include "settings/atomic_file_posix.h"

namespace {

const char kSettingsName[] = ".xscreensaver";
const char kBackupName[] = ".xscreensaver.orvane-backup";

// An empty file counts as read: copying its buffer sets the fail bit on the string stream, while
// the result depends on the input stream alone.
bool ReadWhole(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

bool Replace(const std::string& home, const char* name, const std::string& content, mode_t mode) {
    if (ReplaceFileAtomically(home + "/" + name, content, mode)) return true;
    std::fprintf(stderr, "orvane: cannot write %s/%s: %s\n", home.c_str(), name, std::strerror(errno));
    return false;
}

}  // namespace

bool AddToXscreensaver(const std::string& home, const std::string& appDefaultsPath) {
    const std::string path = home + "/" + kSettingsName;
    std::string text;
    struct stat info;
    const bool exists = stat(path.c_str(), &info) == 0;
    if (exists && !ReadWhole(path, text)) {
        std::fprintf(stderr, "orvane: cannot read %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    if (!exists) {
        // Without a file of its own, xscreensaver runs its built-in list: start
        // from that, so adding Orvane does not hide every other hack.
        std::string appDefaults;
        if (ReadWhole(appDefaultsPath, appDefaults)) text = ProgramsResourceOf(appDefaults);
    }
    std::string edited;
    // Added and NoList both leave a whole text in edited and go on to the write; returning here
    // also keeps an earlier backup from being overwritten.
    if (AddOrvaneToPrograms(text, edited) == ProgramListEdit::AlreadyListed) {
        std::printf("orvane: already in the program list of %s\n", path.c_str());
        return true;
    }
    // info is filled only when stat succeeded. The mask drops the file-type bits: 0100600 becomes
    // 0600.
    const mode_t mode = exists ? (info.st_mode & 07777) : 0644;
    // A failed backup stops the chain, so the settings file is left as it was.
    const bool ok = (!exists || Replace(home, kBackupName, text, mode)) && Replace(home, kSettingsName, edited, mode);
    if (!ok) return false;
    std::printf("orvane: added to the program list of %s\n", path.c_str());
    if (exists) std::printf("orvane: the old file is kept as %s/%s\n", home.c_str(), kBackupName);
    std::printf("orvane: choose Orvane in xscreensaver-settings\n");
    return true;
}

bool AddToXscreensaver() {
    const char* home = std::getenv("HOME");
    // A relative HOME is refused too, since the paths built on it would depend on the working
    // directory.
    if (home == nullptr || home[0] != '/') {
        std::fprintf(stderr, "orvane: HOME is not set\n");
        return false;
    }
    return AddToXscreensaver(home, "/etc/X11/app-defaults/XScreenSaver");
}
