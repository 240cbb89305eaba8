// The application program itself: its menu resource, one run from start to
// File > Exit, after which every setting is stored, and the settings sheet
// seen from outside: what the scene shows after Apply and Cancel.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "orbit/ephemeris.h"
#include "orbit/positions_report.h"

#include "settings/settings.h"
#include "settings/settings_store.h"
#include "settings/settings_store_win32.h"
#include "support/built_program_win32.h"
#include "support/isolated_store.h"
#include "support/positions_lines.h"
#include "support/screen_pixels_win32.h"
#include "support/numeric_settings.h"

namespace {

// OrvaneApp.exe, found from this test program's own place in the build tree.
std::string AppPath() { return BuiltProgramPath(ORVANE_APP_RELATIVE_PATH); }

struct MenuItem {
    const char* text;  // nullptr for a separator
    UINT id;
    bool grayed;
};

struct Popup {
    const char* text;
    std::vector<MenuItem> items;
};

TEST(Application, MenuResourceListsEveryCommand) {
    HMODULE app = LoadLibraryExA(AppPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(app, nullptr) << AppPath();
    EXPECT_NE(LoadImageA(app, MAKEINTRESOURCEA(111), IMAGE_ICON, 32, 32, 0), nullptr) << "icon 111";
    char description[64] = "";
    EXPECT_GT(LoadStringA(app, 1, description, sizeof description), 0);
    EXPECT_STREQ(description, "Orvane (OpenGL)");

    const std::vector<Popup> expected = {
        {"&File", {{"E&xit", 40001, false}}},
        {"&Settings",
         {{"All &Settings...", 40002, false},
          {nullptr, 0, false},
          {"Pause\tPause", 0, true},
          {nullptr, 0, false},
          {"Camera Accellerate\tHome", 0, true},
          {"Camera Reverse\tEnd", 0, true},
          {"Camera Pan Right\t-->", 0, true},
          {"Camera Pan Left\t<--", 0, true},
          {"Camera Pan Up\t^", 0, true},
          {"Camera Pan Down\tv", 0, true},
          {"Enlarge Planets\t+", 0, true},
          {"Reduce Planets\t-", 0, true},
          {"PlanetSize Logrithmic\t*", 0, true},
          {"Planet Size Natural\t/", 0, true}}},
        {"&Help", {{"&Help", 40004, false}}},
    };
    HMENU menu = LoadMenuA(app, MAKEINTRESOURCEA(103));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(expected.size()));
    for (size_t p = 0; p < expected.size(); ++p) {
        char text[64] = "";
        GetMenuStringA(menu, static_cast<UINT>(p), text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, expected[p].text);
        HMENU popup = GetSubMenu(menu, static_cast<int>(p));
        ASSERT_NE(popup, nullptr) << expected[p].text;
        ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(expected[p].items.size())) << expected[p].text;
        for (size_t i = 0; i < expected[p].items.size(); ++i) {
            const MenuItem& want = expected[p].items[i];
            MENUITEMINFOA info = {};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
            info.dwTypeData = text;
            info.cch = sizeof text;
            text[0] = '\0';
            ASSERT_TRUE(GetMenuItemInfoA(popup, static_cast<UINT>(i), TRUE, &info));
            if (want.text == nullptr) {
                EXPECT_TRUE(info.fType & MFT_SEPARATOR) << expected[p].text << " item " << i;
                continue;
            }
            EXPECT_STREQ(text, want.text);
            EXPECT_EQ(info.wID, want.id) << want.text;
            EXPECT_EQ((info.fState & MFS_GRAYED) != 0, want.grayed) << want.text;
        }
    }
    DestroyMenu(menu);
    FreeLibrary(app);
}

// Whether the per-user key holds name as a REG_DWORD, and its value.
bool StoredDword(const char* name, uint32_t& value) {
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof data;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKeyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return false;
    }
    const LONG status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size);
    RegCloseKey(key);
    value = data;
    return status == ERROR_SUCCESS && type == REG_DWORD && size == 4;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One run of the application; ends it by force if a test leaves it running.
