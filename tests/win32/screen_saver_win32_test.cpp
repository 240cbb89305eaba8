// The screen saver program end to end: full-screen, preview and configure
// modes started the way Windows starts them, and the arguments it refuses.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/settings_store.h"
#include "support/built_program_win32.h"
#include "support/isolated_store.h"
#include "support/screen_pixels_win32.h"

namespace {

constexpr const char* kSaverClass = "WindowsScreenSaverClass";
constexpr DWORD kRefused = static_cast<DWORD>(-1);

std::string SaverPath() { return BuiltProgramPath(ORVANE_SAVER_RELATIVE_PATH); }

// Handles messages of this thread while waiting, so a preview child in
// another process can talk to its parent here. True once done() holds.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > milliseconds) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }
    return true;
}

// One run of the saver program; ends it by force if a test leaves it running.
class SaverProcess {
public:
    explicit SaverProcess(const std::string& arguments) {
        std::string command = "\"" + SaverPath() + "\" " + arguments;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        started_ = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                  &process_) != FALSE;
    }
    ~SaverProcess() {
        if (!started_) return;
        if (Running()) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    bool Started() const { return started_; }
    DWORD Id() const { return process_.dwProcessId; }
    bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    // The exit code, or STILL_ACTIVE when it has not ended in time.
    DWORD WaitForExit(DWORD milliseconds) const {
        PumpUntil([this] { return !Running(); }, milliseconds);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }
    // A top-level window of this process with the given class and title.
    HWND FindTopLevel(const char* className, const char* title, DWORD milliseconds) const {
        HWND found = nullptr;
        PumpUntil(
            [&] {
                for (HWND w = FindWindowExA(nullptr, nullptr, className, title); w != nullptr;
                     w = FindWindowExA(nullptr, w, className, title)) {
                    DWORD owner = 0;
                    GetWindowThreadProcessId(w, &owner);
                    if (owner == Id()) found = w;
                }
                return found != nullptr || !Running();
            },
            milliseconds);
        return found;
    }

private:
    PROCESS_INFORMATION process_ = {};
    bool started_ = false;
};

int CountSaverWindows() {
    int count = 0;
    for (HWND w = FindWindowExA(nullptr, nullptr, kSaverClass, "Screen Saver"); w != nullptr;
         w = FindWindowExA(nullptr, w, kSaverClass, "Screen Saver")) {
        ++count;
    }
    return count;
}

TEST(ScreenSaver, FullScreenDrawsAndOnlyAnUnhandledKeyEndsIt) {
    SaverProcess saver("/s");
    ASSERT_TRUE(saver.Started()) << SaverPath();
    HWND window = saver.FindTopLevel(kSaverClass, "Screen Saver", 30000);
    ASSERT_NE(window, nullptr) << "no full-screen window";

    // A topmost popup over the whole virtual screen, kept out of the task bar.
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, GetSystemMetrics(SM_XVIRTUALSCREEN));
    EXPECT_EQ(rect.top, GetSystemMetrics(SM_YVIRTUALSCREEN));
    EXPECT_EQ(rect.right - rect.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_EQ(rect.bottom - rect.top, GetSystemMetrics(SM_CYVIRTUALSCREEN));
    EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & WS_POPUP);
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    const ULONG_PTR classStyle = GetClassLongPtrA(window, GCL_STYLE);
    EXPECT_EQ(classStyle & (CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW),
              static_cast<ULONG_PTR>(CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));

    // The scene shows up on the screen.
    EXPECT_TRUE(PumpUntil([&] { return LitShare(CaptureScreen(rect)) > 0.001; }, 20000)) << "the screen stays black";

    // A key the scene handles is consumed; the saver goes on.
    PostMessageA(window, WM_KEYDOWN, VK_PRIOR, 0);
    PumpUntil([] { return false; }, 1000);
    EXPECT_TRUE(saver.Running()) << "Page Up ended the saver";

    PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(saver.WaitForExit(30000), 0u) << "a space did not end the saver cleanly";
    EXPECT_EQ(CountSaverWindows(), 0);
}

