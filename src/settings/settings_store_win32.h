#pragma once
// Registry details of the settings store that Windows code and tests need.
#include <windows.h>

#include <string>

// Per-user key of every setting, and the machine-wide key the installer writes.
constexpr const char* kSettingsKeyPath = "Software\\Quillmere\\Orvane";
constexpr const char* kInstallKeyPath = "SOFTWARE\\Quillmere\\Orvane";

// The REG_SZ value, or the empty string when the key or value cannot be read.
std::string ReadInstallString(HKEY root, const char* keyPath, const char* valueName);

// The nearest of programFolder and its first few ancestors that holds
// data\solarsys.xml; programFolder itself when none does.
std::string FindDataParent(const std::string& programFolder);
