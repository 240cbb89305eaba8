// Start-up helpers of the render window: the CD-ROM drive test and the pixel format.
#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <string>

#include "host/multisample_format_win32.h"
#include "host/render_window_win32.h"
#include "render/map_filters.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "support/isolated_store.h"
#include "support/plain_window_win32.h"

namespace {

// Tests how GetCDDrive judges the current drive and how SetupPixelFormat equips a window for
// OpenGL. The drive tests replace the system's drive query with FakeDriveType: answeredType
// carries the pretended type in and askedRoot brings the queried root out, so a test sets the
// first before the call and can read the second after it. The letter returned then goes to
// ReadSettings and WriteSettings. The window tests for the pixel format use real windows and
// contexts and compare the result with what Windows and the driver report.
std::string askedRoot;
UINT answeredType = DRIVE_FIXED;

UINT WINAPI FakeDriveType(LPCSTR root) {
    askedRoot = root;
    return answeredType;
}

TEST(GetCDDrive, OnlyACdRomDriveCounts) {
    char current[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryA(sizeof current, current), 2u);
    ASSERT_EQ(current[1], ':') << "the tests run from a drive letter";
    // Upper case whatever the directory's spelling: from d:\work the expected letter is D and the
    // expected root D:\.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(current[0])));
    const struct {
        UINT type;
        char expected;
    } cases[] = {
        {DRIVE_CDROM, letter}, {DRIVE_FIXED, 0}, {DRIVE_REMOVABLE, 0}, {DRIVE_REMOTE, 0}, {DRIVE_NO_ROOT_DIR, 0},
    };
    for (const auto& c : cases) {
        answeredType = c.type;
        // Emptied so that a root left by the previous case cannot pass the check below when the
        // callback is not called.
        askedRoot.clear();
        EXPECT_EQ(GetCDDrive(FakeDriveType), c.expected) << c.type;
        EXPECT_EQ(askedRoot, std::string(1, letter) + ":\\");
    }
}

TEST(GetCDDrive, CdDriveGivesPathsOnItAndStoresNothing) {
    // Values left by an earlier test would make the checks for an unwritten store fail.
    ClearSettingsStore();
    answeredType = DRIVE_CDROM;
    const char cdDrive = GetCDDrive(FakeDriveType);
    ASSERT_NE(cdDrive, 0);
    const std::string drive(1, cdDrive);

    Settings s{};
    ReadSettings(s, cdDrive);
    EXPECT_EQ(std::string(s.texturedir), drive + ":\\data\\bmp");
    EXPECT_EQ(std::string(s.helpfile), drive + ":\\help\\index.html");
    WriteSettings(s, cdDrive);
    char buffer[256] = "";
    EXPECT_FALSE(ReadSettingString("texturedir", buffer, sizeof buffer)) << "nothing is written from a CD";
    EXPECT_EQ(ReadSettingDword("legendsize"), 0u);
}

TEST(PixelFormat, GenericFormatIsAcceleratedOnlyWithTheAcceleratedFlag) {
    const DWORD base = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    const struct {
        DWORD flags;
        int accelerated;
    } cases[] = {
        {base, 1},                                                  // installable client driver
        {base | PFD_GENERIC_FORMAT, 0},                             // Windows' software renderer
        {base | PFD_GENERIC_FORMAT | PFD_GENERIC_ACCELERATED, 1},   // mini-client driver
        {base | PFD_GENERIC_ACCELERATED, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(IsHardwareAccelerated(c.flags), c.accelerated) << c.flags;
}

TEST(PixelFormat, WindowGetsDoubleBufferedOpenGlWithDepth) {
    PlainWindow plain(64, 64);
    ASSERT_NE(plain.window(), nullptr);
    HDC dc = plain.dc();

    // Windows lets a window's pixel format be set only once, so the tests here take a new window
    // for each format.
    const int accelerated = SetupPixelFormat(dc);
    const int index = GetPixelFormat(dc);
    ASSERT_NE(index, 0);
    PIXELFORMATDESCRIPTOR chosen = {};
    ASSERT_NE(DescribePixelFormat(dc, index, sizeof chosen, &chosen), 0);
    const DWORD needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    // Other flags may be set too, so only the needed bits are compared.
    EXPECT_EQ(chosen.dwFlags & needed, needed);
    EXPECT_EQ(chosen.iPixelType, PFD_TYPE_RGBA);
    EXPECT_GE(chosen.cDepthBits, 16);
    EXPECT_EQ(accelerated, IsHardwareAccelerated(chosen.dwFlags));

    HGLRC context = wglCreateContext(dc);
    EXPECT_NE(context, nullptr);
    if (context != nullptr) wglDeleteContext(context);
}

// Asked for multisampling, the window gets samples only where the driver
// offers them and does not draw on the processor, and a usable format either
// way; the search's throwaway context leaves the current one current.
TEST(PixelFormat, MultisampledOnlyWhenAskedAndAffordable) {
    PlainWindow outer(16, 16);
    SetupPixelFormat(outer.dc());
    HGLRC outerContext = wglCreateContext(outer.dc());
    ASSERT_TRUE(outerContext != nullptr && wglMakeCurrent(outer.dc(), outerContext));
    // glGetString needs a current context, which is why the outer one is made current first.
    const bool software = IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    MultisamplePixelFormat();
    EXPECT_EQ(wglGetCurrentContext(), outerContext);
    EXPECT_EQ(wglGetCurrentDC(), outer.dc());

    for (const bool multisample : {false, true}) {
        PlainWindow plain(32, 32);
        SetupPixelFormat(plain.dc(), multisample);
        ASSERT_NE(GetPixelFormat(plain.dc()), 0) << "multisample asked: " << multisample;
        HGLRC context = wglCreateContext(plain.dc());
        ASSERT_TRUE(context != nullptr && wglMakeCurrent(plain.dc(), context));
        // A driver that does not know the query leaves -1 here, which counts as no samples.
        GLint sampleBuffers = -1;
        glGetIntegerv(0x80A8 /* GL_SAMPLE_BUFFERS */, &sampleBuffers);
        // Samples are expected in one case of the four: asked for, on a hardware renderer.
        EXPECT_EQ(sampleBuffers > 0, multisample && !software) << "multisample asked: " << multisample;
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
    }
    // Making an inner context current already released this one, so it can be deleted directly.
    wglDeleteContext(outerContext);
}

}  // namespace
