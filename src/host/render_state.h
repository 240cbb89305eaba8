#pragma once
// State of the one render window that other subsystems read, and the flags
// shared with the loader thread.
#include <atomic>

struct RenderWindowState {
    int clientWidth = 0;
    int clientHeight = 0;
    int maxWidth = 0;   // size of the window when maximised
    int maxHeight = 0;
    bool smallWindow = false;  // created under 200 pixels wide (the saver's preview)
    int hwAccelerated = 0;
    bool iconic = false;
    std::atomic<bool> loaderAbort{false};
    std::atomic<bool> loaderDone{false};
};

extern RenderWindowState renderWindow;
