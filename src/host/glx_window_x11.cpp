#include "host/glx_window_x11.h"

#include <X11/Xutil.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "debug_log.h"
#include "host/display_loss_x11.h"
#include "host/handler_state_x11.h"
#include "render/map_filters.h"

namespace {

// Xlib's own handler prints a block of protocol detail and exits. The program
// says in one line that the server refused it and ends as Xlib's would.
int OnXError(Display* display, XErrorEvent* error) {
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fflush(stdout);
    std::fprintf(stderr, "orvane: the X server refused a request (%s); exiting\n", text);
    // As at the loss of the server: the loader thread may be running.
    _exit(1);
}

int TrapXError(Display*, XErrorEvent*) {
    ++handlerState.errorsTrapped;
    return 0;
}

// The window's attributes; false when no window has that id. Its errors are
// trapped, not fatal, while it asks.
bool QueryWindow(Display* display, Window window, XWindowAttributes& attributes) {
    XSync(display, False);
    handlerState.errorsTrapped = 0;
    XErrorHandler previous = XSetErrorHandler(TrapXError);
    const Status ok = XGetWindowAttributes(display, window, &attributes);
    XSync(display, False);
    XSetErrorHandler(previous);
    return ok != 0 && handlerState.errorsTrapped == 0;
}

XVisualInfo* ChooseVisual(Display* display, int screen, bool multisample) {
    if (multisample) {
        int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 1, GLX_GREEN_SIZE, 1, GLX_BLUE_SIZE, 1,
                            GLX_DEPTH_SIZE, 16, GLX_SAMPLE_BUFFERS, 1, GLX_SAMPLES, kWantedSamples, None};
        return glXChooseVisual(display, screen, attributes);
    }
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 1, GLX_GREEN_SIZE, 1,
                        GLX_BLUE_SIZE, 1, GLX_DEPTH_SIZE, 16, None};
    return glXChooseVisual(display, screen, attributes);
}

// The unmapped window and its current context on the visual; false, with
// nothing left made, when either cannot be made.
bool CreateWindowOnVisual(GlxWindow& w, XVisualInfo* visual, int width, int height, const char* title) {
    const int screen = DefaultScreen(w.display);
    const Window root = RootWindow(w.display, screen);
    XSetWindowAttributes set = {};
    set.colormap = XCreateColormap(w.display, root, visual->visual, AllocNone);
    set.background_pixel = BlackPixel(w.display, screen);
    set.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask;
    w.window = XCreateWindow(w.display, root, 0, 0, width, height, 0, visual->depth, InputOutput,
                             visual->visual, CWColormap | CWBackPixel | CWEventMask, &set);
    w.context = glXCreateContext(w.display, visual, nullptr, True);
    if (w.context == nullptr) {
        XDestroyWindow(w.display, w.window);
        w.window = 0;
        return false;
    }
    XStoreName(w.display, w.window, title);
    XClassHint hint = {const_cast<char*>("orvane"), const_cast<char*>("Orvane")};
    XSetClassHint(w.display, w.window, &hint);
    w.deleteMessage = XInternAtom(w.display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(w.display, w.window, &w.deleteMessage, 1);
    glXMakeCurrent(w.display, w.window, w.context);
    return true;
}

void DestroyWindowAndContext(GlxWindow& w) {
    glXMakeCurrent(w.display, None, nullptr);
    glXDestroyContext(w.display, w.context);
    XDestroyWindow(w.display, w.window);
    w.context = nullptr;
    w.window = 0;
}

// A window on a multisample visual, where the server offers one and the GL
// behind it is not a software renderer: measured on llvmpipe, four samples a
// pixel halved the frame rate at full scale, where smoothed lines cost little.
bool CreateMultisampleWindow(GlxWindow& w, int width, int height, const char* title) {
    XVisualInfo* visual = ChooseVisual(w.display, DefaultScreen(w.display), true);
    if (visual == nullptr) {
        DebugLog("no multisample GLX visual; drawing without\n");
        return false;
    }
    int samples = 0;
    glXGetConfig(w.display, visual, GLX_SAMPLES, &samples);
    const bool made = CreateWindowOnVisual(w, visual, width, height, title);
    XFree(visual);
    if (!made) return false;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (IsSoftwareRenderer(renderer)) {
        DebugLog("%s draws on the processor: no multisampling\n", renderer ? renderer : "the renderer");
        DestroyWindowAndContext(w);
        return false;
    }
    DebugLog("multisampling, %d samples a pixel\n", samples);
    return true;
}

}  // namespace

bool OpenGlxDisplay(GlxWindow& w) {
    // A server whose last client has just left resets itself (Xvfb does, with
    // no desktop session around it) and refuses connections for a moment:
    // try again for half a second before giving up.
    ExitOnXServerLoss();
    for (int attempt = 0; attempt < 25 && w.display == nullptr; ++attempt) {
        if (attempt > 0) {
            DebugLog("XOpenDisplay failed; trying again\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        w.display = XOpenDisplay(nullptr);
    }
    if (w.display == nullptr) {
        std::fprintf(stderr, "orvane: cannot open the X display (is DISPLAY set?)\n");
        return false;
    }
    ExitOnCrashAfterXServerLoss(w.display);
    XSetErrorHandler(OnXError);
    return true;
}

bool OpenGlxWindow(GlxWindow& w, int width, int height, const char* title, bool multisample) {
    if (!multisample || !CreateMultisampleWindow(w, width, height, title)) {
        XVisualInfo* visual = ChooseVisual(w.display, DefaultScreen(w.display), false);
        if (visual == nullptr) {
            std::fprintf(stderr, "orvane: no double-buffered RGBA visual with a depth buffer\n");
            return false;
        }
        const bool made = CreateWindowOnVisual(w, visual, width, height, title);
        XFree(visual);
        if (!made) {
            std::fprintf(stderr, "orvane: cannot create an OpenGL context\n");
            CloseGlxWindow(w);
            return false;
        }
    }
    w.ownsWindow = true;
    XMapWindow(w.display, w.window);
    return true;
}

AttachResult AttachGlxWindow(GlxWindow& w, Window existing, int& width, int& height) {
    XWindowAttributes attributes;
    if (!QueryWindow(w.display, existing, attributes)) return AttachResult::NoSuchWindow;
    XVisualInfo wanted = {};
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int count = 0;
    XVisualInfo* visual = XGetVisualInfo(w.display, VisualIDMask, &wanted, &count);
    if (visual != nullptr) {
        w.context = glXCreateContext(w.display, visual, nullptr, True);
        XFree(visual);
    }
    if (w.context == nullptr) {
        std::fprintf(stderr, "orvane: cannot draw with OpenGL into window 0x%lx\n", existing);
        return AttachResult::Failed;
    }
    w.window = existing;
    // Size changes only; the owner of the window handles input.
    XSelectInput(w.display, existing, StructureNotifyMask | ExposureMask);
    width = attributes.width;
    height = attributes.height;
    glXMakeCurrent(w.display, w.window, w.context);
    return AttachResult::Attached;
}

void SwapGlxWindow(GlxWindow& w) { glXSwapBuffers(w.display, w.window); }

// The context is released before it is destroyed, and the display goes last because the other
// calls need it. Resetting w makes a second call return at once.
void CloseGlxWindow(GlxWindow& w) {
    if (w.display == nullptr) return;
    if (w.context != nullptr) {
        glXMakeCurrent(w.display, None, nullptr);
        glXDestroyContext(w.display, w.context);
    }
    if (w.window != 0 && w.ownsWindow) XDestroyWindow(w.display, w.window);
    XCloseDisplay(w.display);
    w = GlxWindow{};
}
