#pragma once
// OrvaneApp.exe --positions [UTC] [FILE]: the positions report without a window.

// True when the command line asks for it (-positions, --positions or /positions first).
bool IsPositionsCommand(int argc, char** argv);

// Writes the report to FILE, else to the redirected standard output or the
// console the program was started from. Returns the exit status: 0; 2 for a
// malformed date-time or a surplus argument; 1 when FILE cannot be written.
int RunPositionsCommand(int argc, char** argv);
