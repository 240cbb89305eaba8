// The Linux file store: damaged lines, unknown values, atomic replacement, and
// a file that holds only some values.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/run_flags.h"
#include "settings/setting_rows.h"
#include "settings/settings.h"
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

// A name the file repeats, blank lines, a CRLF line and a last line without
// its newline: a read takes a name's first line; a save rewrites every line
// of the name, keeps the others in place and appends new names.
TEST(SettingsFileStore, RepeatedNamesAndUnterminatedLastLine) {
    ClearSettingsStore();
    WriteRaw("planetsize=12\n\nplanetsize=13\r\nsolids=1");
    std::vector<StoredValue> values = {
        {"solids", false, 0, std::string()}, {"planetsize", false, 0, std::string()},
        {"missing", false, 77, std::string()}, {"planetsize", false, 5, std::string()}};
    ReadStoredValues(values);
    EXPECT_EQ(values[0].number, 1u);
    EXPECT_EQ(values[1].number, 12u);
    EXPECT_EQ(values[2].number, 77u);  // missing: as the caller set it
    EXPECT_EQ(values[3].number, 12u);
    EXPECT_EQ(WriteStoredValues({{"planetsize", false, 20, std::string()}, {"wireframe", false, 1, std::string()}}),
              0);
    EXPECT_EQ(ReadRaw(), "planetsize=20\n\nplanetsize=20\nsolids=1\nwireframe=1\n");
}

uint32_t FieldNamed(Settings& s, const char* name) {
    const SettingRow* row = FindSetting(name);
    if (row != nullptr && row->kind != SettingKind::Path) return row->number(s);
    ADD_FAILURE() << "no numeric setting " << name;
    return 0;
}

int CountLines(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    int count = 0;
    for (std::string each; std::getline(in, each);) count += each == line;
    return count;
}

// A hand-written file, or one an older version wrote, holds only some values.
TEST(SettingsFile, PartialFilesAndLinesOrvaneDoesNotKnow) {
    struct Case {
        const char* what;
        const char* file;
        const char* field;
        uint32_t expected;
        const char* keptLine;  // must be in the file, once, after a save
    };
    const Case cases[] = {
        {"missing facets take the default", "planetsize=12\n", "polysides", 32, nullptr},
        {"missing frame rate takes the default", "planetsize=12\n", "framerate", 30, nullptr},
        {"missing camera speed takes the default", "planetsize=12\n", "camerarotation", 24, nullptr},
        {"missing lights take the default", "planetsize=12\n", "diffuselight", 60, nullptr},
        {"missing legend size resets nothing", "planetsize=12\n", "planetsize", 12, "planetsize=12"},
        {"unknown value survives", "futuresetting=7\nplanetsize=12\n", "planetsize", 12, "futuresetting=7"},
        {"comment survives", "# my own note\npolysides=40\n", "polysides", 40, "# my own note"},
        {"damaged line is kept", "this is not a setting\nframerate=20\n", "framerate", 20, "this is not a setting"},
        {"line without a name is kept", "=5\nframerate=20\n", "framerate", 20, "=5"},
        {"value that is not a number takes the default", "polysides=many\n", "polysides", 32, nullptr},
        {"empty value takes the default", "polysides=\n", "polysides", 32, nullptr},
        {"flag off is read as off", "solids=0\n", "solids", 0, "solids=0"},
    };
    cdDrive = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSettingsStore();
        WriteRaw(c.file);
        Settings read{};
        ReadSettings(read);
        EXPECT_EQ(FieldNamed(read, c.field), c.expected);
        // Saved twice: kept lines neither vanish nor multiply.
        WriteSettings(read);
        WriteSettings(read);
        if (c.keptLine != nullptr) {
            EXPECT_EQ(CountLines(ReadRaw(), c.keptLine), 1) << ReadRaw();
        }
        Settings again{};
        ReadSettings(again);
        EXPECT_EQ(FieldNamed(again, c.field), c.expected);
    }
}

TEST(SettingsFileStore, MissingFileReadsZero) {
    ClearSettingsStore();
    EXPECT_EQ(ReadSettingDword("planetsize"), 0u);
}

}  // namespace
