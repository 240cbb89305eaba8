#pragma once
// The readers under test open files by path, as the program does. Each run's
// input is written over one file, kept open, of a private folder in memory (/dev/shm when
// there is one), which costs a few microseconds.
#include <cstddef>
#include <cstdint>
#include <string>

// Writes the bytes to `name` in the process's scratch folder and returns the
// full path; the folder is made on first use and removed at exit.
const std::string& WriteFuzzInput(const uint8_t* data, size_t size, const char* name);
// The scratch folder itself (without a trailing slash).
const std::string& FuzzFolder();
