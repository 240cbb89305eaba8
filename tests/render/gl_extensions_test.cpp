/*
 * Checks that an extension name counts as present only when it is a complete entry of the
 * space-separated list, so a longer name that begins or ends with it does not match, and that a
 * null list, an empty list or an empty name gives false.
 */
#include <gtest/gtest.h>

#include "render/gl_extensions.h"

namespace {

TEST(GlExtensions, OnlyWholeEntriesCount) {
    struct Case {
        const char* list;
        const char* name;
        bool has;
    };
    const Case cases[] = {
        {"GLX_ARB_multisample GLX_EXT_swap_control GLX_MESA_swap_control", "GLX_EXT_swap_control", true},
        {"GLX_EXT_swap_control", "GLX_EXT_swap_control", true},
        {"GLX_EXT_swap_control_tear", "GLX_EXT_swap_control", false},
        {"GLX_EXT_swap_control_tear GLX_EXT_swap_control ", "GLX_EXT_swap_control", true},
        {"XGLX_EXT_swap_control", "GLX_EXT_swap_control", false},
        {"", "WGL_EXT_swap_control", false},
        {nullptr, "WGL_EXT_swap_control", false},
        {"WGL_EXT_swap_control", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionListHas(c.list, c.name), c.has) << (c.list ? c.list : "(null)") << " / " << c.name;
    }
}

}  // namespace
