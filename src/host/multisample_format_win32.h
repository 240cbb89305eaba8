#pragma once
// A pixel format with several samples a pixel, found through a throwaway
// window and context, as WGL_ARB_pixel_format needs a current context to be
// asked at all.
#include <windows.h>

// The single-sampled format the render window asks for where it does not
// multisample; the throwaway context that asks for multisampling uses it too.
PIXELFORMATDESCRIPTOR RequestedPixelFormat();

// Samples a pixel asked of a multisample format.
constexpr int kWantedPixelSamples = 4;

// The index of a double-buffered RGBA format with a depth buffer and
// kWantedPixelSamples samples a pixel, or 0 where the driver offers none or
// draws on the processor (which pays for every sample). The context current
// before the call is current again after it.
int MultisamplePixelFormat();
