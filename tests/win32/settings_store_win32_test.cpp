// The registry store: value types and sizes, key creation, the machine-wide
// installation directory and the data folder beside the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "settings/settings.h"
#include "settings/settings_store.h"
#include "settings/settings_store_win32.h"
#include "support/isolated_store.h"

namespace {

// Writes a value directly with any type and size, to set up data that the store's own write
// functions would not produce. A failed ASSERT leaves only this helper, and the calling test goes
// on.
void SetRawValue(const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKeyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
}

// Type and size of a stored value; false when the key or value is missing.
bool StoredValue(const char* name, DWORD& type, DWORD& size) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKeyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return false;
    }
    // With no data buffer the call reports only the type and the size in bytes, the terminating
    // NUL of a string included if it was stored.
    const LONG status = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

// Clears the store on both sides of each test, so none sees another's values and nothing is left
// in the registry.
class RegistryStoreTest : public testing::Test {
protected:
    void SetUp() override { ClearSettingsStore(); }
    void TearDown() override { ClearSettingsStore(); }
};

TEST_F(RegistryStoreTest, MissingKeyReadsZeroAndLeavesStrings) {
    EXPECT_EQ(ReadSettingDword("legendsize"), 0u);
    // Filled beforehand to show that a failed read leaves the caller's buffer alone, which lets a
    // default placed there survive.
    char buffer[256] = "before";
    EXPECT_FALSE(ReadSettingString("texturedir", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "before");
    EXPECT_EQ(ReadInstallString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\NoSuchKey", "TargetDir"), "");
}

TEST_F(RegistryStoreTest, OnlyFourByteDwordsAreRead) {
    // Little-endian 18 followed by zeros, so the first 2, 4 or 8 bytes all spell 18. A read that
    // skipped the check of type or size would return 18 where 0 is expected.
    const unsigned char bytes[8] = {18, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        DWORD type;
        DWORD size;
        uint32_t expected;
    };
    const Case cases[] = {
        {"a REG_DWORD of 4 bytes", REG_DWORD, 4, 18},
        {"a 2-byte value", REG_BINARY, 2, 0},
        {"an 8-byte value", REG_QWORD, 8, 0},
        {"4 bytes of another type", REG_SZ, 4, 0},
        {"an empty value", REG_DWORD, 0, 0},
    };
    for (const Case& c : cases) {
        // Each pass replaces both the type and the data of the same value.
        SetRawValue("legendsize", c.type, bytes, c.size);
        EXPECT_EQ(ReadSettingDword("legendsize"), c.expected) << c.what;
    }
}

TEST_F(RegistryStoreTest, StringMustFitWithItsTerminator) {
    struct Case {
        size_t length;
        bool fits;
    };
    // The buffer holds 256 bytes: 255 characters and the NUL just fit, while 256 characters would
    // need 257. The empty string is a successful read and replaces "before" with "".
    const Case cases[] = {{0, true}, {255, true}, {256, false}, {1000, false}};
    for (const Case& c : cases) {
        const std::string text(c.length, 'p');
        ASSERT_EQ(WriteSettingString("texturedir", text.c_str()), ERROR_SUCCESS);
        char buffer[256] = "before";
        EXPECT_EQ(ReadSettingString("texturedir", buffer, sizeof buffer), c.fits) << c.length;
        EXPECT_STREQ(buffer, c.fits ? text.c_str() : "before") << c.length;
    }
}

TEST_F(RegistryStoreTest, StringWithoutTerminatorIsReadToItsEnd) {
    // Other programs may store a REG_SZ without its NUL; the read must not run past it.
    const char text[] = "C:\\Maps";
    // Stores 7 bytes, without the NUL that strlen leaves out.
    SetRawValue("texturedir", REG_SZ, text, static_cast<DWORD>(std::strlen(text)));
    char buffer[256];
    // With no zero byte in the buffer beforehand, the comparison passes only if the read adds the
    // terminator itself.
    std::memset(buffer, 'x', sizeof buffer);
    ASSERT_TRUE(ReadSettingString("texturedir", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "C:\\Maps");

    // These 256 bytes would fill the buffer exactly and leave no room for the terminator, so the
    // read must refuse them.
    SetRawValue("texturedir", REG_SZ, std::string(256, 'q').data(), 256);
    char small[256] = "before";
    EXPECT_FALSE(ReadSettingString("texturedir", small, sizeof small));
    EXPECT_STREQ(small, "before");
}

TEST_F(RegistryStoreTest, EachWriteCreatesTheKey) {
    DWORD type = 0;
    DWORD size = 0;
    ASSERT_EQ(WriteSettingDword("polysides", 259), ERROR_SUCCESS);
    ASSERT_TRUE(StoredValue("polysides", type, size));
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(ReadSettingDword("polysides"), 259u);

    // Removes the key again, so that the string write has to create it as well.
    ClearSettingsStore();
    ASSERT_EQ(WriteSettingString("helpfile", "C:\\Help\\index.html"), ERROR_SUCCESS);
    ASSERT_TRUE(StoredValue("helpfile", type, size));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, std::strlen("C:\\Help\\index.html") + 1) << "stored with its terminating NUL";
}

// Works on the machine-wide key, so the process needs the right to write under HKEY_LOCAL_MACHINE.
// The key is deleted after each test, or its path would carry over into the next one.
class InstallDirectoryTest : public testing::Test {
protected:
    void SetUp() override {
        ClearSettingsStore();
    }
    void TearDown() override {
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, kInstallKeyPath);
        ClearSettingsStore();
    }
    static void SetTargetDir(const char* dir) {
        HKEY key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kInstallKeyPath, 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(key, "TargetDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(dir),
                       static_cast<DWORD>(std::strlen(dir) + 1));
        // Closed here so that repeated calls do not collect open handles.
        RegCloseKey(key);
    }
};

TEST_F(InstallDirectoryTest, TargetDirGivesDefaultPaths) {
    // With or without the closing backslash the default paths must come out the same, with a
    // single separator.
    for (const char* target : {"C:\\Prog\\", "C:\\Prog"}) {
        SetTargetDir(target);
        // The value itself is returned as stored, its closing backslash included.
        EXPECT_EQ(ReadInstallString(HKEY_LOCAL_MACHINE, kInstallKeyPath, "TargetDir"), target);
        Settings s{};
        // The store was cleared in SetUp, so both paths come from the defaults.
        ReadSettings(s);
        EXPECT_STREQ(s.texturedir, "C:\\Prog\\data\\bmp") << target;
        EXPECT_STREQ(s.helpfile, "C:\\Prog\\help\\index.html") << target;
    }
}

TEST_F(InstallDirectoryTest, WithoutTargetDirTheProgramFolderIsUsed) {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(length, 0u);
    const std::string program(path, length);
    const std::string install = InstallDirectory();
    ASSERT_FALSE(install.empty());
    // The program folder or one of its ancestors (the build tree keeps data\ higher up).
    EXPECT_EQ(program.compare(0, install.size() + 1, install + "\\"), 0) << install << " / " << program;
}

// Builds a small folder tree in the temporary directory, with a data folder two levels above the
// deepest folder and another directly in it. Both start empty.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH];
        ASSERT_GT(GetTempPathA(sizeof temp, temp), 0u);
        // The process id keeps test programs that run at the same time out of each other's tree.
        root = std::string(temp) + "orvane-data-" + std::to_string(GetCurrentProcessId());
        // Parents come before their children, because CreateDirectoryA makes only the last folder
        // of a path.
        for (const char* sub : {"", "\\a", "\\a\\b", "\\a\\b\\c", "\\a\\data", "\\a\\b\\c\\data"}) {
            CreateDirectoryA((root + sub).c_str(), nullptr);
        }
    }
    void TearDown() override {
        for (const char* file : {"\\a\\data\\solarsys.xml", "\\a\\b\\c\\data\\solarsys.xml"}) {
            DeleteFileA((root + file).c_str());
        }
        // Deepest first and after the files, because RemoveDirectoryA removes only empty folders.
        for (const char* sub : {"\\a\\b\\c\\data", "\\a\\b\\c", "\\a\\b", "\\a\\data", "\\a", ""}) {
            RemoveDirectoryA((root + sub).c_str());
        }
    }
    // An empty file is enough, since the tests below depend only on its being there.
    void Touch(const char* file) {
        HANDLE h = CreateFileA((root + file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        CloseHandle(h);
    }
    std::string root;
};

TEST_F(DataFolderTest, NearestFolderWithDataWins) {
    const std::string start = root + "\\a\\b\\c";
    // The empty data folders do not count: the search wants solarsys.xml inside.
    EXPECT_EQ(FindDataParent(start), start) << "no data anywhere: the program folder itself";
    Touch("\\a\\data\\solarsys.xml");
    EXPECT_EQ(FindDataParent(start), root + "\\a") << "two levels up, as in the build tree";
    // The file two levels up is still there, so this shows which of two matches is taken.
    Touch("\\a\\b\\c\\data\\solarsys.xml");
    EXPECT_EQ(FindDataParent(start), start) << "data beside the program comes first";
}

}  // namespace
