// The Linux program: the same scene, frame loop and keys as the Windows
// application, in a window of its own or, as an xscreensaver hack, in the root
// window or a window it is given.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "debug_log.h"
#include "host/app_options.h"
#include "host/display_dpi_x11.h"
#include "host/frame_benchmark.h"
#include "host/frame_loop.h"
#include "host/frame_pacing_x11.h"
#include "host/glx_window_x11.h"
#include "host/handler_state_x11.h"
#include "host/heap_policy_posix.h"
#include "host/key_map_x11.h"
#include "host/manual_page.h"
#include "host/monitors_x11.h"
#include "host/png_writer_posix.h"
#include "host/positions_command.h"
#include "host/render_state.h"
#include "host/xscreensaver_programs_posix.h"
#include "render/overlay.h"
#include "render/scene.h"
#include "settings/help_launcher.h"
#include "settings/quoted_argument.h"
#include "settings/settings.h"

namespace {

enum class Exit { Running, CloseBox, Quit };

void RequestTermination(int) { handlerState.terminateRequested = 1; }

void CatchTermination() {
    struct sigaction action = {};
    action.sa_handler = RequestTermination;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Reads the store into the program's settings and returns the record as
// stored, before the command line's overrides, so that saving keeps the
// overrides to this run.
Settings ReadSettingsWithOverrides(const AppOptions& options, Settings& settings) {
    ReadSettings(settings);
    const Settings stored = settings;
    for (const SettingOverride& change : options.overrides) ApplyOverride(settings, change);
    return stored;
}

// False, with the reason told, when the settings file could not be written.
// storedSettings is a copy: the option accessors take a mutable record.
bool SaveSettings(const AppOptions& options, const Settings& settings, Settings storedSettings) {
    Settings toStore = settings;
    for (const SettingOverride& change : options.overrides) {
        ApplyOverride(toStore, {change.option, OptionValue(storedSettings, *change.option)});
    }
    std::string failure;
    const char noCdDrive = 0;  // the Linux program never runs from a CD
    if (WriteSettings(toStore, noCdDrive, &failure)) return true;
    std::fprintf(stderr, "orvane: the settings were not saved (the old file is kept): %s\n", failure.c_str());
    return false;
}

Exit HandleKey(RenderWindowState& window, XKeyEvent& key) {
    const KeySym keysym = XLookupKeysym(&key, 0);
    if ((key.state & ControlMask) && (keysym == XK_q || keysym == XK_Q)) return Exit::Quit;
    if (keysym == XK_F1) {
        LaunchHelp(window.settings);
        return Exit::Running;
    }
    // With NumLock the keypad's digits translate to their own keysyms; the
    // unshifted keysym covers the rest.
    KeySym translated = keysym;
    char text[8];
    XLookupString(&key, text, sizeof text, &translated, nullptr);
    int virtualKey = VirtualKeyFromKeysym(translated);
    if (virtualKey == 0) virtualKey = VirtualKeyFromKeysym(keysym);
    if (virtualKey != 0) OnKey(window, virtualKey);
    return Exit::Running;
}

Exit HandleEvent(RenderWindowState& window, GlxWindow& w, XEvent& event) {
    switch (event.type) {
        case ConfigureNotify:
            if (event.xconfigure.width != window.clientWidth || event.xconfigure.height != window.clientHeight) {
                OnWindowResized(window, event.xconfigure.width, event.xconfigure.height);
            }
            break;
        case MapNotify:
            OnWindowIconified(window, false);
            break;
        case UnmapNotify:
            OnWindowIconified(window, true);
            break;
        case KeyPress:
            return HandleKey(window, event.xkey);
        case ClientMessage:
            if (static_cast<Atom>(event.xclient.data.l[0]) == w.deleteMessage) return Exit::CloseBox;
            break;
        default:
            break;
    }
    return Exit::Running;
}

// The read buffer as a PNG; a failure is told in one line.
bool WriteScreenshot(const RenderWindowState& window, const char* option, const std::string& path) {
    std::string failure;
    if (WriteFramebufferPng(path, window.clientWidth, window.clientHeight, failure)) return true;
    std::fprintf(stderr, "orvane: %s %s: not written: %s\n", option, QuotedArgument(path).c_str(),
                 failure.c_str());
    return false;
}

// Draws the stepped frame's instant with every body as geometry and saves it.
// The frame drawn next shows the same instant, comet tails flickering alike,
// with its points.
bool WriteGeometryScreenshot(RenderWindowState& window, const std::string& path) {
    DrawViews(window.world, window.scene, window.views, window.settings, 0);
    DrawOverlay(window.overlay, window.world.solarSystem, window.settings, PrimaryView(window.views));
    glFinish();
    glReadBuffer(GL_BACK);
    const bool written = WriteScreenshot(window, "-geometry-screenshot", path);
    if (written) std::printf("orvane: screenshot with every body as geometry written to %s\n", path.c_str());
    return written;
}

// The window's frames as the options ask for them: numbered from 1, the last
// one (-frames) written out as a screenshot before it is shown. The root
// window spans every monitor: each gets a view of its own.
class GlxFrameHost : public FrameHost {
public:
    GlxFrameHost(RenderWindowState& window, GlxWindow& w, const AppOptions& options)
        : window_(window), w_(w), options_(options) {}

    WindowMonitors Monitors() const override {
        if (!options_.root) return {};
        return {XineramaMonitors(w_.display), 0, 0};
    }

    int DisplayDpi() const override { return XftDpi(w_.display); }

    // Once the window's context is current.
    void StartPacing() { InitFramePacing(pacing_, w_); }

    bool WaitForNextFrame() override {
        if (!WaitForFrame(pacing_, w_, static_cast<int>(window_.settings.framerate))) return false;
        ++frame_;
        return true;
    }

    void FrameStepped() override {
        if (IsLastFrame() && !options_.geometryScreenshot.empty() &&
            !WriteGeometryScreenshot(window_, options_.geometryScreenshot)) {
            screenshotsWritten_ = false;
        }
    }

    void Present() override {
        if (IsLastFrame() && !options_.screenshot.empty()) {
            glReadBuffer(GL_BACK);
            if (WriteScreenshot(window_, "-screenshot", options_.screenshot)) {
                std::printf("orvane: screenshot written to %s\n", options_.screenshot.c_str());
            } else {
                screenshotsWritten_ = false;
            }
        }
        SwapGlxWindow(w_);
    }

    bool IsLastFrame() const { return options_.frames > 0 && frame_ >= options_.frames; }
    // False when a screenshot asked for was not written: that fails the run.
    bool ScreenshotsWritten() const { return screenshotsWritten_; }

private:
    RenderWindowState& window_;
    GlxWindow& w_;
    const AppOptions& options_;
    GlxFramePacing pacing_;
    long frame_ = 0;
    bool screenshotsWritten_ = true;
};

// The exit status of a failure to open: 2 for a window id that names no
// window (a bad option, as every other), 1 for the rest; 0 when open.
// windowIdSource names where the window id came from.
int OpenWindow(RenderWindowState& window, GlxWindow& w, const AppOptions& options, const char* windowIdSource,
               int& width, int& height) {
    if (!OpenGlxDisplay(w)) return 1;
    if (options.root || options.windowId != 0) {
        const Window target = options.windowId != 0 ? options.windowId : DefaultRootWindow(w.display);
        switch (AttachGlxWindow(w, target, width, height)) {
            case AttachResult::Attached: break;
            case AttachResult::NoSuchWindow:
                std::fprintf(stderr, "orvane: %s 0x%lx: no such window on this display\n", windowIdSource,
                             static_cast<unsigned long>(target));
                return 2;
            case AttachResult::Failed: return 1;
        }
        window.maxWidth = width;
        window.maxHeight = height;
        return 0;
    }
    window.maxWidth = DisplayWidth(w.display, DefaultScreen(w.display));
    window.maxHeight = DisplayHeight(w.display, DefaultScreen(w.display));
    // Desktop settings open a small window; otherwise it fills the screen, as
    // the maximised Windows application does.
    width = window.maxWidth;
    height = window.maxHeight;
    if (window.settings.usedesktopsettings != 0) {
        width = 500;
        height = 340;
    }
    // The Enhanced look smooths every edge by multisampling where that is
    // affordable; the Classic look keeps the plain visual it has always drawn on.
    return OpenGlxWindow(w, width, height, "Orvane", window.settings.enhancedlook != 0) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    ReturnLargeBlocksToSystem();
    AppOptions options;
    std::string error;
    if (!ParseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "orvane: %s\n%s", error.c_str(), AppUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(AppUsage().c_str(), stdout);
        return 0;
    }
    if (options.printConfig) {
        std::fputs(XscreensaverConfig().c_str(), stdout);
        return 0;
    }
    if (options.printManualPage) {
        std::fputs(ManualPage().c_str(), stdout);
        return 0;
    }
    if (options.addToXscreensaver) return AddToXscreensaver() ? 0 : 1;
    // xscreensaver runs a hack with -root and names the window that covers the
    // screen (its virtual root) in XSCREENSAVER_WINDOW: drawing on the real
    // root would stay hidden under it.
    const char* saverWindow = std::getenv("XSCREENSAVER_WINDOW");
    const char* windowIdSource = "-window-id";
    if (options.windowId == 0 && saverWindow != nullptr) {
        windowIdSource = "XSCREENSAVER_WINDOW";
        if (!ParseWindowId(saverWindow, options.windowId)) {
            std::fprintf(stderr, "orvane: XSCREENSAVER_WINDOW is not a window id: %s\n",
                         QuotedArgument(saverWindow).c_str());
            return 2;
        }
    }
    CatchTermination();
    // The program's root record: its live settings, the window's views,
    // overlay, key rates and catalogue loader, handed to every call of the
    // frame loop.
    RenderWindowState window;
    window.overlay.showStatus = options.fps || (!options.root && options.windowId == 0);
    window.overlay.drifts = options.root || options.windowId != 0;

    // No CD-ROM start on Linux (the data folder is found beside the program),
    // so the loader always checks for updates.
    window.loader.checksForUpdate = true;
    Settings storedSettings = ReadSettingsWithOverrides(options, window.settings);
    if (options.positions) return WritePositions(window.settings, options.positionsAt, stdout, stderr);
    GlxWindow w;
    int width = 0;
    int height = 0;
    if (const int status = OpenWindow(window, w, options, windowIdSource, width, height)) {
        CloseGlxWindow(w);
        return status;
    }
    storedSettings = ReadSettingsWithOverrides(options, window.settings);
    // A window xscreensaver gives under 200 pixels high is its settings
    // dialog's preview.
    window.overlay.preview = options.windowId != 0 && height < 200;

    GlxFrameHost host(window, w, options);
    OnWindowCreated(window, host, width, height);
    StartScene(window);
    ResizeScene(window, width, height);
    host.StartPacing();

    Exit exit = Exit::Running;
    FrameBenchmark benchmark;
    benchmark.frames = options.benchmark;
    while (exit == Exit::Running && !handlerState.terminateRequested) {
        while (exit == Exit::Running && XPending(w.display) > 0) {
            XEvent event;
            XNextEvent(w.display, &event);
            exit = HandleEvent(window, w, event);
        }
        if (exit != Exit::Running) break;
        if (!PresentNextFrame(window, host)) continue;
        if (host.IsLastFrame() || BenchmarkFramePresented(benchmark, window.world, window.scene.frameCounts)) {
            exit = Exit::CloseBox;
        }
    }

    const bool saved = exit != Exit::Quit || SaveSettings(options, window.settings, storedSettings);
    DebugLog("WMDestroy()ing...\n");
    StopScene(window);
    CloseGlxWindow(w);
    return host.ScreenshotsWritten() && saved ? 0 : 1;
}
