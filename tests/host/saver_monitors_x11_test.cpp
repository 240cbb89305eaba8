// The Windows screen saver under Wine on two monitors of different sizes, side
// by side (heads 800 x 600 at 0,0 and 640 x 480 at 800,0): Wine reports both
// through EnumDisplayMonitors, and the saver's one window over the virtual
// screen shows on them what the monitors setting chooses (by default a view
// per monitor, each with its target at the centre).
//
// The Wine session is this test's own (its prefix, its wineserver), started on
// the two-monitor display: Wine's desktop process reads the monitors of the
// display the session starts on, and a session shared with the other Windows
// tests lives on their single-monitor display.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "settings/settings.h"
#include "support/numeric_settings.h"
#include "support/scratch_dir.h"
#include "support/two_monitor_display_posix.h"

namespace {

constexpr const char* kWine = "/usr/lib/wine/wine64";
constexpr const char* kWineServer = "/usr/lib/wine/wineserver";

// A Wine session on `display` in this test's prefix, ended with the object;
// what Wine prints while it starts goes to `bootLog`.
class WineSession {
public:
    WineSession(const std::string& display, const std::string& bootLog)
        : env_({"DISPLAY=" + display, std::string("WINEPREFIX=") + ORVANE_TEST_WINEPREFIX,
                "WINEDLLOVERRIDES=mscoree,mshtml=", "ORVANE_TOUR_SEED=1"}) {
        mkdir(ORVANE_TEST_WINEPREFIX, 0700);
        // A server left by an interrupted run of this test would hold the old
        // display.
        End();
        // Persistent and booted first, so Wine's background services start now
        // and not inside a program the test waits for: the first program of a
        // session boots it (a wineboot -i on top would start a second service
        // manager, which stalls every service it starts).
        // Neither holds the test's output open: a test runner would wait for it.
        started_ = WaitForProgram(StartProgram({kWineServer, "-p"}, Env("-all"), bootLog + ".server"), 30) == 0 &&
                   WaitForProgram(Start({"cmd", "/c", "exit"}, "-all", bootLog), 90) == 0;
    }
    ~WineSession() { End(); }
    bool started() const { return started_; }
    // Ends every program of the session, and the session.
    void End() { WaitForProgram(StartProgram({kWineServer, "-k"}, Env("-all")), 30); }

    // Starts a Windows program; its output, with the debug channels `debug`,
    // goes to `output`.
    pid_t Start(const std::vector<std::string>& args, const std::string& debug, const std::string& output) const {
        std::vector<std::string> command = {kWine};
        command.insert(command.end(), args.begin(), args.end());
        return StartProgram(command, Env(debug), output);
    }

private:
    std::vector<std::string> Env(const std::string& debug) const {
        std::vector<std::string> env = env_;
        env.push_back("WINEDEBUG=" + debug);
        return env;
    }

