#pragma once
// The two flags the catalogue loader thread shares with the render thread.
#include <atomic>

struct LoaderFlags {
    std::atomic<bool> loaderAbort{false};  // raised to stop the loader early
    std::atomic<bool> loaderDone{false};   // set by the loader as its last step
};
