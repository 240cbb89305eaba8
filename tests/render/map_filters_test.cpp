// Which renderers count as drawing on the processor, where the maps are not
// filtered anisotropically.
#include <gtest/gtest.h>

#include "render/map_filters.h"

namespace {

TEST(IsSoftwareRenderer, KnowsTheSoftwareRasterisers) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // A null renderer string counts as software. The word LLVM alone must not decide it, because
    // the radeonsi string names LLVM too and is still a hardware renderer; the same goes for Mesa.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"GDI Generic", true},
        {"Google SwiftShader", true},
        {nullptr, true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSoftwareRenderer(c.renderer), c.software) << (c.renderer ? c.renderer : "null");
}

TEST(ChosenAnisotropy, FourAtMostAndNeverBelowOne) {
    // The argument is held between 1 and 4: 2 passes through, 16 comes down to 4 and 0 is raised
    // to 1.
    EXPECT_EQ(ChosenAnisotropy(1), 1);
    EXPECT_EQ(ChosenAnisotropy(2), 2);
    EXPECT_EQ(ChosenAnisotropy(16), 4);
    EXPECT_EQ(ChosenAnisotropy(0), 1);
}

}  // namespace
