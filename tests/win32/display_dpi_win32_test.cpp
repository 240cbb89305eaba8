// The programs at Windows' 150% and 200% scaling. Windows (and Wine) read the
// system DPI, LogPixels under HKCU\Control Panel\Desktop, when a process
// starts, so the parent test sets it and runs this test program again; the
// child's tests (ScaledChild) check what the DPI gives there, and the sheet's
// page tests run in it too.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gl.h"
#include "host/about_picture_win32.h"
#include "host/display_dpi_win32.h"
#include "host/render_window_win32.h"
#include "render/display_scale.h"
#include "render/overlay.h"
#include "render/scene_views.h"
#include "render/world.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "settings/sheet_controls.h"
#include "support/overlay_view.h"
#include "support/plain_window_win32.h"

namespace {

constexpr const char* kExpectedDpiVariable = "ORVANE_EXPECTED_DPI";
constexpr const char* kDesktopKey = "Control Panel\\Desktop";

// The DPI the parent started this process at; 0 in an ordinary run.
int ExpectedDpi() {
    const char* value = std::getenv(kExpectedDpiVariable);
    return value != nullptr ? std::atoi(value) : 0;
}

// Sets LogPixels for the processes started from now on and puts back what was
// there before when it ends.
class LogPixels {
public:
    explicit LogPixels(DWORD dpi) {
        RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
        DWORD size = sizeof old_;
        hadOld_ = RegQueryValueExA(key_, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&old_), &size) ==
                  ERROR_SUCCESS;
        RegSetValueExA(key_, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }
    ~LogPixels() {
        if (hadOld_) {
            RegSetValueExA(key_, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old_), sizeof old_);
        } else {
            RegDeleteValueA(key_, "LogPixels");
        }
        RegCloseKey(key_);
    }
    LogPixels(const LogPixels&) = delete;
    LogPixels& operator=(const LogPixels&) = delete;

private:
    HKEY key_ = nullptr;
    DWORD old_ = 0;
    bool hadOld_ = false;
};

// This test program with `filter`, LogPixels at dpi; its exit code.
DWORD RunSelfAt(int dpi, const char* filter) {
    LogPixels logPixels(static_cast<DWORD>(dpi));
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string command = std::string("\"") + self + "\" --gtest_filter=" + filter;
    SetEnvironmentVariableA(kExpectedDpiVariable, std::to_string(dpi).c_str());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    const BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                        &process);
    SetEnvironmentVariableA(kExpectedDpiVariable, nullptr);
    if (!started) return static_cast<DWORD>(-1);
    WaitForSingleObject(process.hProcess, 120000);
    DWORD code = static_cast<DWORD>(-1);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

TEST(DisplayDpi, LegendAndSheetAt150And200Percent) {
    ASSERT_EQ(ExpectedDpi(), 0) << "a child must not start children";
    for (int dpi : {144, 192}) {
        SCOPED_TRACE(dpi);
        EXPECT_EQ(RunSelfAt(dpi, "ScaledChild.*:SettingsPages.*"), 0u);
    }
}

// A window with OpenGL, shown (Xvfb has no window manager to cover it), whose
// back buffer is read before any swap.
class ScaledChild : public testing::Test {
protected:
    Settings settings = DefaultSettings();  // the test's own record
    static constexpr int kWidth = 640, kHeight = 880;  // 24 lines of 36 pixels fit
    PlainWindow plain{kWidth, kHeight};
    HGLRC context = nullptr;
    OverlayState overlay;
    World world_;  // the bodies the legend names

    void SetUp() override {
        if (ExpectedDpi() == 0) GTEST_SKIP() << "runs in the child of DisplayDpi only";
        ASSERT_NE(plain.window(), nullptr);
        ShowWindow(plain.window(), SW_SHOWNOACTIVATE);
        SetupPixelFormat(plain.dc());
        context = wglCreateContext(plain.dc());
        ASSERT_NE(context, nullptr);
        ASSERT_TRUE(wglMakeCurrent(plain.dc(), context));
        settings = DefaultSettings();
        settings.showlegend = 0;
        settings.paused = 1;
        InitOverlay(overlay, settings);
        ResizeOverlay(overlay, settings, kWidth, kHeight, kHeight);
    }
    void TearDown() override {
        if (context == nullptr) return;
        ShutdownOverlay(overlay);
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
    }

    // The height of the lit rows of "EH" (capitals: no ascender or descender)
    // drawn as the status line, in the legend's font, at `scale`.
    int LegendLetterHeight(float scale) {
        CameraState camera{};
        const SceneView view = WholeWindowView(kWidth, kHeight, camera, scale);
        glDrawBuffer(GL_BACK);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        std::strcpy(overlay.statusText, "EH");
        DrawOverlay(overlay, world_.solarSystem, settings, view);
        glFinish();
        std::vector<unsigned char> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        int top = -1, bottom = -1;  // rows counted from the bottom
        for (int y = 0; y < kHeight / 2; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (rgb[3 * (static_cast<size_t>(y) * kWidth + x)] < 128) continue;
                if (bottom < 0) bottom = y;
                top = y;
                break;
            }
        }
        return bottom < 0 ? 0 : top - bottom + 1;
    }
};

TEST_F(ScaledChild, WindowsReportTheDpiTheProcessStartedAt) {
    EXPECT_EQ(WindowDpi(plain.window()), ExpectedDpi());
    EXPECT_EQ(WindowDpi(nullptr), ExpectedDpi()) << "the screen's, without a window";
}

TEST_F(ScaledChild, LegendLettersGrowByTheDpiOver96) {
    const float scale = DisplayScaleForDpi(WindowDpi(plain.window()));
    const int at96 = LegendLetterHeight(1);
    const int scaled = LegendLetterHeight(scale);
    std::printf("LogPixels %d: legend letters %d px, %d px at 96 DPI\n", ExpectedDpi(), scaled, at96);
    ASSERT_GT(at96, 5);
    EXPECT_NEAR(scaled, at96 * ExpectedDpi() / 96.0, 1.0);
    EXPECT_EQ(overlay.legendHeight, ScaledPixels(18, scale));
    EXPECT_EQ(settings.legendsize, 18u) << "the stored size stays the size at 96 DPI";
}

INT_PTR CALLBACK QuietPageProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

// The About page's picture grows with the page, as its texts do.
TEST_F(ScaledChild, AboutPictureGrowsByTheDpiOver96) {
    HWND page = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(108), plain.window(), QuietPageProc, 0);
    ASSERT_NE(page, nullptr);
    HBITMAP shipped = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(control::kAboutPicture));
    const SIZE native = BitmapSize(shipped);
    DeleteObject(shipped);
    ScaleAboutPicture(page, control::kAboutPicture);
    ScaleAboutPicture(page, control::kAboutPicture);  // a second page opened at the same DPI
    HWND picture = GetDlgItem(page, control::kAboutPicture);
    const SIZE shown =
        BitmapSize(reinterpret_cast<HBITMAP>(SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0)));
    EXPECT_EQ(shown.cx, MulDiv(native.cx, ExpectedDpi(), 96));
    EXPECT_EQ(shown.cy, MulDiv(native.cy, ExpectedDpi(), 96));
    RECT control;
    GetClientRect(picture, &control);
    EXPECT_EQ(control.right, shown.cx) << "the control takes the picture's size";
    DestroyWindow(page);
}

}  // namespace
