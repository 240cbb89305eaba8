#include "host/frame_pacing_win32.h"

#include "debug_log.h"
#include "gl.h"
#include "render/gl_extensions.h"

namespace {

using ExtensionsStringArbProc = const char*(WINAPI*)(HDC dc);
using ExtensionsStringExtProc = const char*(WINAPI*)();

// Paint and timer messages are left out: the application's window is always
// invalid and the saver's timer ticks every millisecond, so either would end
// every sleep at once.
constexpr DWORD kWakingMessages = QS_ALLINPUT & ~(QS_PAINT | QS_TIMER);

template <typename Function>
Function LookUp(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(wglGetProcAddress(name)));
}

const char* WglExtensions(HDC dc) {
    if (auto arb = LookUp<ExtensionsStringArbProc>("wglGetExtensionsStringARB")) return arb(dc);
    if (auto ext = LookUp<ExtensionsStringExtProc>("wglGetExtensionsStringEXT")) return ext();
    return nullptr;
}

}  // namespace

void InitFramePacing(WglFramePacing& pacing, HDC dc) {
    pacing = WglFramePacing{};
    // 0 and 1 stand for the hardware's default rate, which is not told.
    const int refresh = GetDeviceCaps(dc, VREFRESH);
    pacing.refreshRate = refresh > 1 ? refresh : 0;
    const char* glExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (ExtensionListHas(WglExtensions(dc), "WGL_EXT_swap_control") ||
        ExtensionListHas(glExtensions, "WGL_EXT_swap_control")) {
        pacing.swapInterval = LookUp<SwapIntervalProc>("wglSwapIntervalEXT");
    }
    DebugLog("Frame pacing: refresh rate %d Hz, swap control %s.\n", pacing.refreshRate,
             pacing.swapInterval != nullptr ? "WGL_EXT_swap_control" : "none");
}

bool WaitForFrame(WglFramePacing& pacing, int framerate) {
    for (;;) {
        const PacingClock::time_point now = PacingClock::now();
        const PacingClock::duration wait = pacing.pacer.TimeToNextFrame(now, framerate);
        if (wait <= PacingClock::duration::zero()) {
            pacing.pacer.StartFrame(now, framerate);
            break;
        }
        // Rounded up: waking before the deadline would only sleep again.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(wait);
        const DWORD woke = MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds.count()),
                                                       kWakingMessages, MWMO_INPUTAVAILABLE);
        if (woke != WAIT_TIMEOUT) return false;
    }
    const int interval = SwapIntervalFor(framerate, pacing.refreshRate);
    if (interval != pacing.swapIntervalSet && pacing.swapInterval != nullptr) pacing.swapInterval(interval);
    pacing.swapIntervalSet = interval;
    return true;
}
