#pragma once
// Replaces a file as a whole: a crash at any point leaves either the complete
// old file or the complete new one. A file reached through symbolic links (a
// dotfile kept in a repository and linked into place) stays reached that way:
// the file at the end of the links is the one replaced, beside itself.
#include <sys/types.h>

#include <string>

// The file a path names once its symbolic links are followed; the last link
// may name a file that is not there yet. The path itself when it is no link.
std::string LinkTarget(const std::string& path);

// Writes content to a temporary file beside path's target, syncs it, renames
// it over the target and syncs the folder. A target that exists keeps its
// permissions, a new one gets `mode`. A target whose permissions forbid
// writing it is left alone (EACCES). False (with errno set) on failure, and
// no temporary file is left behind.
bool ReplaceFileAtomically(const std::string& path, const std::string& content, mode_t mode);

// Removes the temporary files of replacements of path that were killed
// before their rename, and nothing else: regular files of this user beside
// the target, named as only this program names them. The caller makes sure
// that no replacement of the same file runs meanwhile.
void RemoveLeftoverTempFiles(const std::string& path);
