#pragma once
// What the Linux program's signal handlers and Xlib's error callbacks reach.
// Neither is handed a pointer of the program's own, so this one record is
// process-wide; everything else the program keeps is owned by main and passed.
#include <csignal>
#include <cstddef>

struct X11HandlerState {
    // Raised by the SIGTERM and SIGINT handler; the frame loop ends at it.
    volatile std::sig_atomic_t terminateRequested = 0;
    // Counted by the X error trap while a window given by id is queried.
    int errorsTrapped = 0;
    // The display's socket and what to say when it is lost: written once
    // before the crash guard is installed, only read by the guard.
    int displaySocket = -1;
    char lostMessage[200] = "";
    size_t lostMessageLength = 0;
};
extern X11HandlerState handlerState;
