#pragma once
// An Xlib window with a double-buffered RGBA GLX context and a depth buffer.
#include <X11/Xlib.h>
#include <GL/glx.h>

struct GlxWindow {
    Display* display = nullptr;
    Window window = 0;
    GLXContext context = nullptr;
    Atom deleteMessage = 0;
    bool ownsWindow = false;
};

// Opens the X display for the program's whole run. The connection is kept:
// a server left without clients resets, and an open right after a close then
// fails. Returns false (with a message on stderr) on failure. From then on
// an X protocol error ends the program with one line on stderr and status 1.
bool OpenGlxDisplay(GlxWindow& w);
// Samples a pixel asked of a multisample visual.
constexpr int kWantedSamples = 4;

// On the open display: creates a top-level window of the given size and makes
// its context current; with multisample, on a multisample visual where the
// server has one and the GL is not a software renderer. Returns false (with a message on stderr) on failure.
bool OpenGlxWindow(GlxWindow& w, int width, int height, const char* title, bool multisample = false);
// On the open display: draws into a window someone else made (xscreensaver's,
// or the root window), with its own visual and no input selected. An id that
// names no window is told apart from the other failures, which print their
// message on stderr.
enum class AttachResult { Attached, NoSuchWindow, Failed };
AttachResult AttachGlxWindow(GlxWindow& w, Window existing, int& width, int& height);
void SwapGlxWindow(GlxWindow& w);
// Destroys what was made and closes the display.
void CloseGlxWindow(GlxWindow& w);
