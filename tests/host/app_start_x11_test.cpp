// Starting the Linux program: every start on a healthy display succeeds, and a
// damaged settings line is reported once. Each test runs the program on an Xvfb
// of its own, so its windows cover no other test's and no other client keeps
// the server from resetting between starts.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

extern char** environ;

namespace {

// An Xvfb server for one test, on a display number it picks itself.
class PrivateDisplay {
public:
    PrivateDisplay() {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, pipeFds[1], 3);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr};
        if (posix_spawnp(&pid_, "Xvfb", &files, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
        close(pipeFds[1]);
        char number[16] = {};
        ssize_t got = 0;
        for (ssize_t n; pid_ != 0 && got < 15 && (n = read(pipeFds[0], number + got, 15 - got)) > 0;) {
            got += n;
            if (number[got - 1] == '\n') break;
        }
        close(pipeFds[0]);
        if (got > 1) name_ = ":" + std::string(number, static_cast<size_t>(got - 1));
    }
    ~PrivateDisplay() { Stop(SIGTERM); }
    // Ends the server with the signal and waits for it.
    void Stop(int signal) {
        if (pid_ == 0) return;
        kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    // ":N", or empty when Xvfb could not start.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = 0;
    std::string name_;
};

// Starts the program with its output in the given file and the settings in
// the given folder.
pid_t Start(const std::vector<std::string>& options, const std::string& display, const std::string& output,
            const std::string& config, bool debugLog) {
    std::vector<std::string> args = {ORVANE_LINUX_PROGRAM};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::vector<std::string> variables = {"DISPLAY=" + display, "XDG_CONFIG_HOME=" + config,
                                          debugLog ? "ORVANE_DEBUG=1" : "ORVANE_DEBUG=0"};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.compare(0, 8, "DISPLAY=") != 0 && entry.compare(0, 16, "XDG_CONFIG_HOME=") != 0 &&
            entry.compare(0, 13, "ORVANE_DEBUG=") != 0) {
            variables.push_back(entry);
        }
    }
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(&v[0]);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    return failed ? 0 : pid;
}

int ExitCode(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// One start after the other, with no other client on the display: the X
// server resets whenever the last client leaves, which is what made a second
// open of the display, right after closing the first, fail a few starts in a
// hundred on Xvfb.
TEST(AppStart, EveryStartOnOneDisplaySucceeds) {
    const PrivateDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    ScratchDir dir;
    const std::vector<std::string> light = {"-frames", "3", "-usedesktopsettings", "-no-textures", "-starscale", "0",
                                            "-asteroidscale", "0", "-cometscale", "0"};
    constexpr int kStarts = 200;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(100);
    int started = 0;
    int failed = 0;
    std::string firstFailure;
    for (; started < kStarts && std::chrono::steady_clock::now() < deadline; ++started) {
        const std::string output = dir.Path("start.txt");
        const pid_t pid = Start(light, display.name(), output, dir.Path("config"), false);
        ASSERT_NE(pid, 0);
        if (ExitCode(pid) == 0) continue;
        ++failed;
        if (firstFailure.empty()) firstFailure = ReadFile(output);
    }
    std::cout << started << " starts, " << failed << " failed\n";
    EXPECT_EQ(failed, 0) << firstFailure;
    EXPECT_GE(started, 50) << "too few starts within the time limit to show anything";
}

TEST(AppStart, DamagedSettingsLineIsReportedOnce) {
    const PrivateDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    ScratchDir dir;
    std::filesystem::create_directories(dir.Path("config/orvane"));
    dir.Write("config/orvane/settings.ini", "planetsize=12\nthis line is damaged\nstarscale=0\n");
    const std::string output = dir.Path("log.txt");
    const pid_t pid =
        Start({"-frames", "3", "-usedesktopsettings", "-no-textures"}, display.name(), output, dir.Path("config"), true);
    ASSERT_NE(pid, 0);
    ASSERT_EQ(ExitCode(pid), 0) << ReadFile(output);
    std::istringstream log(ReadFile(output));
    int reports = 0;
    for (std::string line; std::getline(log, line);) reports += line.find("this line is damaged") != std::string::npos;
    EXPECT_EQ(reports, 1) << ReadFile(output);
}

// What a user gets wrong ends with one line in the program's words, not a
// library's, and with a failing status: 2 for a window id that names no window
// (a bad option), 1 for a screenshot that was not written.
TEST(AppStart, FailuresEndWithOneLineAndAFailingStatus) {
    const PrivateDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    ScratchDir dir;
    const std::vector<std::string> light = {"-frames", "3", "-usedesktopsettings", "-no-textures", "-starscale", "0"};
    struct Case {
        std::vector<std::string> options;
        int status;
        const char* output;
    };
    const Case cases[] = {
        {{"-window-id", "0x1"}, 2, "orvane: -window-id 0x1: no such window on this display\n"},
        {{"-window-id", " 1"}, 2, "orvane: -window-id 0x1: no such window on this display\n"},
        {{"-screenshot", "/nonexistent/dir/x.png"}, 1,
         "orvane: -screenshot \"/nonexistent/dir/x.png\": not written: No such file or directory\n"},
        {{"-screenshot", "/dev/full"}, 1, "orvane: -screenshot \"/dev/full\": not written: No space left on device\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = light;
        options.insert(options.end(), c.options.begin(), c.options.end());
        const std::string output = dir.Path("out.txt");
        const pid_t pid = Start(options, display.name(), output, dir.Path("config"), false);
        ASSERT_NE(pid, 0);
        EXPECT_EQ(ExitCode(pid), c.status) << c.options[0] << " " << c.options[1];
        EXPECT_EQ(ReadFile(output), c.output);
    }
}

// The X server killed while the program opens the display and its GL context,
// or just after: Mesa's GLX set-up used to crash on the replies a dead
// connection never gives (2 starts in 30 died by SIGSEGV), and Xlib's own
// handler ended the rest with its message, not the program's, and ran the
// static destructors. Every start must end with the program's message and
// exit status 1. The kill comes after a random 0-300 ms, over as many tries
// as fit in the time limit.
TEST(AppStart, LosingTheXServerEndsWithAMessageAndStatusOne) {
    ScratchDir dir;
    std::mt19937 random(std::random_device{}());
    constexpr int kTries = 30;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int tries = 0;
    for (; tries < kTries && std::chrono::steady_clock::now() < deadline; ++tries) {
        PrivateDisplay display;
        ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
        const std::string output = dir.Path("lost.txt");
        const pid_t pid = Start({"-usedesktopsettings"}, display.name(), output, dir.Path("config"), false);
        ASSERT_NE(pid, 0);
        const int delayMs = std::uniform_int_distribution<int>(0, 300)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        display.Stop(SIGKILL);
        const int code = ExitCode(pid);
        const std::string text = ReadFile(output);
        SCOPED_TRACE("server killed after " + std::to_string(delayMs) + " ms; output: " + text);
        EXPECT_EQ(code, 1);
        // Either it could not open the display or GL at all, or it lost it.
        EXPECT_NE(text.find("orvane: "), std::string::npos);
        if (code != 1 || text.find("orvane: ") == std::string::npos) break;
    }
    EXPECT_GE(tries, 10) << "too few tries within the time limit to show anything";
}

}  // namespace
