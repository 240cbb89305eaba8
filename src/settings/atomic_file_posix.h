#pragma once
// Replaces a file as a whole: a crash at any point leaves either the complete
// old file or the complete new one.
#include <sys/types.h>

#include <string>

// The temporary file beside the target: its name plus kTempFileSuffix's six characters.
constexpr size_t kTempFileSuffixLength = 7;  // ".XXXXXX"

// Writes content to a temporary file in dirFd's folder, syncs it, renames it
// over name and syncs the folder. False (with errno set) on failure, and no
// temporary file is left behind.
bool ReplaceFileAtomically(int dirFd, const std::string& dir, const std::string& name, const std::string& content,
                           mode_t mode);
