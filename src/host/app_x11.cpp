// The Linux program: one X window running the same scene, frame loop and keys
// as the Windows application.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>
#include <string>

#include "debug_log.h"
#include "host/app_options.h"
#include "host/frame_loop.h"
#include "host/glx_window_x11.h"
#include "host/key_map_x11.h"
#include "host/keyboard.h"
#include "host/png_writer_posix.h"
#include "host/render_state.h"
#include "host/video_modes.h"
#include "settings/settings.h"

namespace {

enum class Exit { Running, CloseBox, Quit };

Exit HandleEvent(GlxWindow& w, XEvent& event) {
    switch (event.type) {
        case ConfigureNotify:
            if (event.xconfigure.width != renderWindow.clientWidth ||
                event.xconfigure.height != renderWindow.clientHeight) {
                renderWindow.clientWidth = event.xconfigure.width;
                renderWindow.clientHeight = event.xconfigure.height;
                ResizeScene(renderWindow.clientWidth, renderWindow.clientHeight);
            }
            break;
        case MapNotify:
            renderWindow.iconic = false;
            break;
        case UnmapNotify:
            renderWindow.iconic = true;
            break;
        case KeyPress: {
            const KeySym keysym = XLookupKeysym(&event.xkey, 0);
            if ((event.xkey.state & ControlMask) && (keysym == XK_q || keysym == XK_Q)) return Exit::Quit;
            // The keypad operators only arrive with their own keysyms.
            KeySym translated = keysym;
            char text[8];
            XLookupString(&event.xkey, text, sizeof text, &translated, nullptr);
            int key = VirtualKeyFromKeysym(translated);
            if (key == 0) key = VirtualKeyFromKeysym(keysym);
            if (key != 0) HandleKeyDown(key);
            break;
        }
        case ClientMessage:
            if (static_cast<Atom>(event.xclient.data.l[0]) == w.deleteMessage) return Exit::CloseBox;
            break;
        default:
            break;
    }
    return Exit::Running;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "orvane: %s\n%s", error.c_str(), kAppUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kAppUsage, stdout);
        return 0;
    }

    // No CD-ROM start on Linux: the data folder is found beside the program.
    renderWindow.cdDrive = 0;
    ReadSettings(settings);

    GlxWindow w;
    Display* probe = XOpenDisplay(nullptr);
    if (probe == nullptr) {
        std::fprintf(stderr, "orvane: cannot open the X display (is DISPLAY set?)\n");
        return 1;
    }
    renderWindow.maxWidth = DisplayWidth(probe, DefaultScreen(probe));
    renderWindow.maxHeight = DisplayHeight(probe, DefaultScreen(probe));
    XCloseDisplay(probe);
    // A desktop-settings window opens small; otherwise the window fills the
    // screen, as the maximised Windows application does.
    int width = renderWindow.maxWidth;
    int height = renderWindow.maxHeight;
    if (settings.usedesktopsettings != 0) {
        width = 500;
        height = 340;
    }
    if (!OpenGlxWindow(w, width, height, "Orvane")) return 1;

    ReadSettings(settings);
    renderWindow.clientWidth = width;
    renderWindow.clientHeight = height;
    renderWindow.smallWindow = width < 200;
    StartScene();
    ResizeScene(width, height);

    Exit exit = Exit::Running;
    long frame = 0;
    while (exit == Exit::Running) {
        while (exit == Exit::Running && XPending(w.display) > 0) {
            XEvent event;
            XNextEvent(w.display, &event);
            exit = HandleEvent(w, event);
        }
        if (exit != Exit::Running) break;
        ++frame;
        const bool last = options.frames > 0 && frame >= options.frames;
        DrawFrame([&] {
            if (last && !options.screenshot.empty()) {
                glReadBuffer(GL_BACK);
                if (WriteFramebufferPng(options.screenshot, renderWindow.clientWidth,
                                        renderWindow.clientHeight)) {
                    std::printf("orvane: screenshot written to %s\n", options.screenshot.c_str());
                }
            }
            SwapGlxWindow(w);
        });
        ThrottleFrame();
        if (last) exit = Exit::CloseBox;
    }

    if (exit == Exit::Quit) WriteSettings(settings);
    DebugLog("WMDestroy()ing...\n");
    StopScene();
    CloseGlxWindow(w);
    return 0;
}
