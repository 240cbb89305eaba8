/*
 * Builds an OpenGL context that draws into an EGL pbuffer, without a window system. The
 * constructor goes from display to config, surface and context, and stops at the first failure
 * with a message in error_; ok_ turns true only after the context is current. Each handle is
 * stored once it exists, so the destructor can undo a partial start.
 */
#include "support/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "gl.h"

OffscreenGl::OffscreenGl(int width, int height) : width_(width), height_(height) {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error_ = "eglGetPlatformDisplayEXT missing";
        return;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        error_ = "no surfaceless EGL display";
        return;
    }
    // Stored only after eglInitialize succeeds, since a set display_ is what makes the destructor
    // call eglTerminate.
    display_ = display;
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                       EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        error_ = "no pbuffer config with depth";
        return;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) {
        error_ = "pbuffer not created";
        return;
    }
    surface_ = surface;
    // EGL creates contexts for the bound API, which is OpenGL ES by default, so this must precede
    // eglCreateContext.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error_ = "desktop OpenGL not available";
        return;
    }
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) {
        error_ = "context not created";
        return;
    }
    context_ = context;
    if (!eglMakeCurrent(display, surface, surface, context)) {
        error_ = "context not made current";
        return;
    }
    ok_ = true;
}

OffscreenGl::~OffscreenGl() {
    if (!display_) return;
    // A context or surface that is still current is not freed until released, so it is unbound
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    if (surface_) eglDestroySurface(display_, surface_);
    eglTerminate(display_);
}
