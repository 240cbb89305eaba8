// The application program itself: its menu resource, and one run from start
// to File > Exit, after which every setting is stored.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orbit/ephemeris.h"
#include "orbit/positions_report.h"

#include "settings/settings.h"
#include "settings/settings_store.h"
#include "settings/settings_store_win32.h"
#include "support/isolated_store.h"

namespace {

// OrvaneApp.exe, found from this test program's own place in the build tree.
std::string AppPath() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string result(path, length);
    result.erase(result.find_last_of('\\') + 1);
    for (const char* c = ORVANE_APP_RELATIVE_PATH; *c != '\0'; ++c) result += *c == '/' ? '\\' : *c;
    return result;
}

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

TEST(Application, ExitStoresEverySettingAndEndsWithZero) {
    ClearSettingsStore();
    std::string command = "\"" + AppPath() + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process))
        << command;

    HWND window = nullptr;
    for (int attempt = 0; attempt < 300 && window == nullptr; ++attempt) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) break;
        window = FindWindowA("Orvane", nullptr);
    }
    DWORD exitCode = STILL_ACTIVE;
    if (window != nullptr) {
        char title[32] = "";
        GetWindowTextA(window, title, sizeof title);
        EXPECT_STREQ(title, "Orvane");
        EXPECT_NE(GetMenu(window), nullptr);
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(40001, 0), 0);
        if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
            GetExitCodeProcess(process.hProcess, &exitCode);
        }
    }
    if (exitCode == STILL_ACTIVE) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_NE(window, nullptr) << "no window of class Orvane appeared";
    ASSERT_EQ(exitCode, 0u);

    for (int i = 0; i < kDwordSettingCount; ++i) {
        const DwordSetting& setting = kDwordSettings[i];
        uint32_t value = 0;
        EXPECT_TRUE(StoredDword(setting.name, value)) << setting.name;
        EXPECT_EQ(value, setting.hasDefault ? setting.defaultValue : 0u) << setting.name;
    }
    char path[256] = "";
    ASSERT_TRUE(ReadSettingString("texturedir", path, sizeof path));
    EXPECT_TRUE(EndsWith(path, "\\data\\bmp")) << path;
    ASSERT_TRUE(ReadSettingString("helpfile", path, sizeof path));
    EXPECT_TRUE(EndsWith(path, "\\help\\index.html")) << path;
    ClearSettingsStore();
}

// Runs the application to completion with these arguments; its exit code.
DWORD RunApp(const std::string& arguments) {
    std::string command = "\"" + AppPath() + "\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return 9999;
    }
    DWORD exitCode = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &exitCode);
    if (exitCode == STILL_ACTIVE) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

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

    std::ifstream in(file);
    std::vector<std::string> names;
    double saturnLongitude = -1;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        double longitude = 0;
        fields >> name >> longitude;
        names.push_back(name);
        if (name == "Saturn") saturnLongitude = longitude;
    }
    in.close();
    std::remove(file.c_str());
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "Mercury");
    EXPECT_EQ(names.back(), "Moon");
    double julianDate = 0;
    ASSERT_TRUE(ParseUtcDateTime("2026-12-14T12:00", julianDate));
    EclipticPlace saturn;
    ASSERT_TRUE(HeliocentricPlace(6, TerrestrialTimeFromUtc(julianDate), saturn));
    EXPECT_NEAR(saturnLongitude, saturn.longitude, 1e-3);

    EXPECT_EQ(RunApp("--positions 2026-13-01"), 2u);
    ClearSettingsStore();
}

}  // namespace

