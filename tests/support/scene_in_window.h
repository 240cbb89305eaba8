#pragma once
// The scene started the way a host starts it, in a window of the given size
// that the current off-screen context stands for: the window created (at 96
// DPI, on no monitors of its own), the scene started, the window sized.
#include "host/frame_loop.h"
#include "host/render_state.h"

// A host whose frames are due at once and presented nowhere.
class OffscreenFrameHost : public FrameHost {
public:
    int DisplayDpi() const override { return 0; }
    bool WaitForNextFrame() override { return true; }
    void Present() override {}
};

inline void StartSceneInWindow(RenderWindowState& window, int width, int height) {
    window.maxHeight = height;
    OnWindowCreated(window, OffscreenFrameHost{}, width, height);
    StartScene(window);
    OnWindowResized(window, width, height);
}
