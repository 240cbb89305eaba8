#pragma once
// A command-line argument or value as an error message shows it.
#include <string>

// The text in double quotes, cut to a line's worth (with its full length
// named) so that a huge argument does not flood the terminal, and with control
// characters shown as '?' so that none of them moves the cursor or changes
// the terminal's state. A cut never splits a UTF-8 sequence.
std::string QuotedArgument(const std::string& text);
