// Adding Orvane to xscreensaver's program list: every other line stays as it
// was, and a second run changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "host/xscreensaver_programs.h"

namespace {

// A std::string, so that literals can be joined to it with +. The expected texts add backslash and
// newline after it where another entry follows, and a bare newline where it ends the list.
const std::string kEntry = kOrvaneProgramEntry;

TEST(XscreensaverPrograms, AddsOnceAndKeepsEverythingElse) {
    const std::string head = "# XScreenSaver Preferences File\ntimeout:\t0:10:00\nmode:\t\trandom\n";
    // Two newlines come first: one ends the list's last line, which carries no trailing backslash,
    // and the other leaves a blank line before the next resource.
    const std::string tail = "\n\npointerHysteresis:\t10\n";
    struct Case {
        const char* what;
        std::string text;
        ProgramListEdit result;
        // Left empty for AlreadyListed, where the output text is not compared.
        std::string edited;
    };
    // NoList still yields a usable text: a new list holding just the entry is appended, after a
    // blank line if the file had content and without one if it was empty.
    const Case cases[] = {
        {"list as xscreensaver writes it",
         head + "programs:\t\t\t\t\t\t\t\t      \\\n\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
                "  GL: \t\t\t\tgears -root\t\t\t\t    \\n\\\n-\t\t\t\txflame -root\t\t\t\t    \\n" + tail,
         ProgramListEdit::Added,
         head + "programs:\t\t\t\t\t\t\t\t      \\\n" + kEntry + "\\\n\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
                "  GL: \t\t\t\tgears -root\t\t\t\t    \\n\\\n-\t\t\t\txflame -root\t\t\t\t    \\n" + tail},
        {"value on the resource's own line", head + "programs: maze -root\n" + tail, ProgramListEdit::Added,
         head + "programs:\t\\\n" + kEntry + "\\\n maze -root\n" + tail},
        {"empty list: the entry does not run on into the next resource", head + "programs:\n" + tail,
         ProgramListEdit::Added, head + "programs:\t\\\n" + kEntry + "\n" + tail},
        {"no list at all", head, ProgramListEdit::NoList, head + "\nprograms:\t\\\n" + kEntry + "\n"},
        {"empty file", "", ProgramListEdit::NoList, "programs:\t\\\n" + kEntry + "\n"},
        {"listed", head + "programs:\t\\\n  GL: orvane -root \\n\\\n  maze -root \\n\n",
         ProgramListEdit::AlreadyListed, ""},
        {"listed but switched off by the user", head + "programs:\t\\\n  maze -root \\n\\\n-  GL: orvane -root \\n\n",
         ProgramListEdit::AlreadyListed, ""},
        {"listed by its full path", head + "programs: /usr/libexec/xscreensaver/orvane -root \\n\n",
         ProgramListEdit::AlreadyListed, ""},
        {"a name that only starts like it", head + "programs: orvanex -root\n", ProgramListEdit::Added,
         head + "programs:\t\\\n" + kEntry + "\\\n orvanex -root\n"},
        {"named in another resource only", "textProgram:\torvane -root\nprograms:\n", ProgramListEdit::Added,
         "textProgram:\torvane -root\nprograms:\t\\\n" + kEntry + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string edited;
        // A wrong result ends the whole test here, because comparing the text afterwards would
        // only repeat the failure.
        ASSERT_EQ(AddOrvaneToPrograms(c.text, edited), c.result);
        if (c.result == ProgramListEdit::AlreadyListed) continue;
        EXPECT_EQ(edited, c.edited);
        std::string again;
        // The edited text is fed back in, for Added and NoList alike, so an entry written in a
        // form the search does not recognise would show up here.
        EXPECT_EQ(AddOrvaneToPrograms(edited, again), ProgramListEdit::AlreadyListed);
    }
}

TEST(XscreensaverPrograms, ListFromAppDefaults) {
    const std::string appDefaults = "*timeout:\t0:10:00\n*programs:\t\\\n  maze -root \\n\\\n  GL: gears -root \\n\n*mode: random\n";
    // The leading asterisk is dropped and the value runs through its continuation lines, up to the
    // first newline with no backslash before it. The mode line is therefore left out.
    EXPECT_EQ(ProgramsResourceOf(appDefaults), "programs:\t\\\n  maze -root \\n\\\n  GL: gears -root \\n\n");
    EXPECT_EQ(ProgramsResourceOf("*timeout: 1\n"), "");
}

}  // namespace