    std::vector<std::string> env_;
    bool started_ = false;
};

// Every numeric setting at its first-run default except `changes`, as a
// registry file for the saver's key (a key without every value would read as
// never stored and reset to the defaults, or read missing values as 0).
std::string SettingsRegistryFile(const std::vector<std::pair<std::string, uint32_t>>& changes) {
    std::ostringstream reg;
    reg << "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quillmere\\Orvane]\r\n";
    for (const SettingRow* setting : NumericSettingRows()) {
        uint32_t value = setting->defaultValue;
        for (const auto& change : changes) {
            if (change.first == setting->name) value = change.second;
        }
        char line[96];
        std::snprintf(line, sizeof line, "\"%s\"=dword:%08x\r\n", setting->name, value);
        reg << line;
    }
    return reg.str();
}

std::string WindowsPath(const std::string& path) {
    std::string result = "Z:" + path;
    for (char& c : result) {
        if (c == '/') c = '\\';
    }
    return result;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const ImageRegion kLargeMonitor = {0, 0, 800, 600};
const ImageRegion kSmallMonitor = {800, 0, 640, 480};

bool BothCentresLit(const Image& s) { return s.Lit(400, 300, 2) && s.Lit(800 + 320, 240, 2); }
bool PrimaryCentreLit(const Image& s) { return s.Lit(400, 300, 2); }
bool MiddleLit(const Image& s) { return s.Lit(720, 300, 2); }

// What the screen must show under one monitors choice.
struct ChoiceCase {
    uint32_t choice;
    const char* what;
    bool (*ready)(const Image&);  // the screen as the saver has drawn its views
    const char* shotName;         // kept beside the test program for a look
    void (*check)(const Image& screen, const std::string& views);
};

const ChoiceCase kChoices[] = {
    {0, "each monitor its own tour", BothCentresLit, "saver-two-monitors.png",
     [](const Image& screen, const std::string& views) {
         EXPECT_TRUE(screen.Lit(400, 300, 2)) << "the 800 x 600 monitor's centre\n" << views;
         EXPECT_TRUE(screen.Lit(800 + 320, 240, 2)) << "the 640 x 480 monitor's centre\n" << views;
         // One view over the whole virtual screen would have put the target
         // on the seam.
         EXPECT_FALSE(screen.Lit(720, 300, 2)) << "the middle of the virtual screen";
         EXPECT_NE(views.find("View 1: 640x480 at 800,120 of 1440x600. Tour 1."), std::string::npos) << views;
         // No pixel below the smaller monitor is checked: no monitor shows
         // that strip, and what the X server returns for it is not what was drawn.
     }},
    // Both monitors follow the primary's tour: the smaller one shows the
    // larger one's picture at 0.8 times its size.
    {1, "the same view on every monitor", BothCentresLit, "saver-monitors-same.png",
     [](const Image& screen, const std::string& views) {
         EXPECT_TRUE(BothCentresLit(screen)) << views;
         const double same = screen.MeanDifference(kLargeMonitor, kSmallMonitor);
         std::printf("same view: the monitors differ by %.2f a channel\n", same);
         EXPECT_LT(same, 1.5) << "the two monitors show one picture\n" << views;
         EXPECT_NE(views.find("View 1: 640x480 at 800,120 of 1440x600. Tour 0."), std::string::npos) << views;
     }},
    {2, "the primary monitor only", PrimaryCentreLit, "saver-monitors-primary.png",
     [](const Image& screen, const std::string& views) {
         EXPECT_TRUE(PrimaryCentreLit(screen)) << views;
         EXPECT_FALSE(screen.AnyLit(kSmallMonitor)) << "the other monitor is black\n" << views;
         EXPECT_EQ(views.find("View 1:"), std::string::npos) << views;
     }},
    {3, "one view across both monitors", MiddleLit, "saver-monitors-span.png",
     [](const Image& screen, const std::string& views) {
         EXPECT_TRUE(MiddleLit(screen)) << "the middle of the virtual screen\n" << views;
         EXPECT_FALSE(screen.Lit(400, 300, 2)) << "the 800 x 600 monitor's centre";
         EXPECT_FALSE(screen.Lit(800 + 320, 240, 2)) << "the 640 x 480 monitor's centre";
         EXPECT_NE(views.find("View 0: 1440x600 at 0,0 of 1440x600."), std::string::npos) << views;
     }},
};

// The four choices one after another in one Wine session (tests of their own
// would share the prefix, and one ending its session would end the others').
TEST(SaverMonitors, EveryMonitorsChoiceUnderWine) {
    if (!OnPath("Xvfb") || !OnPath("Xephyr")) GTEST_SKIP() << "Xvfb or Xephyr missing";
    if (access(kWine, X_OK) != 0) GTEST_SKIP() << "Wine missing";
    if (access(ORVANE_WINDOWS_SAVER, R_OK) != 0) GTEST_SKIP() << "the Windows build has no " ORVANE_WINDOWS_SAVER;
    ScratchDir scratch;
    TwoMonitorDisplay nested(scratch.Path());
    ASSERT_FALSE(nested.display().empty()) << "Xvfb or Xephyr did not start";
    WineSession wine(nested.display(), scratch.Path("wineboot.log"));
    ASSERT_TRUE(wine.started()) << "the Wine session did not start";

    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.what);
        // Every view's tour on Jupiter, close up, and nothing else: no trails,
        // rings, grid, stars, comets or asteroids (as the Linux program's test).
        const std::string reg = scratch.Write("settings.reg", SettingsRegistryFile({{"planetzoom", 1},
                                                                                    {"planetspecific", 1},
                                                                                    {"targetplanet", 5},
                                                                                    {"cameraapproachnum", 0},
                                                                                    {"cameraretreatnum", 0},
                                                                                    {"orbitbrightness", 0},
                                                                                    {"drawminorrings", 0},
                                                                                    {"celestialgrid", 0},
                                                                                    {"starscale", 0},
                                                                                    {"cometscale", 0},
                                                                                    {"asteroidscale", 0},
                                                                                    {"monitors", c.choice}}));
        ASSERT_EQ(WaitForProgram(wine.Start({"reg", "import", WindowsPath(reg)}, "-all", scratch.Path("reg.log")), 60),
                  0)
            << ReadFile(scratch.Path("reg.log"));

        const std::string log = scratch.Path("saver.log");
        const pid_t saver = wine.Start({ORVANE_WINDOWS_SAVER, "/s"}, "-all,+debugstr", log);
        ASSERT_NE(saver, 0);
        // The screen once the views are drawn, or as it is after a minute.
        Image screen;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            if (CaptureRoot(nested.display(), screen) && c.ready(screen)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        // A few more frames: what stays black has had time to be drawn into.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        CaptureRoot(nested.display(), screen);
        WritePng(c.shotName, screen);
        kill(saver, SIGKILL);
        EXPECT_NE(WaitForProgram(saver, 30), -1) << "the saver did not end";

        ASSERT_EQ(screen.width, TwoMonitorDisplay::kWidth);
        ASSERT_EQ(screen.height, TwoMonitorDisplay::kHeight);
        c.check(screen, ReadFile(log));
    }
    wine.End();
}

}  // namespace
