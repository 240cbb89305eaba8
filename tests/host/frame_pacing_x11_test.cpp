// The Linux program's sleep before a frame ends when an X event arrives, so
// keys and the close box are served at once even at one frame a second.
// Needs an X display (the test script starts Xvfb).
#include <gtest/gtest.h>

#include "host/frame_pacing_x11.h"

namespace {

TEST(FramePacingX11, AnEventEndsTheSleep) {
    GlxWindow w;
    if (!OpenGlxDisplay(w)) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(OpenGlxWindow(w, 32, 32, "pacing"));
    GlxFramePacing pacing;
    InitFramePacing(pacing, w);
    EXPECT_TRUE(WaitForFrame(pacing, w, 1)) << "the first frame starts at once";

    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = w.window;
    event.xclient.format = 32;
    XSendEvent(w.display, w.window, False, NoEventMask, &event);
    XSync(w.display, False);
    EXPECT_FALSE(WaitForFrame(pacing, w, 1)) << "the event goes before the frame due in a second";
    EXPECT_TRUE(WaitForFrame(pacing, w, 64)) << "no cap: no sleep";
    CloseGlxWindow(w);
}

}  // namespace
