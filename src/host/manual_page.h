#pragma once
// The manual page orvane(6), in troff, from the same option tables as --help
// and the xscreensaver configuration.
#include <string>

std::string ManualPage();
