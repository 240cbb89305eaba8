// A save killed at any moment leaves the complete old settings file or the
// complete new one, never a mix; temporary files it leaves are removed by the
// next save or the next start.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "settings/settings.h"
#include "settings/settings_store.h"
#include "support/isolated_store.h"
#include "support/numeric_settings.h"
#include "support/scratch_dir.h"

namespace {

std::string StoreDir() { return std::string(std::getenv("XDG_CONFIG_HOME")) + "/orvane"; }

std::string ReadStore() {
    std::ifstream in(StoreDir() + "/settings.ini");
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

int TempFiles() {
    int count = 0;
    DIR* dir = opendir(StoreDir().c_str());
    if (dir == nullptr) return 0;
    while (const dirent* entry = readdir(dir)) count += std::strncmp(entry->d_name, "settings.ini.", 13) == 0;
    closedir(dir);
    return count;
}

// Every stored value differs between the two records.
Settings RecordWith(bool second) {
    Settings s{};
    ReadSettings(s);
    for (const SettingRow* d : NumericSettingRows()) {
        const int64_t value = d->hasRange ? (second ? d->maximum : d->minimum) : second;
        d->number(s) = static_cast<uint32_t>(value);
    }
    std::strcpy(s.texturedir, second ? "/second/bmp" : "/first/bmp");
    return s;
}

// Starts a process that saves the record and, unless the delay is negative,
// kills it after the delay.
void SaveInChild(const Settings& record, std::chrono::microseconds delay) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteSettings(record);
        _exit(0);
    }
    if (delay.count() >= 0) {
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

TEST(SettingsSave, KilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    ClearSettingsStore();
    const Settings first = RecordWith(false);
    const Settings second = RecordWith(true);
    WriteSettings(second);
    const std::string secondText = ReadStore();
    WriteSettings(first);
    const std::string firstText = ReadStore();
    ASSERT_NE(firstText, secondText);

    // How long a whole save takes in a child process, so the kills land
    // before, during and after it.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) SaveInChild(first, std::chrono::microseconds(-1));
    const auto saveTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 5;

    std::mt19937 random(12345);
    std::uniform_int_distribution<long> delay(0, saveTime.count() + 500);
    int old = 0, complete = 0, strays = 0, tries = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (; tries < 400 && std::chrono::steady_clock::now() < deadline; ++tries) {
        WriteSettings(first);  // also removes what the last kill left
        ASSERT_EQ(TempFiles(), 0) << "after try " << tries;
        SaveInChild(second, std::chrono::microseconds(delay(random)));
        const std::string text = ReadStore();
        ASSERT_TRUE(text == firstText || text == secondText) << "try " << tries << " left:\n" << text;
        old += text == firstText;
        complete += text == secondText;
        strays += TempFiles();
    }
    std::cout << tries << " kills within " << saveTime.count() + 500 << " us of the start: " << old << " old files, " << complete << " new files, " << strays
              << " temporary files left (all removed by the next save)\n";
    EXPECT_GE(tries, 50);
}

// The program's start, even one that saves nothing, removes what a killed
// save left, and only that.
TEST(SettingsSave, TheNextStartRemovesLeftovers) {
    ScratchDir config;
    std::filesystem::create_directories(config.Path("orvane"));
    config.Write("orvane/settings.ini", "planetsize=12\n");
    config.Write("orvane/settings.ini.orvane-save-Q7w2Zx", "planetsize=1");
    config.Write("orvane/settings.ini.backup", "planetsize=11\n");
    const std::string command = "env -u DISPLAY XDG_CONFIG_HOME='" + config.Path() + "' '" ORVANE_LINUX_PROGRAM
                                "' -positions 2026-01-01 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(config.Path("orvane/settings.ini.orvane-save-Q7w2Zx")));
    EXPECT_TRUE(std::filesystem::exists(config.Path("orvane/settings.ini.backup")));
    EXPECT_TRUE(std::filesystem::exists(config.Path("orvane/settings.ini")));
}

}  // namespace
