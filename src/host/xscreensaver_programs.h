#pragma once
// xscreensaver shows only the hacks named in its "programs" resource. This
// adds Orvane's entry to that list in the text of a settings file, keeping
// every other line as it was.
#include <string>

// The entry as xscreensaver writes one: visual, command, and the list's "\n"
// separator (the line-continuation backslash follows it in the file).
extern const char kOrvaneProgramEntry[];

enum class ProgramListEdit {
    Added,          // edited holds the text with the entry
    AlreadyListed,  // an entry (enabled or not) already starts orvane; nothing to do
    NoList,         // the text has no programs resource; edited holds the text with one added
};

ProgramListEdit AddOrvaneToPrograms(const std::string& text, std::string& edited);

// The programs resource of an app-defaults file ("*programs:" ...) as a
// settings file's "programs:" resource, or empty when it has none.
std::string ProgramsResourceOf(const std::string& appDefaults);
