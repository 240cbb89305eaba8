/*
 * Holds each frame back until it is due, then keeps the GLX swap interval matched to the
 * framerate. The wait sleeps on the X connection's socket, so an event or a signal ends it with no
 * frame started. InitFramePacing supplies the refresh rate and the function pointers that later
 * waits use.
 */
#include "host/frame_pacing_x11.h"

#include <X11/extensions/Xrandr.h>
#include <poll.h>

#include "debug_log.h"
#include "render/gl_extensions.h"

namespace {

int ScreenRefreshRate(Display* display) {
    int eventBase = 0;
    int errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase)) return 0;
    XRRScreenConfiguration* configuration = XRRGetScreenInfo(display, DefaultRootWindow(display));
    if (configuration == nullptr) return 0;
    const int rate = XRRConfigCurrentRate(configuration);
    XRRFreeScreenConfigInfo(configuration);
    return rate;
}

template <typename Function>
Function LookUp(const char* name) {
    return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

// The initial -1 matches neither 0 nor 1, so the first frame sets the interval; after that the
// driver is called only on a change.
void SetSwapInterval(GlxFramePacing& pacing, GlxWindow& w, int interval) {
    if (interval == pacing.swapInterval) return;
    pacing.swapInterval = interval;
    if (pacing.swapIntervalExt != nullptr) {
        pacing.swapIntervalExt(w.display, w.window, interval);
    } else if (pacing.swapIntervalMesa != nullptr) {
        pacing.swapIntervalMesa(static_cast<unsigned>(interval));
    }
}

}  // namespace

void InitFramePacing(GlxFramePacing& pacing, GlxWindow& w) {
    pacing = GlxFramePacing{};
    pacing.refreshRate = ScreenRefreshRate(w.display);
    const char* extensions = glXQueryExtensionsString(w.display, DefaultScreen(w.display));
    // The extension list decides, because glXGetProcAddressARB can return a non-null pointer for a
    // function the driver does not support.
    if (ExtensionListHas(extensions, "GLX_EXT_swap_control")) {
        pacing.swapIntervalExt = LookUp<PFNGLXSWAPINTERVALEXTPROC>("glXSwapIntervalEXT");
    } else if (ExtensionListHas(extensions, "GLX_MESA_swap_control")) {
        pacing.swapIntervalMesa = LookUp<PFNGLXSWAPINTERVALMESAPROC>("glXSwapIntervalMESA");
    }
    const bool swapControl = pacing.swapIntervalExt != nullptr || pacing.swapIntervalMesa != nullptr;
    DebugLog("Frame pacing: refresh rate %d Hz, swap control %s.\n", pacing.refreshRate,
             pacing.swapIntervalExt != nullptr ? "GLX_EXT_swap_control"
             : swapControl                     ? "GLX_MESA_swap_control"
                                               : "none");
}

bool WaitForFrame(GlxFramePacing& pacing, GlxWindow& w, int framerate) {
    PacingClock::time_point now = PacingClock::now();
    const PacingClock::duration wait = pacing.pacer.TimeToNextFrame(now, framerate);
    if (wait > PacingClock::duration::zero()) {
        // ppoll bypasses Xlib, so requests still in its output buffer would stay unsent through
        // the sleep.
        XFlush(w.display);
        // Events already read into Xlib's queue no longer make the socket readable; ppoll would
        // sleep past them.
        if (XEventsQueued(w.display, QueuedAlready) > 0) return false;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
        // A wait of 1.25 s becomes 1 s and 250,000,000 ns.
        const timespec timeout = {static_cast<time_t>(seconds.count()),
                                  static_cast<long>(std::chrono::nanoseconds(wait - seconds).count())};
        pollfd connection = {ConnectionNumber(w.display), POLLIN, 0};
        // Readable (an event) or interrupted (a signal): the caller goes first.
        if (ppoll(&connection, 1, &timeout, nullptr) != 0) return false;
        now = PacingClock::now();
        // Still early after the sleep: the deadline stays as it is and the caller asks again.
        if (pacing.pacer.TimeToNextFrame(now, framerate) > PacingClock::duration::zero()) return false;
    }
    pacing.pacer.StartFrame(now, framerate);
    SetSwapInterval(pacing, w, SwapIntervalFor(framerate, pacing.refreshRate));
    return true;
}
