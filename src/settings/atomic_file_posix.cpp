/*
 * Writes the content to a uniquely named file beside the target, then renames it into place.
 * Sharing the folder keeps the rename within one file system, where it is atomic; dir and dirFd
 * must therefore name the same folder.
 */
#include "settings/atomic_file_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// write may take fewer bytes than asked, so the loop goes on from where it stopped.
bool WriteAll(int fd, const std::string& content) {
    for (size_t done = 0; done < content.size();) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool ReplaceFileAtomically(int dirFd, const std::string& dir, const std::string& name, const std::string& content,
                           mode_t mode) {
    const std::string path = dir + "/" + name;
    std::string temp = path + ".XXXXXX";
    const int fd = mkostemp(&temp[0], O_CLOEXEC);
    if (fd < 0) return false;
    // The data must be on disk before the rename makes it visible under the final name.
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
    const int savedErrno = errno;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    // The rename is durable once the folder is synced.
    ok = ok && fsync(dirFd) == 0;
    if (!ok) {
        const int failure = errno != 0 ? errno : savedErrno;
        unlink(temp.c_str());
        errno = failure;
    }
    return ok;
}
