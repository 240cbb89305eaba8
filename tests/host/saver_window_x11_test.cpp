// The Linux program as an xscreensaver hack: drawing into a window it is given,
// and a clean end on SIGTERM. Needs an X display (the test script starts Xvfb).
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

pid_t Start(std::vector<std::string> args) {
    args.insert(args.begin(), ORVANE_LINUX_PROGRAM);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
    return pid;
}

// Exit status, or -1 when the program is still running after the wait.
int WaitExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// Each test gets its own corner of the screen: tests run in parallel, and an
// overlapping window would hide the pixels read back.
class SaverWindowTest : public testing::Test {
protected:
    void SetUp() override {
        display = XOpenDisplay(nullptr);
        if (display == nullptr) GTEST_SKIP() << "no X display";
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, 320, 240, 0, 0, 0);
        XMapWindow(display, window);
        XSync(display, False);
    }
    void TearDown() override {
        if (display == nullptr) return;
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
    // Pixels of the window that are not black.
    int LitPixels() {
        XImage* image = XGetImage(display, window, 0, 0, 320, 240, AllPlanes, ZPixmap);
        if (image == nullptr) return 0;
        int lit = 0;
        for (int row = 0; row < 240; ++row) {
            for (int col = 0; col < 320; ++col) lit += (XGetPixel(image, col, row) & 0xffffff) != 0;
        }
        XDestroyImage(image);
        return lit;
    }
    Display* display = nullptr;
    Window window = 0;
    int x = 0;
    int y = 0;
};

class SaverVirtualRootTest : public SaverWindowTest {
protected:
    void SetUp() override {
        y = 400;
        SaverWindowTest::SetUp();
    }
};

class SaverWindowTerminateTest : public SaverWindowTest {
protected:
    void SetUp() override {
        x = 600;
        y = 400;
        SaverWindowTest::SetUp();
    }
};

TEST_F(SaverWindowTest, DrawsIntoTheGivenWindow) {
    const pid_t pid = Start({"-window-id", std::to_string(window), "-frames", "40"});
    ASSERT_NE(pid, 0);
    ASSERT_EQ(WaitExit(pid, std::chrono::seconds(60)), 0);
    EXPECT_GT(LitPixels(), 50) << "the scene was drawn into the window";
}

// xscreensaver starts a hack with -root and names its own window, which covers
// the real root, in XSCREENSAVER_WINDOW.
TEST_F(SaverVirtualRootTest, RootMeansTheWindowXscreensaverNames) {
    setenv("XSCREENSAVER_WINDOW", std::to_string(window).c_str(), 1);
    const pid_t pid = Start({"-root", "-frames", "40"});
    unsetenv("XSCREENSAVER_WINDOW");
    ASSERT_NE(pid, 0);
    ASSERT_EQ(WaitExit(pid, std::chrono::seconds(60)), 0);
    EXPECT_GT(LitPixels(), 50) << "the scene was drawn into xscreensaver's window";
}

TEST_F(SaverWindowTerminateTest, EndsCleanlyOnSigterm) {
    const pid_t pid = Start({"-window-id", std::to_string(window)});
    ASSERT_NE(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // catalogues still loading
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid, std::chrono::seconds(10)), 0);
}

}  // namespace
