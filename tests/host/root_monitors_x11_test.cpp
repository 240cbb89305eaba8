// The Linux program on the root window of two monitors of different sizes, side
// by side: each monitor gets a view of its own with the target at its centre.
// Xvfb cannot place screens side by side, so a nested Xephyr with two Xinerama
// heads (800 x 600 at 0,0 and 640 x 480 at 800,0) runs inside a private Xvfb.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch_dir.h"

extern char** environ;

namespace {

// A server started with -displayfd: its display number, and its end with the
// test. The number is written to a file (Xephyr cannot write it into a pipe).
class XServer {
public:
    XServer(std::vector<std::string> args, const std::string& display, const std::string& numberFile) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 3, numberFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.push_back(*e);
        }
        if (!display.empty()) env.push_back("DISPLAY=" + display);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(&e[0]);
        envp.push_back(nullptr);
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The number appears, with a line end, once the server accepts clients.
        for (int wait = 0; pid_ != 0 && wait < 200; ++wait) {
            std::ifstream file(numberFile);
            std::string line;
            if (std::getline(file, line) && !file.eof()) {
                display_ = ":" + line;
                break;
            }
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~XServer() {
        if (pid_ == 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

int RunProgram(std::vector<std::string> args, const std::vector<std::string>& extraEnv) {
    args.insert(args.begin(), ORVANE_LINUX_PROGRAM);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0) env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

bool OnPath(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool Lit(int x, int y, int radius) const {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const size_t i = 3 * (static_cast<size_t>(y + dy) * width + (x + dx));
                if (rgb[i] + rgb[i + 1] + rgb[i + 2] > 60) return true;
            }
        }
        return false;
    }
};

bool ReadPng(const std::string& path, Image& image) {
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    return png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) != 0;
}

TEST(RootWindowMonitors, EachMonitorCentresItsTarget) {
    if (!OnPath("Xvfb") || !OnPath("Xephyr")) GTEST_SKIP() << "Xvfb or Xephyr missing";
    ScratchDir scratch;
    XServer host({"Xvfb", "-displayfd", "3", "-screen", "0", "1600x700x24", "-nolisten", "tcp"}, "",
                 scratch.Path("host-display"));
    ASSERT_FALSE(host.display().empty()) << "Xvfb did not start";
    XServer nested({"Xephyr", "-displayfd", "3", "+xinerama", "-extension", "RANDR", "-screen", "800x600",
                    "-screen", "640x480", "-nolisten", "tcp"},
                   host.display(), scratch.Path("nested-display"));
    ASSERT_FALSE(nested.display().empty()) << "Xephyr did not start";

    const std::string shot = scratch.Path("root.png");
    // Every view's tour on Jupiter, close up, and nothing else: no trails,
    // rings, grid, stars, comets or asteroids.
    const std::vector<std::string> args = {"-root", "-frames", "30", "-screenshot", shot, "-planetzoom",
                                           "-planetspecific", "-targetplanet", "5", "-cameraapproachnum", "0",
                                           "-cameraretreatnum", "0", "-orbitbrightness", "0", "-no-drawminorrings",
                                           "-no-celestialgrid", "-starscale", "0", "-cometscale", "0",
                                           "-asteroidscale", "0"};
    const std::vector<std::string> env = {"DISPLAY=" + nested.display(), "XDG_CONFIG_HOME=" + scratch.Path()};
    ASSERT_EQ(RunProgram(args, env), 0);
    Image image;
    ASSERT_TRUE(ReadPng(shot, image));
    ASSERT_EQ(image.width, 1440);
    ASSERT_EQ(image.height, 600);
    EXPECT_TRUE(image.Lit(400, 300, 2)) << "the 800 x 600 monitor's centre";
    EXPECT_TRUE(image.Lit(800 + 320, 240, 2)) << "the 640 x 480 monitor's centre";
    // One view over the whole root would have put the target on the seam.
    EXPECT_FALSE(image.Lit(720, 300, 2)) << "the middle of the root window";
    EXPECT_FALSE(image.Lit(1120, 560, 10)) << "below the smaller monitor";
}

}  // namespace
