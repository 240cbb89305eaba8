#include "host/display_loss_x11.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "host/handler_state_x11.h"

namespace {

const char kLostFormat[] = "orvane: lost the connection to the X server %s; exiting\n";

// Async-signal-safe: a write and _exit.
[[noreturn]] void ReportLossAndExit() {
    if (write(STDERR_FILENO, handlerState.lostMessage, handlerState.lostMessageLength) < 0) {
        // Nothing more can be said: stderr is gone too.
    }
    _exit(1);
}

// True when the server has closed the connection: end of file or an error on
// the socket. Only async-signal-safe calls, and nothing is consumed.
bool ServerClosedConnection() {
    pollfd entry = {handlerState.displaySocket, POLLIN, 0};
    if (poll(&entry, 1, 0) <= 0) return false;
    if (entry.revents & (POLLHUP | POLLERR)) return true;
    char byte;
    const ssize_t n = recv(handlerState.displaySocket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

int OnFatalIoError(Display* display) {
    // Not in a signal handler here: what the program printed gets out first.
    std::fflush(stdout);
    std::fprintf(stderr, kLostFormat, DisplayString(display));
    _exit(1);
}

void OnCrash(int signal) {
    const int savedErrno = errno;
    if (ServerClosedConnection()) ReportLossAndExit();
    // Not the display: the signal, raised again with its default action,
    // arrives as soon as the handler returns and leaves the usual core dump.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
    errno = savedErrno;
}

}  // namespace

void ExitOnXServerLoss() {
    // A write to the broken connection by a library that does not ask for
    // MSG_NOSIGNAL would end the process by SIGPIPE (seen under load: status
    // 141 on a server killed 160 ms into the start). Ignored, the write fails
    // with EPIPE and the failure reaches Xlib's I/O error handler below.
    signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(OnFatalIoError);
}

void ExitOnCrashAfterXServerLoss(Display* display) {
    X11HandlerState& state = handlerState;
    state.displaySocket = ConnectionNumber(display);
    const int length = std::snprintf(state.lostMessage, sizeof state.lostMessage, kLostFormat, DisplayString(display));
    state.lostMessageLength = length < 0 ? 0 : std::min(static_cast<size_t>(length), sizeof state.lostMessage - 1);
    struct sigaction action = {};
    action.sa_handler = OnCrash;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, nullptr);
    sigaction(SIGBUS, &action, nullptr);
}
