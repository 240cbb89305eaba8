// The render window's sleep before a frame: what ends it early and what does
// not. A message must be served at once; the application's always-invalid
// window and the saver's millisecond timer must not end every sleep, or the
// pacing would spin instead of sleeping.
#include <gtest/gtest.h>

#include <windows.h>

#include "host/frame_pacing_win32.h"
#include "support/plain_window_win32.h"

namespace {

// Serves what showing the window brought (under Wine, its X events), as the
// message loop has done before any paint reaches the render window.
void ServePendingMessages() {
    const DWORD end = GetTickCount() + 300;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(10);
    }
}

class FramePacingWin32 : public testing::Test {
protected:
    void TearDown() override { KillTimer(plain_.window(), kTimer); }
    static constexpr UINT_PTR kTimer = 7;
    PlainWindow plain_{32, 32};
};

TEST_F(FramePacingWin32, OnlyMessagesOtherThanPaintAndTimerEndTheSleep) {
    ASSERT_NE(plain_.window(), nullptr);
    ShowWindow(plain_.window(), SW_SHOWNA);  // a hidden window is never painted
    ServePendingMessages();
    WglFramePacing pacing;
    InitFramePacing(pacing, plain_.dc());
    EXPECT_TRUE(WaitForFrame(pacing, 30)) << "the first frame starts at once";

    InvalidateRect(plain_.window(), nullptr, FALSE);
    SetTimer(plain_.window(), kTimer, 1, nullptr);
    EXPECT_TRUE(WaitForFrame(pacing, 30)) << "slept through the pending paint and timer to the deadline";

    PostMessageA(plain_.window(), WM_USER, 0, 0);
    EXPECT_FALSE(WaitForFrame(pacing, 30)) << "a posted message goes before the frame";
    MSG message;
    while (PeekMessageA(&message, plain_.window(), WM_USER, WM_USER, PM_REMOVE)) {
    }

    EXPECT_TRUE(WaitForFrame(pacing, 64)) << "no cap: no sleep";
}

}  // namespace
