/*
 * Checks how LayOutViews divides a window among the monitors it covers. A table pairs monitors and
 * a window, both in screen coordinates with y down, with the views expected in GL window
 * coordinates, whose origin is the window's bottom left corner. One loop runs every row and
 * compares the results by position in the list, so the order of the views is tested as well as
 * their rectangles.
 */
#include "render/view_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool Same(const ViewRect& a, const ViewRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(LayOutViews, OneViewPerMonitorInGlWindowCoordinates) {
    struct Case {
        const char* what;
        std::vector<MonitorRect> monitors;
        MonitorRect window;
        std::vector<ViewRect> expected;  // the primary first
    };
    // A monitor's fifth value marks it as primary. A view's x is the monitor's left less the
    // window's left, and its y is the window's bottom less the monitor's bottom, after clipping.
    // With negative origins the second monitor ends at -200 + 1024 = 824 and the window at 1080,
    // which gives y = 256.
    const Case cases[] = {
        {"no monitor reported: the whole window", {}, {0, 0, 800, 600}, {{0, 0, 800, 600}}},
        {"one monitor that is the window", {{0, 0, 800, 600, true}}, {0, 0, 800, 600}, {{0, 0, 800, 600}}},
        // Two heads of different sizes side by side, tops aligned: the smaller
        // one leaves the bottom of the 1440 x 600 window uncovered.
        {"different sizes",
         {{0, 0, 800, 600, true}, {800, 0, 640, 480, false}},
         {0, 0, 1440, 600},
         {{0, 0, 800, 600}, {800, 120, 640, 480}}},
        // A secondary monitor left of and above the primary: the virtual
        // screen, and so the window, starts at negative coordinates.
        {"negative origins",
         {{0, 0, 1920, 1080, true}, {-1280, -200, 1280, 1024, false}},
         {-1280, -200, 3200, 1280},
         {{1280, 0, 1920, 1080}, {0, 256, 1280, 1024}}},
        {"portrait monitor right of a landscape one",
         {{0, 0, 1280, 1024, false}, {1280, 0, 1080, 1920, true}},
         {0, 0, 2360, 1920},
         {{1280, 0, 1080, 1920}, {0, 896, 1280, 1024}}},
        {"no primary marked: the first one inside",
         {{500, 0, 500, 400, false}, {0, 0, 500, 400, false}},
         {0, 0, 1000, 400},
         {{500, 0, 500, 400}, {0, 0, 500, 400}}},
        {"a monitor outside the window gets no view",
         {{0, 0, 800, 600, true}, {2000, 0, 800, 600, false}},
         {0, 0, 800, 600},
         {{0, 0, 800, 600}}},
        {"a monitor reaching past the window is clipped",
         {{-100, 0, 500, 600, true}, {400, 0, 600, 700, false}},
         {0, 0, 800, 600},
         {{0, 0, 400, 600}, {400, 0, 400, 600}}},
        {"every monitor outside: the whole window", {{900, 0, 100, 100, true}}, {0, 0, 800, 600},
         {{0, 0, 800, 600}}},
        {"an empty monitor is left out", {{0, 0, 0, 600, true}, {0, 0, 800, 600, false}}, {0, 0, 800, 600},
         {{0, 0, 800, 600}}},
    };
    for (const Case& c : cases) {
        const std::vector<ViewRect> views = LayOutViews(c.monitors, c.window);
        // Ends the test on a wrong count, because the loop below indexes the expected list by the
        // number of views returned.
        ASSERT_EQ(views.size(), c.expected.size()) << c.what;
        for (size_t k = 0; k < views.size(); ++k) {
            EXPECT_TRUE(Same(views[k], c.expected[k]))
                << c.what << ", view " << k << ": " << views[k].x << "," << views[k].y << " " << views[k].width
                << "x" << views[k].height;
        }
    }
}

}  // namespace
