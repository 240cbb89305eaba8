// The Linux program's window: multisampled only when asked and when the GL
// draws on hardware; a software renderer, which pays for every sample, gets
// the plain visual, on which the window still draws. Needs an X display (the
// test script starts Xvfb).
#include <gtest/gtest.h>

#include "gl.h"
#include "host/glx_window_x11.h"
#include "render/map_filters.h"

namespace {

TEST(GlxWindow, MultisampledOnlyWhenAskedAndAffordable) {
    for (const bool multisample : {false, true}) {
        GlxWindow w;
        if (!OpenGlxDisplay(w)) GTEST_SKIP() << "no X display";
        ASSERT_TRUE(OpenGlxWindow(w, 16, 16, "visual", multisample));
        ASSERT_EQ(glXGetCurrentContext(), w.context);
        const bool software = IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        GLint sampleBuffers = -1;
        glGetIntegerv(0x80A8 /* GL_SAMPLE_BUFFERS */, &sampleBuffers);
        EXPECT_EQ(sampleBuffers > 0, multisample && !software) << "multisample asked: " << multisample;

        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        unsigned char pixel[4] = {};
        glReadPixels(8, 8, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_EQ(pixel[0], 255) << "the window draws";
        CloseGlxWindow(w);
    }
}

}  // namespace
