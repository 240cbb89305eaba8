// Linux side of the update check: connectivity from the routing table, the
// updater run through posix_spawn and a pipe (never a shell).
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "update/online_route_posix.h"
#include "update/update_check.h"

extern char** environ;

bool IsOnline() {
    std::ifstream in("/proc/net/route");
    std::stringstream table;
    table << in.rdbuf();
    return HasDefaultRoute(table.str());
}

// Updates come from the package manager; a user may still set "updaterpath".
std::string DefaultUpdaterPath() { return std::string(); }

bool LocalTime(std::time_t time, std::tm& local) { return localtime_r(&time, &local) != nullptr; }

std::string RunAndCapture(const std::string& programPath, const std::atomic<bool>& abort) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("popen() failed!");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    char* const argv[] = {const_cast<char*>(programPath.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, programPath.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        throw std::runtime_error("popen() failed!");
    }

    std::string output;
    char piece[127];
    pollfd readable = {fds[0], POLLIN, 0};
    for (;;) {
        if (abort.load()) {
            kill(child, SIGKILL);
            break;
        }
        const int ready = poll(&readable, 1, 50);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        const ssize_t n = read(fds[0], piece, sizeof piece);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        try {
            output.append(piece, static_cast<size_t>(n));
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    close(fds[0]);
    // Closing the pipe waits for the program, unless the loader is told to stop.
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR)) break;
        if (abort.load()) kill(child, SIGKILL);
        usleep(20000);
    }
    return output;
}
