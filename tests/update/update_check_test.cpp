#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "settings/settings_store.h"
#include "support/environment.h"
#include "support/isolated_store.h"
#include "support/scratch_dir.h"
#include "update/update_check.h"

namespace {

const std::string kStandin = ORVANE_PROGRAM_UPDATER_STANDIN;

// The stand-in inherits our environment; it tells it what to do.
void SetMode(const char* mode) { SetEnvironment("ORVANE_STANDIN_MODE", mode); }
void SetMarker(const std::string& path) { SetEnvironment("ORVANE_STANDIN_MARKER", path); }

// Each test starts with an empty store and a fixed clock, and the global hooks are put back
// afterwards so no replacement leaks into later tests. noStop stays false, so the check is never
// asked to stop.
class UpdateCheckTest : public testing::Test {
protected:
    const std::atomic<bool> noStop{false};
    void SetUp() override {
        ClearSettingsStore();
        saved = updateCheck;
        updateCheck.now = [] { return static_cast<std::time_t>(1765670400); };
    }
    void TearDown() override { updateCheck = saved; }
    UpdateCheckState saved{};
};

TEST_F(UpdateCheckTest, OfflineWritesAndStartsNothing) {
    const ScratchDir dir;
    const std::string marker = dir.Path("updater_marker");
    SetMarker(marker);
    SetMode("mark");
    WriteSettingString("updaterpath", kStandin.c_str());
    updateCheck.isOnline = [] { return false; };
    CheckForUpdate(noStop);
    for (const char* name : {"lastupdatecheck", "MajorVersion", "MinorVersion"}) {
        EXPECT_EQ(ReadSettingDword(name), 0u) << name;
    }
    EXPECT_EQ(std::fopen(marker.c_str(), "r"), nullptr) << "the updater was started";

    // The same setup run online must create the marker; otherwise its absence above would prove
    // nothing.
    updateCheck.isOnline = [] { return true; };
    CheckForUpdate(noStop);
    FILE* started = std::fopen(marker.c_str(), "r");
    EXPECT_NE(started, nullptr) << "online, the updater runs";
    if (started) std::fclose(started);
}

TEST_F(UpdateCheckTest, MissingUpdaterStillRecordsTheCheck) {
    WriteSettingString("updaterpath", (testing::TempDir() + "no-such-updater").c_str());
    updateCheck.isOnline = [] { return true; };
    CheckForUpdate(noStop);
    // The time is the fixed clock's value from SetUp, stored although the updater path names no
    // program.
    EXPECT_EQ(ReadSettingDword("lastupdatecheck"), 1765670400u);
    EXPECT_EQ(ReadSettingDword("MajorVersion"), 1u);
    EXPECT_EQ(ReadSettingDword("MinorVersion"), 1026u);
}

TEST(RunAndCapture, CapturesWholeOutput) {
    std::atomic<bool> abort{false};
    SetMode("lines");
    EXPECT_EQ(RunAndCapture(kStandin, abort), "first line\nsecond line\n");
    SetMode("long");
    const std::string output = RunAndCapture(kStandin, abort);
    // 300 characters and the line end make 301; a reader that lost or split long lines would miss
    // this.
    ASSERT_EQ(output.size(), 301u) << "a 300-character line arrives whole";
    EXPECT_EQ(output.substr(0, 5), "abcde");
    EXPECT_EQ(output.back(), '\n');
}

TEST(RunAndCapture, MissingProgramRaises) {
    std::atomic<bool> abort{false};
    try {
        RunAndCapture(testing::TempDir() + "no-such-updater", abort);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "popen() failed!");
    }
}

TEST(RunAndCapture, AbortEndsAProgramThatNeverEnds) {
    const ScratchDir dir;
    const std::string marker = dir.Path("hanging");
    SetMarker(marker);
    SetMode("hang");
    std::atomic<bool> abort{false};
    // Stop only once the program has printed its line: a slow start (Wine)
    // must not turn into an empty capture.
    std::thread raiser([&] {
        // The deadline lets the thread finish even if the marker never appears, so join cannot
        // hang on it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        abort = true;
    });
    const std::string output = RunAndCapture(kStandin, abort);
    // Joined before the assertion, as the thread uses this function's local abort and marker.
    raiser.join();
    EXPECT_EQ(output, "started\n");
}

}  // namespace
