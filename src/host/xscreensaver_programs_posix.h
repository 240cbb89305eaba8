#pragma once
// orvane -add-to-xscreensaver: puts Orvane in the program list of the user's
// ~/.xscreensaver. Running it again changes nothing; the old file is kept as
// ~/.xscreensaver.orvane-backup and the new one replaces it atomically.
#include <string>

// Edits the file in home; prints what it did. False (with a message on
// stderr) when the file cannot be read or written.
bool AddToXscreensaver(const std::string& home, const std::string& appDefaultsPath);
// The same for $HOME and the installed xscreensaver's app-defaults.
bool AddToXscreensaver();
