// The Linux file store: damaged lines, unknown values, atomic replacement, and
// a file that holds only some values.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/setting_rows.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "support/isolated_store.h"

namespace {

// XDG_CONFIG_HOME must be set: a std::string cannot be built from the null that getenv gives for
// an unset name.
std::string StorePath() { return std::string(std::getenv("XDG_CONFIG_HOME")) + "/orvane/settings.ini"; }

// The result of mkdir is ignored because the folder may already be there. It makes one level only,
// so the configuration folder itself must exist. The stream is a temporary, closed at the end of
// its statement, so the text is in the file before the store reads it.
void WriteRaw(const std::string& text) {
    mkdir((std::string(std::getenv("XDG_CONFIG_HOME")) + "/orvane").c_str(), 0700);
    std::ofstream(StorePath()) << text;
}

// Gives the file's bytes unchanged, line ends included. A missing file gives an empty string, the
// same as an empty file.
std::string ReadRaw() {
    std::ifstream in(StorePath());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(SettingsFileStore, DamagedLinesAndValuesFallBack) {
    ClearSettingsStore();
    // Each bad number fails in its own way: letters, a value above the 32-bit limit of 4294967295,
    // and a minus sign. In the last line only the first equals sign separates, so the value keeps
    // "c=d", and the carriage return before the newline is not part of it.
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
    // A line break inside a value would start a second line in the file, to be read as a setting
    // of its own, so it is saved as a blank.
    EXPECT_EQ(WriteSettingString("helpfile", "x\ny"), 0);
    EXPECT_EQ(ReadRaw(), "# mine\nfuturesetting=7\nplanetsize=13\nhelpfile=x y\n");
    // No temporary file is left beside it.
    struct stat info;
    const std::string dir = std::string(std::getenv("XDG_CONFIG_HOME")) + "/orvane";
    int entries = 0;
    for (const char* name : {"settings.ini"}) entries += stat((dir + "/" + name).c_str(), &info) == 0;
    EXPECT_EQ(entries, 1);
}

// settings.ini as people write it by hand, copy from Windows or keep in a
// dotfile repository: what the store reads from each, and what the file holds
// after a save of planetsize=20 and texturedir=/a b/c. Lines a save does not
// change stay as they were, byte for byte; a changed value keeps its line's
// layout; names the file lacks go at the end, with the file's line ends.
TEST(SettingsFileStore, IniConventionsReadAndSaved) {
    // The mark stands directly before the first name. It must not count as part of that name, or
    // planetsize would not be found, and a save must put it back.
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        std::string file;
        uint32_t planetsize;     // read; 4 when the file gives none
        const char* texturedir;  // read; "" when the file gives none
        // The whole file is compared, so one changed blank or line end anywhere fails the case.
        std::string saved;
    };
    // With a repeated name the last line decides the value read, so a save changes that line
    // alone: 12 then 13 becomes 12 then 20. Changing the first line instead would leave 13 in
    // force. In the unterminated CRLF case the last line first gains its missing line end, so that
    // the added name does not run on from the value.
    const Case cases[] = {
        {"blanks around the equals sign", "planetsize = 12\ntexturedir =  /x \n", 12, "/x",
         "planetsize = 20\ntexturedir =  /a b/c \n"},
        {"tabs and blanks at both ends", "\t planetsize\t=\t12\t \n", 12, "",
         "\t planetsize\t=\t20\t \ntexturedir=/a b/c\n"},
        {"byte-order mark", bom + "planetsize=12\n", 12, "", bom + "planetsize=20\ntexturedir=/a b/c\n"},
        {"CRLF line ends", "planetsize=12\r\ntexturedir=/x\r\n", 12, "/x",
         "planetsize=20\r\ntexturedir=/a b/c\r\n"},
        {"CRLF, last line unterminated, a name added", "# note\r\nplanetsize=12", 12, "",
         "# note\r\nplanetsize=20\r\ntexturedir=/a b/c\r\n"},
        {"byte-order mark, CRLF and blanks together", bom + " planetsize = 12 \r\n", 12, "",
         bom + " planetsize = 20 \r\ntexturedir=/a b/c\r\n"},
        {"the last of a repeated name wins", "planetsize=12\n\nplanetsize=13\n", 13, "",
         "planetsize=12\n\nplanetsize=20\ntexturedir=/a b/c\n"},
        {"names match whatever their case", "PlanetSize=12\nplanetsize=14\nTEXTUREDIR=/a b/c\n", 14, "/a b/c",
         "PlanetSize=12\nplanetsize=20\nTEXTUREDIR=/a b/c\n"},
        {"comments, also indented, and damaged lines kept", "  # planetsize=99\n; planetsize=98\nplanetsize=12\n"
         "not a setting\n = 5\n", 12, "",
         "  # planetsize=99\n; planetsize=98\nplanetsize=20\nnot a setting\n = 5\ntexturedir=/a b/c\n"},
        {"unchanged values keep their lines", "planetsize  =  20   \ntexturedir=/a b/c\n", 20, "/a b/c",
         "planetsize  =  20   \ntexturedir=/a b/c\n"},
        {"empty value", "planetsize=\n", 4, "", "planetsize=20\ntexturedir=/a b/c\n"},
        {"blank lines of blanks", "   \n\t\nplanetsize=12\n", 12, "", "   \n\t\nplanetsize=20\ntexturedir=/a b/c\n"},
        {"equals signs and blanks inside a value", "texturedir = /a=b c\n", 4, "/a=b c",
         "texturedir = /a b/c\nplanetsize=20\n"},
        {"no file", "", 4, "", "planetsize=20\ntexturedir=/a b/c\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSettingsStore();
        // An empty text stands for no file at all, not for a file of no bytes.
        if (!c.file.empty()) WriteRaw(c.file);
        // The number and the text given here are the defaults: a name that the file lacks, or
        // gives an empty value, leaves them as they are. That is where the 4 in the cases comes
        // from.
        std::vector<StoredValue> values = {{"planetsize", false, 4, std::string()}, {"texturedir", true, 0, ""}};
        ReadStoredValues(values);
        EXPECT_EQ(values[0].number, c.planetsize);
        EXPECT_EQ(values[1].text, c.texturedir);
        // Names the file lacks are added in the order of this list, as the case without a file
        // shows.
        ASSERT_EQ(WriteStoredValues({{"planetsize", false, 20, std::string()}, {"texturedir", true, 0, "/a b/c"}}), 0);
        EXPECT_EQ(ReadRaw(), c.saved);
        // Back to the defaults, so that the 20 and the path checked below can only have come from
        // the file and not from the first read.
        values = {{"planetsize", false, 4, std::string()}, {"texturedir", true, 0, ""}};
        ReadStoredValues(values);
        EXPECT_EQ(values[0].number, 20u);
        EXPECT_EQ(values[1].text, "/a b/c");
    }
}

std::string ConfigHome() { return std::getenv("XDG_CONFIG_HOME"); }

// lstat looks at the name itself and does not follow a link, so a link counts as there even if its
// target is gone.
bool Exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// Follows links, and gives an empty string for a missing file.
std::string ReadFileAt(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Names in a folder that start with the prefix.
std::vector<std::string> NamesStartingWith(const std::string& dir, const std::string& prefix) {
    // A name equal to the prefix counts too. The tests rely on this: one match means the file
    // itself and no temporary file, whose name would be the file's name with more after it. The
    // folder must exist, or the iterator throws.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    }
    // A directory is listed in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

// A settings.ini kept elsewhere (a dotfile repository) and linked into place
// stays a link; the file at its end is replaced, beside itself, and keeps its
// permissions.
TEST(SettingsFileStore, LinkedFileStaysALinkAndItsTargetIsReplaced) {
    // Beside the orvane folder, because a relative link is resolved from the folder it lies in:
    // "../dotfiles/orvane.ini" in orvane/settings.ini leads here.
    const std::string dotfiles = ConfigHome() + "/dotfiles";
    struct Case {
        const char* what;
        // In the chain, settings.ini leads to hop by its full path, and hop leads to orvane.ini by
        // a name relative to dotfiles. A save has to follow both steps to find the file to
        // replace.
        std::vector<std::pair<std::string, std::string>> links;  // link path, what it says
        const char* target;  // relative to dotfiles
        // When false the link dangles: reading gives 0, and the save has to create the file at the
        // link's end.
        bool targetExists;
    };
    const std::string store = StorePath();
    const Case cases[] = {
        {"relative link", {{store, "../dotfiles/orvane.ini"}}, "orvane.ini", true},
        {"chain of links", {{store, dotfiles + "/hop"}, {dotfiles + "/hop", "orvane.ini"}}, "orvane.ini", true},
        {"link to a file not there yet", {{store, "../dotfiles/new.ini"}}, "new.ini", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dotfiles);
        ClearSettingsStore();
        std::filesystem::create_directories(dotfiles);
        mkdir((ConfigHome() + "/orvane").c_str(), 0700);
        const std::string target = dotfiles + "/" + c.target;
        if (c.targetExists) {
            std::ofstream(target) << "# shared\nplanetsize=12\n";
            // Set outright, since the mode of a new file depends on the umask. It differs from the
            // 0600 of a file the store creates, so the check below can tell whether the old
            // permissions were carried over.
            chmod(target.c_str(), 0644);
        }
        // symlink takes what the link says first and the link's own path second. It fails if the
        // path exists, so the store must be cleared before this.
        for (const auto& link : c.links) ASSERT_EQ(symlink(link.second.c_str(), link.first.c_str()), 0);
        EXPECT_EQ(ReadSettingDword("planetsize"), c.targetExists ? 12u : 0u);

        ASSERT_EQ(WriteSettingDword("planetsize", 20), 0);
        for (const auto& link : c.links) {
            char says[512] = "";
            // readlink adds no terminating zero; the zero-filled buffer and the byte held back
            // supply it. On an ordinary file it returns -1, which is how a link overwritten by the
            // save would show.
            ASSERT_GT(readlink(link.first.c_str(), says, sizeof says - 1), 0) << link.first << " is no link";
            EXPECT_EQ(std::string(says), link.second);
        }
        EXPECT_EQ(ReadFileAt(target), c.targetExists ? "# shared\nplanetsize=20\n" : "planetsize=20\n");
        // stat follows links, and the mask 07777 drops the file type, leaving the permission bits.
        struct stat info;
        ASSERT_EQ(stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.targetExists ? 0644u : 0600u);
        EXPECT_EQ(NamesStartingWith(dotfiles, c.target).size(), 1u);  // no temporary file beside it
        // The link itself is the one match. The temporary file belongs beside the target, where a
        // rename can replace it within one folder.
        EXPECT_EQ(NamesStartingWith(ConfigHome() + "/orvane", "settings.ini").size(), 1u);
        EXPECT_EQ(ReadSettingDword("planetsize"), 20u);
        ClearSettingsStore();
    }
    std::filesystem::remove_all(dotfiles);
}

// A file that cannot be written (here read-only, in a read-only folder, for a
// user other than its owner) is left whole, and the save says why.
TEST(SettingsFileStore, UnwritableFileIsLeftWhole) {
    ClearSettingsStore();
    WriteRaw("planetsize=12\n");
    const std::string dir = ConfigHome() + "/orvane";
    // The child may run as another user, who needs search permission on this folder to reach the
    // file at all.
    chmod(ConfigHome().c_str(), 0755);
    // Without write permission on the folder no temporary file can be created in it and nothing
    // can be renamed over the settings file.
    chmod(dir.c_str(), 0555);
    chmod(StorePath().c_str(), 0444);
    // A failed check in the child would not reach this process, so the child sends its results as
    // text through the pipe.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The group is given up before the user, because setgid is no longer allowed once root is
    // gone. The child leaves by _exit so that it does not run the test program's exit handlers or
    // flush its copied output buffers; codes 3 and 4 tell which step failed.
    if (child == 0) {
        // Permissions do not hold for root: the save runs as nobody.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        std::string failure;
        const long first = WriteStoredValues({{"planetsize", false, 20, std::string()}}, &failure);
        const long second = WriteSettingDword("planetsize", 21);
        const std::string text = std::to_string(first) + " " + std::to_string(second) + " " + failure;
        if (write(report[1], text.data(), text.size()) < 0) _exit(4);
        _exit(0);
    }
    // The parent's copy of the write end must go, or the read loop below would never see the end
    // of the pipe and would wait for ever.
    close(report[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Permissions are restored before the first check on the outcome: a failing ASSERT returns at
    // once and would leave a read-only folder to the tests that follow.
    chmod(dir.c_str(), 0700);
    chmod(ConfigHome().c_str(), 0700);
    chmod(StorePath().c_str(), 0600);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Both saves return -1, with or without a string for the reason. The reason names the settings
    // file, not a temporary one.
    EXPECT_EQ(text, "-1 -1 " + StorePath() + ": Permission denied");
    EXPECT_EQ(ReadRaw(), "planetsize=12\n");
    EXPECT_EQ(NamesStartingWith(dir, "settings.ini").size(), 1u);
}

// Temporary files a killed save left are removed by the next save, beside
// the file and beside a link's target; files of other names, of another
// kind, or named only nearly as ours stay.
TEST(SettingsFileStore, SaveRemovesOnlyItsOwnLeftovers) {
    ClearSettingsStore();
    const std::string dir = ConfigHome() + "/orvane";
    WriteRaw("planetsize=12\n");
    // A leftover's name is the file's name, ".orvane-save-" and exactly six letters or digits.
    // These miss it narrowly: five characters, seven, six with an exclamation mark, none, another
    // file's name, or no such ending.
    const std::vector<std::string> kept = {
        "settings.ini.backup",   "settings.ini.orvane-save-Ab12C",  "settings.ini.orvane-save-Ab12Cde",
        "settings.ini.orvane-save-Ab12C!", "other.ini.orvane-save-Ab12Cd", "settings.ini.orvane-save-",
    };
    for (const std::string& name : kept) std::ofstream(dir + "/" + name) << "mine\n";
    // One leftover with part of a file in it and one still empty, as a save may be killed before
    // it writes anything.
    std::ofstream(dir + "/settings.ini.orvane-save-Ab12Cd") << "planetsize=1";
    std::ofstream(dir + "/settings.ini.orvane-save-000000");
    // The names fit here but the kind does not: only ordinary files are removed.
    mkdir((dir + "/settings.ini.orvane-save-Dir000").c_str(), 0700);
    // The link points to an ordinary file that exists, so a test of the kind that followed links
    // would wrongly take it for a leftover.
    ASSERT_EQ(symlink("settings.ini.backup", (dir + "/settings.ini.orvane-save-Link00").c_str()), 0);

    ASSERT_EQ(WriteSettingDword("planetsize", 20), 0);
    for (const std::string& name : kept) EXPECT_TRUE(Exists(dir + "/" + name)) << name;
    EXPECT_FALSE(Exists(dir + "/settings.ini.orvane-save-Ab12Cd"));
    EXPECT_FALSE(Exists(dir + "/settings.ini.orvane-save-000000"));
    EXPECT_TRUE(Exists(dir + "/settings.ini.orvane-save-Dir000"));
    EXPECT_TRUE(Exists(dir + "/settings.ini.orvane-save-Link00"));
    EXPECT_EQ(ReadRaw(), "planetsize=20\n");

    for (const std::string& name : kept) std::remove((dir + "/" + name).c_str());
    rmdir((dir + "/settings.ini.orvane-save-Dir000").c_str());
    std::remove((dir + "/settings.ini.orvane-save-Link00").c_str());

    // Beside a link's target.
    ClearSettingsStore();
    const std::string dotfiles = ConfigHome() + "/dotfiles";
    std::filesystem::create_directories(dotfiles);
    std::ofstream(dotfiles + "/orvane.ini") << "planetsize=12\n";
    // This leftover is named after the target, orvane.ini, and not after settings.ini, so the save
    // must look for leftovers under the name and in the folder the link leads to.
    std::ofstream(dotfiles + "/orvane.ini.orvane-save-x1Y2z3") << "planets";
    ASSERT_EQ(symlink("../dotfiles/orvane.ini", StorePath().c_str()), 0);
    ASSERT_EQ(WriteSettingDword("planetsize", 20), 0);
    EXPECT_FALSE(Exists(dotfiles + "/orvane.ini.orvane-save-x1Y2z3"));
    ClearSettingsStore();
    std::filesystem::remove_all(dotfiles);
}

// A path setting has no number to return. ADD_FAILURE marks the test as failed but does not stop
// it, so a value is still returned.
uint32_t FieldNamed(Settings& s, const char* name) {
    const SettingRow* row = FindSetting(name);
    if (row != nullptr && row->kind != SettingKind::Path) return row->number(s);
    ADD_FAILURE() << "no numeric setting " << name;
    return 0;
}

// Counts whole lines only, so "planetsize=12" is not found inside "planetsize=120".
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
        // Null where the case has no line to follow; the count is then skipped.
        const char* keptLine;  // must be in the file, once, after a save
    };
    // ReadSettings puts a default where the single-value reads give 0: "polysides=many" becomes 32
    // here. A 0 written in the file is a value like any other and is not replaced by a default.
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSettingsStore();
        WriteRaw(c.file);
        // Starts at zero, so a default such as 32 must have been filled in by ReadSettings.
        Settings read{};
        ReadSettings(read);
        EXPECT_EQ(FieldNamed(read, c.field), c.expected);
        // Saved twice: kept lines neither vanish nor multiply.
        WriteSettings(read);
        WriteSettings(read);
        if (c.keptLine != nullptr) {
            EXPECT_EQ(CountLines(ReadRaw(), c.keptLine), 1) << ReadRaw();
        }
        // A fresh record, so the value has to come through the saved file.
        Settings again{};
        ReadSettings(again);
        EXPECT_EQ(FieldNamed(again, c.field), c.expected);
    }
}

// A 0 from this call may mean a stored 0, a damaged value or no file; ReadStoredValues keeps the
// caller's default instead.
TEST(SettingsFileStore, MissingFileReadsZero) {
    ClearSettingsStore();
    EXPECT_EQ(ReadSettingDword("planetsize"), 0u);
}

}  // namespace