class AppProcess {
public:
    explicit AppProcess(const std::string& arguments = "") {
        std::string command = "\"" + AppPath() + "\" " + arguments;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        started_ = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                  &process_) != FALSE;
    }
    ~AppProcess() {
        if (!started_) return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    // The main window (class "Orvane"), or nullptr when none appeared in 30 s.
    HWND WaitForWindow() const {
        for (int attempt = 0; started_ && attempt < 300; ++attempt) {
            if (WaitForSingleObject(process_.hProcess, 100) == WAIT_OBJECT_0) break;
            if (HWND window = FindWindowA("Orvane", nullptr)) return window;
        }
        return nullptr;
    }
    // A visible top-level window of this process with the given title.
    HWND WaitForTopLevel(const char* title, DWORD milliseconds) const {
        for (DWORD waited = 0; waited < milliseconds; waited += 100) {
            for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, title); w != nullptr;
                 w = FindWindowExA(nullptr, w, nullptr, title)) {
                DWORD owner = 0;
                GetWindowThreadProcessId(w, &owner);
                if (owner == process_.dwProcessId && IsWindowVisible(w)) return w;
            }
            Sleep(100);
        }
        return nullptr;
    }
    // The exit code, or STILL_ACTIVE when it has not ended in time.
    DWORD WaitForExit(DWORD milliseconds) const {
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0) {
            GetExitCodeProcess(process_.hProcess, &code);
        }
        return code;
    }

private:
    PROCESS_INFORMATION process_ = {};
    bool started_ = false;
};

TEST(Application, ExitStoresEverySettingAndEndsWithZero) {
    ClearSettingsStore();
    AppProcess app;
    HWND window = app.WaitForWindow();
    ASSERT_NE(window, nullptr) << "no window of class Orvane appeared";
    char title[32] = "";
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ(title, "Orvane");
    EXPECT_NE(GetMenu(window), nullptr);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(40001, 0), 0);
    ASSERT_EQ(app.WaitForExit(60000), 0u);

    for (const SettingRow* setting : NumericSettingRows()) {
        uint32_t value = 0;
        EXPECT_TRUE(StoredDword(setting->name, value)) << setting->name;
        EXPECT_EQ(value, setting->hasDefault ? setting->defaultValue : 0u) << setting->name;
    }
    char path[256] = "";
    ASSERT_TRUE(ReadSettingString("texturedir", path, sizeof path));
    EXPECT_TRUE(EndsWith(path, "\\data\\bmp")) << path;
    ASSERT_TRUE(ReadSettingString("helpfile", path, sizeof path));
    EXPECT_TRUE(EndsWith(path, "\\help\\index.html")) << path;
    ClearSettingsStore();
}

// Runs the application to completion with these arguments; its exit code.
DWORD RunApp(const std::string& arguments) { return AppProcess(arguments).WaitForExit(60000); }

// --positions in real time writes the true sky to a file, without a window.
TEST(Application, PositionsWritesTheTrueSkyToAFile) {
    // A first run's settings with the real-time clock on.
    ClearSettingsStore();
    Settings stored;
    ReadSettings(stored);
    stored.realtime = 1;
    stored.texturedir[0] = '\0';  // the application finds its data from its own place
    stored.helpfile[0] = '\0';
    WriteSettings(stored);

    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    const std::string file = std::string(folder) + "orvane-positions-test.txt";
    std::remove(file.c_str());
    EXPECT_EQ(RunApp("--positions 2026-12-14T12:00 \"" + file + "\""), 0u);
    EXPECT_EQ(FindWindowA("Orvane", nullptr), nullptr);

    std::string report;
    {
        std::ifstream in(file);
        report.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> names;
    double saturnLongitude = -1;
    for (const ReportLine& line : BodyLines(report)) {
        names.push_back(line.name);
        if (line.name == "Saturn") saturnLongitude = line.longitude;
    }
    std::remove(file.c_str());
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "Mercury");
    EXPECT_EQ(names.back(), "Moon");
    double julianDate = 0;
    ASSERT_TRUE(ParseUtcDateTime("2026-12-14T12:00", julianDate));
    EclipticPlace saturn;
    ASSERT_TRUE(HeliocentricPlace(6, TerrestrialTimeFromUtc(julianDate), saturn));
    EXPECT_NEAR(saturnLongitude, saturn.longitude, 1e-3);

    // The same instant with an offset from UTC gives the same report.
    EXPECT_EQ(RunApp("--positions 2026-12-14T13:30+01:30 \"" + file + "\""), 0u);
    {
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), report);
    }
    std::remove(file.c_str());
    ClearSettingsStore();
}

