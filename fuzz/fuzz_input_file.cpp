/*
 * Puts fuzz bytes where path-based readers can open them. The first call creates the folder, and
 * its static object deletes the tree when the process exits normally. Each distinct name keeps one
 * descriptor, which later runs rewrite in place; a failed set-up or write aborts the process.
 */
#include "fuzz_input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        struct stat info;
        std::string base = stat("/dev/shm", &info) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/orvane-fuzz-XXXXXX";
        if (mkdtemp(&pattern[0]) == nullptr) {
            std::perror("orvane fuzz: no scratch folder");
            std::abort();
        }
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

ScratchFolder& Folder() {
    static ScratchFolder folder;
    return folder;
}

}  // namespace

const std::string& FuzzFolder() { return Folder().path; }

const std::string& WriteFuzzInput(const uint8_t* data, size_t size, const char* name) {
    // Each name's file stays open for the whole process: a run costs one
    // truncate and one write, not a path look-up and an open as well.
    struct OpenInput {
        std::string path;
        int fd = -1;
    };
    static std::map<std::string, OpenInput> inputs;
    // A new name is inserted with fd -1, which triggers the open below. Map entries never move, so
    // a returned path stays valid when other names are added.
    OpenInput& input = inputs[name];
    if (input.fd < 0) {
        input.path = FuzzFolder() + "/" + name;
        input.fd = open(input.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }
    // Resizing first drops the tail of a longer earlier input. pwrite takes its own offset, so no
    // seek back is needed between runs.
    if (input.fd < 0 || ftruncate(input.fd, static_cast<off_t>(size)) != 0) {
        std::perror("orvane fuzz: cannot write the input");
        std::abort();
    }
    for (size_t done = 0; done < size;) {
        const ssize_t n = pwrite(input.fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) {
            std::perror("orvane fuzz: cannot write the input");
            std::abort();
        }
        done += static_cast<size_t>(n);
    }
    return input.path;
}
