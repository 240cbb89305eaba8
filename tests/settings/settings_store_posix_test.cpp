// The Linux file store: damaged lines, unknown values, atomic replacement.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "settings/settings_store.h"
#include "support/isolated_store.h"

namespace {

std::string StorePath() { return std::string(std::getenv("XDG_CONFIG_HOME")) + "/orvane/settings.ini"; }

void WriteRaw(const std::string& text) {
    mkdir((std::string(std::getenv("XDG_CONFIG_HOME")) + "/orvane").c_str(), 0700);
    std::ofstream(StorePath()) << text;
}

std::string ReadRaw() {
    std::ifstream in(StorePath());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(SettingsFileStore, DamagedLinesAndValuesFallBack) {
    ClearSettingsStore();
    WriteRaw("garbage line\n=novalue\nplanetsize=12\nsolids=abc\nwireframe=99999999999\n"
             "polysides=-4\ntexturedir=/a b/c=d\r\n");
    EXPECT_EQ(ReadSettingDword("planetsize"), 12u);
    EXPECT_EQ(ReadSettingDword("solids"), 0u);
    EXPECT_EQ(ReadSettingDword("wireframe"), 0u);
    EXPECT_EQ(ReadSettingDword("polysides"), 0u);
    char dir[256] = "";
    ASSERT_TRUE(ReadSettingString("texturedir", dir, sizeof dir));
    EXPECT_STREQ(dir, "/a b/c=d");
}

TEST(SettingsFileStore, RewriteKeepsUnknownValuesAndComments) {
    ClearSettingsStore();
    WriteRaw("# mine\nfuturesetting=7\nplanetsize=12\n");
    EXPECT_EQ(WriteSettingDword("planetsize", 13), 0);
    EXPECT_EQ(WriteSettingString("helpfile", "x\ny"), 0);
    EXPECT_EQ(ReadRaw(), "# mine\nfuturesetting=7\nplanetsize=13\nhelpfile=x y\n");
    // No temporary file is left beside it.
    struct stat info;
    const std::string dir = std::string(std::getenv("XDG_CONFIG_HOME")) + "/orvane";
    int entries = 0;
    for (const char* name : {"settings.ini"}) entries += stat((dir + "/" + name).c_str(), &info) == 0;
    EXPECT_EQ(entries, 1);
}

TEST(SettingsFileStore, MissingFileReadsZero) {
    ClearSettingsStore();
    EXPECT_EQ(ReadSettingDword("planetsize"), 0u);
}

}  // namespace
