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

// Opens the display, creates a top-level window of the given size and makes
// its context current. Returns false (with a message on stderr) on failure.
bool OpenGlxWindow(GlxWindow& w, int width, int height, const char* title);
// Draws into a window someone else made (xscreensaver's, or the root window):
// its own visual, no input selected. Returns false on failure.
bool AttachGlxWindow(GlxWindow& w, Window existing, int& width, int& height);
void SwapGlxWindow(GlxWindow& w);
void CloseGlxWindow(GlxWindow& w);
