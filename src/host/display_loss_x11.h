#pragma once
// What the program does when its X server goes away (killed, crashed, the
// session ended): it says so on stderr and exits with status 1, at any point
// of its run, never by a signal.
#include <X11/Xlib.h>

// Xlib's fatal I/O error (any Xlib call, XOpenDisplay's own set-up requests
// included, that finds the connection broken) prints the message and ends the
// process at once: the loader thread may still be running, so no static
// destructors run under it. SIGPIPE is ignored from here on, so a write to
// the dead socket is an error Xlib sees, not a signal. Call before the display
// is opened.
void ExitOnXServerLoss();

// Mesa's GLX set-up reads replies that a dead connection never gives and can
// crash on them. From this call on, a crash (SIGSEGV, SIGBUS) while the
// display's socket is closed by the server is reported as the server's loss;
// any other crash keeps its signal and core dump. Call once the display is open.
void ExitOnCrashAfterXServerLoss(Display* display);
