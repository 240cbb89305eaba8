#pragma once
#include <string>

// Reads the current read buffer of the GL context (width x height) and writes it
// as an 8-bit RGB PNG. False on failure, with the reason in failure (the
// system's words for a failed open or write) and no partial file left.
bool WriteFramebufferPng(const std::string& path, int width, int height, std::string& failure);