// A malformed or impossible date ends with status 2, and no file is made for it.
TEST(Application, PositionsRefusesMalformedDates) {
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    const std::string file = std::string(folder) + "orvane-positions-refused.txt";
    for (const char* bad : {"2026-13-01", "2026-1-1", "1-1-1", "\"\""}) {
        std::remove(file.c_str());
        EXPECT_EQ(RunApp(std::string("--positions ") + bad + " \"" + file + "\""), 2u) << bad;
        EXPECT_FALSE(std::ifstream(file).good()) << bad;
    }
}

double ClientLevel(HWND window) { return MeanLevel(CaptureScreen(ClientRectOnScreen(window))); }

// The client area's level once `holds` is true of it, or when timeoutMs have
// passed: the last level seen either way.
template <class Condition>
double LevelOnceItHolds(HWND window, DWORD timeoutMs, Condition holds) {
    const DWORD start = GetTickCount();
    double level = ClientLevel(window);
    while (!holds(level) && GetTickCount() - start < timeoutMs) {
        Sleep(100);
        level = ClientLevel(window);
    }
    return level;
}

// The level of a paused scene once it stands still: two captures half a
// second apart within 1% of each other.
double SettledLevel(HWND window, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    double last = ClientLevel(window);
    for (;;) {
        Sleep(500);
        const double level = ClientLevel(window);
        if (level > 0 && std::fabs(level - last) <= 0.01 * level) return level;
        if (GetTickCount() - start >= timeoutMs) return level;
        last = level;
    }
}

// Apply darkens the scene, Cancel brings back the settings the sheet opened
// with: the next frames must show them, not the lights that were applied.
TEST(Application, CancelAfterApplyShowsTheRestoredLights) {
    ClearSettingsStore();
    // Large, brightly lit bodies, so the lights decide what the window shows.
    Settings stored{};
    ReadSettings(stored);
    stored.planetsize = 100;
    stored.ambientlight = 100;
    stored.diffuselight = 100;
    WriteSettings(stored);
    AppProcess app;
    HWND window = app.WaitForWindow();
    ASSERT_NE(window, nullptr) << "no window of class Orvane appeared";
    // Paused, the view stands still, so frames before and after compare; the
    // maps load one per frame first, at full speed (a paused scene draws three
    // frames a second).
    Sleep(5000);
    PostMessageA(window, WM_KEYDOWN, VK_PAUSE, 0);
    const double before = SettledLevel(window, 1500);
    ASSERT_GT(before, 1.0) << "nothing drawn to compare with";

    PostMessageA(window, WM_COMMAND, MAKEWPARAM(40002, 0), 0);
    HWND sheet = app.WaitForTopLevel("Orvane Settings...", 30000);
    ASSERT_NE(sheet, nullptr) << "no settings sheet";
    PropSheet_SetCurSel(sheet, nullptr, 5);  // Lighting
    HWND lighting = PropSheet_GetCurrentPageHwnd(sheet);
    ASSERT_NE(lighting, nullptr);
    for (int bar : {1095, 1094}) {  // Ambient and Diffuse to 0
        SendMessageA(lighting, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0),
                     reinterpret_cast<LPARAM>(GetDlgItem(lighting, bar)));
    }
    PropSheet_PressButton(sheet, PSBTN_APPLYNOW);
    // Frames drawn with the applied lights.
    LevelOnceItHolds(window, 1500, [&](double level) { return level < 0.5 * before; });
    PropSheet_PressButton(sheet, PSBTN_CANCEL);
    for (int i = 0; i < 100 && IsWindow(sheet); ++i) Sleep(100);
    ASSERT_FALSE(IsWindow(sheet)) << "Cancel left the sheet open";

    const double after = LevelOnceItHolds(window, 1500, [&](double level) { return level > 0.8 * before; });
    EXPECT_GT(after, 0.8 * before) << "before " << before << ", after Cancel " << after;
    // What Apply stored stays stored until the next store.
    EXPECT_EQ(ReadSettingDword("ambientlight"), 0u);
    EXPECT_EQ(ReadSettingDword("diffuselight"), 0u);

    PostMessageA(window, WM_CLOSE, 0, 0);
    app.WaitForExit(30000);
    ClearSettingsStore();
}

}  // namespace

