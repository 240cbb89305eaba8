// What Windows reads from both built programs before running them: the
// manifest (DPI awareness, themed controls, the systems they are written for)
// and the version information a file's Properties show.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/built_program_win32.h"

namespace {

// Reads the resources embedded in the built programs without running them and compares them with
// the build's own names and version numbers. The two table-driven tests walk kPrograms: one gets
// the manifest as text through ManifestOf and searches it, the other loads the version block into
// a buffer and queries it with VersionString. The last test leaves the table aside and looks at
// the running process, asking which comctl32.dll it has loaded.
struct Program {
    const char* relativePath;
    const char* fileDescription;
    const char* fileName;
};

const Program kPrograms[] = {
    {ORVANE_APP_RELATIVE_PATH, "Orvane solar system", "OrvaneApp.exe"},
    {ORVANE_SAVER_RELATIVE_PATH, "Orvane screen saver", "OrvaneSaver.scr"},
};

// The # operator does not expand its argument, so a second macro must expand it first: with a
// major version of 3, ORVANE_TEXT gives "3", while ORVANE_TEXT_OF alone would give the macro's
// name.
#define ORVANE_TEXT_OF(x) #x
#define ORVANE_TEXT(x) ORVANE_TEXT_OF(x)
const char kVersionText[] = ORVANE_TEXT(ORVANE_VERSION_MAJOR) "." ORVANE_TEXT(ORVANE_VERSION_MINOR);

std::string ManifestOf(const std::string& path) {
    // Mapped as data, the program's code does not run; a path that cannot be loaded gives an empty
    // text, which the caller's ASSERT catches.
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return "";
    std::string text;
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
    if (found != nullptr) {
        const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
        // A resource has no terminating zero, so its length comes from SizeofResource; the copy
        // must be made before FreeLibrary unmaps the bytes.
        if (bytes != nullptr) text.assign(bytes, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

std::string VersionString(const std::vector<char>& info, const char* name) {
    // 0409 is US English and 04B0 is code page 1200, Unicode; strings stored under another
    // language pair are not found and read as empty.
    const std::string key = std::string("\\StringFileInfo\\040904B0\\") + name;
    char* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || length == 0) {
        return "";
    }
    return std::string(value);
}

TEST(ProgramResources, ManifestDeclaresPerMonitorDpiThemedControlsAndSupportedSystems) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.fileName);
        const std::string manifest = ManifestOf(BuiltProgramPath(p.relativePath));
        ASSERT_FALSE(manifest.empty());
        // Windows 10 1703 and later read dpiAwareness; earlier ones the dpiAware fallback.
        EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
        EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
        EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
                  std::string::npos);
        const char* systems[] = {
            "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
            "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
            "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
            "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
        };
        for (const char* id : systems) {
            EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + id + "\"/>"), std::string::npos) << id;
        }
        EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
    }
}

TEST(ProgramResources, VersionInformationNamesProductMakerAndVersion) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.fileName);
        const std::string path = BuiltProgramPath(p.relativePath);
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
        ASSERT_GT(size, 0u);
        std::vector<char> info(size);
        ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, info.data()));

        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // The root block's pointer, like those of the strings, points into info, so the buffer
        // must outlive it.
        ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        // MAKELONG takes the low word first: version 3.1 becomes 0x00030001, major above minor.
        EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(ORVANE_VERSION_MINOR, ORVANE_VERSION_MAJOR)));
        EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

        EXPECT_EQ(VersionString(info, "ProductName"), "Orvane");
        EXPECT_EQ(VersionString(info, "CompanyName"), "Quillmere");
        EXPECT_EQ(VersionString(info, "FileDescription"), p.fileDescription);
        EXPECT_EQ(VersionString(info, "OriginalFilename"), p.fileName);
        EXPECT_EQ(VersionString(info, "FileVersion"), kVersionText);
        EXPECT_EQ(VersionString(info, "ProductVersion"), kVersionText);
    }
}

// This test program carries the programs' manifest too: its settings sheet
// runs on Common Controls 6 (the side-by-side copy), as the programs' sheets do.
TEST(ProgramResources, SheetTestsRunOnCommonControlsSix) {
    // The call makes this program import comctl32.dll; were it not loaded, GetModuleHandleA would
    // return null and GetModuleFileNameA would give this program's own path.
    InitCommonControls();
    char path[MAX_PATH] = "";
    GetModuleFileNameA(GetModuleHandleA("comctl32.dll"), path, sizeof path);
    std::string lower(path);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(lower.find("\\winsxs\\"), std::string::npos) << path;
    EXPECT_NE(lower.find("common-controls_6595b64144ccf1df_6."), std::string::npos) << path;
}

}  // namespace