TEST(ScreenSaver, SecondFullScreenStartLeavesTheFirstAloneAndAClickEndsIt) {
    SaverProcess first("/s");
    HWND window = first.FindTopLevel(kSaverClass, "Screen Saver", 30000);
    ASSERT_NE(window, nullptr);

    SaverProcess second("-S");
    EXPECT_EQ(second.WaitForExit(30000), 0u);
    EXPECT_EQ(CountSaverWindows(), 1);
    EXPECT_TRUE(first.Running());

    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(first.WaitForExit(30000), 0u) << "a mouse click did not end the saver";
}

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(ScreenSaver, PreviewLivesInsideTheGivenWindowUntilItGoes) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ParentProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "OrvanePreviewParent";
    RegisterClassA(&windowClass);
    // About the size of the little monitor in the display settings.
    HWND parent = CreateWindowExA(0, windowClass.lpszClassName, "Preview parent", WS_POPUP | WS_VISIBLE, 40, 40,
                                  152, 112, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(parent, nullptr);

    SaverProcess saver("/p " + std::to_string(reinterpret_cast<uintptr_t>(parent)));
    HWND child = nullptr;
    PumpUntil(
        [&] {
            child = FindWindowExA(parent, nullptr, kSaverClass, "Preview");
            return child != nullptr || !saver.Running();
        },
        30000);
    ASSERT_NE(child, nullptr) << "no preview window inside the parent";
    RECT client;
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, 152);
    EXPECT_EQ(client.bottom, 112);
    EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_CHILD);

    // Input in the preview ends nothing.
    PostMessageA(child, WM_KEYDOWN, VK_SPACE, 0);
    PostMessageA(child, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(child, WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
    PumpUntil([] { return false; }, 1500);
    EXPECT_TRUE(saver.Running()) << "input ended the preview";

    DestroyWindow(parent);
    EXPECT_EQ(saver.WaitForExit(30000), 0u) << "the preview outlived its parent";
    UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
}

TEST(ScreenSaver, ConfigureShowsOnlyTheSheet) {
    ClearSettingsStore();
    SaverProcess saver("/c");
    HWND sheet = saver.FindTopLevel(nullptr, "Orvane Settings...", 30000);
    ASSERT_NE(sheet, nullptr) << "no settings sheet";
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(sheet) != FALSE; }, 30000));
    // The saver's sheet has no Apply button.
    HWND apply = GetDlgItem(sheet, 0x3021);
    EXPECT_TRUE(apply == nullptr || !IsWindowVisible(apply));
    // Neither a render window nor the loader thread's update check.
    EXPECT_EQ(CountSaverWindows(), 0);
    HWND dialog = saver.FindTopLevel(nullptr, "The Truth Is Out There", 0);
    EXPECT_TRUE(dialog == nullptr || !IsWindowVisible(dialog));

    PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    EXPECT_EQ(saver.WaitForExit(30000), 0u);
    EXPECT_EQ(ReadSettingDword("lastupdatecheck"), 0u);
}

// The path every user takes from the Screen Saver Settings: configure, then OK.
// OK applies the pages and re-initialises the scene; configure mode has none,
// so nothing may start a loader thread that outlives the sheet.
TEST(ScreenSaver, ConfigureOkStoresTheSettingsAndEndsWithZero) {
    ClearSettingsStore();
    SaverProcess saver("/c");
    HWND sheet = saver.FindTopLevel(nullptr, "Orvane Settings...", 30000);
    ASSERT_NE(sheet, nullptr) << "no settings sheet";
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(sheet) != FALSE; }, 30000));

    PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    EXPECT_EQ(saver.WaitForExit(30000), 0u) << "OK did not end the configuration cleanly";
    EXPECT_EQ(ReadSettingDword("legendsize"), 18u) << "OK stored no settings";
    EXPECT_EQ(ReadSettingDword("lastupdatecheck"), 0u) << "configure mode ran the update check";
    ClearSettingsStore();
}

TEST(ScreenSaver, RefusedArgumentsEndWithMinusOneAndShowNothing) {
    // A handle that was a window once and is none any more.
    HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(gone, nullptr);
    DestroyWindow(gone);
    const std::string arguments[] = {
        "/x", "/a 1234", "/?", "/p", "/p " + std::to_string(reinterpret_cast<uintptr_t>(gone)),
    };
    for (const std::string& argument : arguments) {
        SCOPED_TRACE(argument);
        SaverProcess saver(argument);
        ASSERT_TRUE(saver.Started());
        EXPECT_EQ(saver.WaitForExit(30000), kRefused);
        EXPECT_EQ(CountSaverWindows(), 0);
    }
}

}  // namespace
