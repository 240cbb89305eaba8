// orvane -add-to-xscreensaver on real files: a backup of the old file, the
// file's mode kept, nothing changed by a second run, and a missing file started
// from xscreensaver's own list.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "host/xscreensaver_programs.h"
#include "host/xscreensaver_programs_posix.h"
#include "support/scratch_dir.h"

namespace {

// A file that cannot be opened gives an empty string and no error, so a missing file shows up in
// the comparisons.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// In the text itself each program line ends in the characters \n, and a further backslash before
// the line break continues the list. The last entry has no such backslash, which ends the list
// before the lock setting.
const char kSettings[] = "mode:\t\trandom\nprograms:\t\\\n  maze -root \\n\\\n  GL: gears -root \\n\n\nlock:\t\tFalse\n";

TEST(AddToXscreensaver, EditsOnceWithABackupAndTheSameMode) {
    ScratchDir home;
    const std::string path = home.Write(".xscreensaver", kSettings);
    // Stricter than the mode new files usually get, so a replacement file that did not take over
    // the old mode would be noticed.
    chmod(path.c_str(), 0600);
    ASSERT_TRUE(AddToXscreensaver(home.Path(), home.Path("no-app-defaults")));
    std::string expected;
    // The expected text comes from the editing function itself, so this test covers only what
    // happens to the files.
    ASSERT_EQ(AddOrvaneToPrograms(kSettings, expected), ProgramListEdit::Added);
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(ReadFile(home.Path(".xscreensaver.orvane-backup")), kSettings);
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask removes the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // Again: nothing changes, and the backup still holds the user's own file.
    ASSERT_TRUE(AddToXscreensaver(home.Path(), home.Path("no-app-defaults")));
    EXPECT_EQ(ReadFile(path), expected);
    // A backup made again on the second run would hold the edited text and lose the user's
    // original.
    EXPECT_EQ(ReadFile(home.Path(".xscreensaver.orvane-backup")), kSettings);
    // No temporary file is left beside them.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(home.Path())) entries += !entry.is_directory();
    // The two are the settings file and its backup; folders are not counted.
    EXPECT_EQ(entries, 2);
}

TEST(AddToXscreensaver, MissingFileStartsFromXscreensaversOwnList) {
    ScratchDir home;
    const std::string appDefaults =
        home.Write("XScreenSaver", "*timeout:\t0:10:00\n*programs:\t\\\n  maze -root \\n\\\n  GL: gears -root \\n\n");
    ASSERT_TRUE(AddToXscreensaver(home.Path(), appDefaults));
    const std::string text = ReadFile(home.Path(".xscreensaver"));
    EXPECT_NE(text.find("maze -root"), std::string::npos) << text;
    EXPECT_NE(text.find("gears -root"), std::string::npos) << text;
    EXPECT_NE(text.find(kOrvaneProgramEntry), std::string::npos) << text;
    EXPECT_EQ(text.find("timeout"), std::string::npos) << "only the program list is taken";
    // There was no old file to keep, so no backup is made.
    EXPECT_FALSE(Exists(home.Path(".xscreensaver.orvane-backup")));
}

TEST(AddToXscreensaver, TheProgramOptionEditsHomesFile) {
    ScratchDir home;
    home.Write(".xscreensaver", kSettings);
    // HOME is set for this one command only, so the program edits the file in the scratch folder
    // and not that of the user running the tests.
    const std::string command =
        "HOME='" + home.Path() + "' '" + ORVANE_LINUX_PROGRAM + "' --add-to-xscreensaver > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NE(ReadFile(home.Path(".xscreensaver")).find(kOrvaneProgramEntry), std::string::npos);
}

}  // namespace
