#pragma once
// OpenGL 1.1 and GLU. On Windows <GL/gl.h> needs the calling-convention macros of
// <windows.h>; this is the one header allowed to know about that.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
#include <GL/gl.h>
#include <GL/glu.h>
