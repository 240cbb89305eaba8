/*
 * Finds the index of a multisample pixel format before the render window sets its own, which
 * Windows lets a window do only once. MultisamplePixelFormat() builds a ThrowawayContext, turns
 * away software renderers, looks up the WGL entry points and asks for one matching format. Each
 * failure returns 0, and the destructor puts the caller's context back on every path.
 */
#include "host/multisample_format_win32.h"

#include <GL/gl.h>
#include <GL/wglext.h>

#include "debug_log.h"
#include "render/gl_extensions.h"
#include "render/map_filters.h"

namespace {

// A hidden window with a plain pixel format and a current context on it,
// given back in reverse order.
class ThrowawayContext {
public:
    // The caller's DC and context are recorded before anything is created. An early return leaves
    // current_ false, and the destructor still frees whatever was made by then.
    ThrowawayContext() : previousDc_(wglGetCurrentDC()), previousContext_(wglGetCurrentContext()) {
        window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        if (window_ == nullptr) return;
        dc_ = GetDC(window_);
        PIXELFORMATDESCRIPTOR pfd = RequestedPixelFormat();
        const int index = ChoosePixelFormat(dc_, &pfd);
        if (index == 0 || !SetPixelFormat(dc_, index, &pfd)) return;
        context_ = wglCreateContext(dc_);
        current_ = context_ != nullptr && wglMakeCurrent(dc_, context_);
    }
    ~ThrowawayContext() {
        // Switching back first means the throwaway context is no longer current when it is
        // deleted. With no earlier context both handles are null, and this just releases it.
        wglMakeCurrent(previousDc_, previousContext_);
        if (context_ != nullptr) wglDeleteContext(context_);
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
        if (window_ != nullptr) DestroyWindow(window_);
    }
    ThrowawayContext(const ThrowawayContext&) = delete;
    ThrowawayContext& operator=(const ThrowawayContext&) = delete;

    bool current() const { return current_; }
    HDC dc() const { return dc_; }

private:
    HDC previousDc_;
    HGLRC previousContext_;
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
    HGLRC context_ = nullptr;
    bool current_ = false;
};

}  // namespace

PIXELFORMATDESCRIPTOR RequestedPixelFormat() {
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

int MultisamplePixelFormat() {
    ThrowawayContext throwaway;
    if (!throwaway.current()) return 0;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (IsSoftwareRenderer(renderer)) {
        // Measured on llvmpipe: four samples a pixel halved the frame rate at
        // full scale, where smoothed lines cost little.
        DebugLog("%s draws on the processor: no multisampling\n", renderer ? renderer : "the renderer");
        return 0;
    }
    // wglGetProcAddress finds extension functions only while a context is current, so these
    // lookups must come after the current() check.
    const auto extensionsOf = reinterpret_cast<PFNWGLGETEXTENSIONSSTRINGARBPROC>(
        reinterpret_cast<void*>(wglGetProcAddress("wglGetExtensionsStringARB")));
    const auto choose = reinterpret_cast<PFNWGLCHOOSEPIXELFORMATARBPROC>(
        reinterpret_cast<void*>(wglGetProcAddress("wglChoosePixelFormatARB")));
    const char* extensions = extensionsOf ? extensionsOf(throwaway.dc()) : nullptr;
    if (choose == nullptr || !ExtensionListHas(extensions, "WGL_ARB_pixel_format") ||
        !ExtensionListHas(extensions, "WGL_ARB_multisample")) {
        DebugLog("no multisample pixel formats offered; drawing without\n");
        return 0;
    }
    // Name and value pairs, closed by a 0. The colour, depth and sample figures are minimums, so
    // the chosen format may exceed them.
    const int attributes[] = {WGL_DRAW_TO_WINDOW_ARB, GL_TRUE, WGL_SUPPORT_OPENGL_ARB, GL_TRUE,
                              WGL_DOUBLE_BUFFER_ARB, GL_TRUE, WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_ARB,
                              WGL_COLOR_BITS_ARB, 24, WGL_DEPTH_BITS_ARB, 16,
                              WGL_SAMPLE_BUFFERS_ARB, 1, WGL_SAMPLES_ARB, kWantedPixelSamples, 0};
    int index = 0;
    UINT count = 0;
    // The call can succeed without finding a match, so count is tested too before index is used.
    if (!choose(throwaway.dc(), attributes, nullptr, 1, &index, &count) || count == 0) {
        DebugLog("no pixel format with %d samples a pixel; drawing without\n", kWantedPixelSamples);
        return 0;
    }
    DebugLog("multisampling, pixel format %d with %d samples a pixel\n", index, kWantedPixelSamples);
    return index;
}
