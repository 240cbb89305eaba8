#pragma once
#include <string>

// Reads the current read buffer of the GL context (width x height) and writes it
// as an 8-bit RGB PNG. Returns false with a message on stderr on failure.
bool WriteFramebufferPng(const std::string& path, int width, int height);
