// What each monitor of a saver's window shows under each monitors choice.
#include <gtest/gtest.h>

#include <vector>

#include "render/monitor_choice.h"

namespace {

// What one planned view should be: its rectangle in the window, with y counted up from the bottom
// edge, and the index of the tour it shows.
struct Expected {
    ViewRect rect;
    size_t tour;
};

TEST(MonitorChoice, ViewsAndToursOfEachChoice) {
    // Two heads side by side, the primary on the right and larger, tops aligned.
    const std::vector<MonitorRect> two = {{0, 0, 640, 480, false}, {640, 0, 800, 600, true}};
    // The window just encloses both monitors. Monitor y runs down from the top and view y runs up
    // from the bottom, so the 480 high monitor at the top of the 600 high window gets a view at y
    // 600 - 480 = 120.
    const MonitorRect window = {0, 0, 1440, 600};
    struct Case {
        const char* what;
        std::vector<MonitorRect> monitors;
        MonitorChoice choice;
        std::vector<Expected> views;  // the primary first
    };
    // The primary is second in the monitor list, yet its view comes first and has tour 0. Only the
    // choice of separate tours gives the other monitor tour 1.
    const Case cases[] = {
        {"each its own tour", two, MonitorChoice::EachOwnTour, {{{640, 0, 800, 600}, 0}, {{0, 120, 640, 480}, 1}}},
        {"the same view: both follow the primary's tour", two, MonitorChoice::SameView,
         {{{640, 0, 800, 600}, 0}, {{0, 120, 640, 480}, 0}}},
        {"the primary only: the other monitor has no view and stays black", two, MonitorChoice::PrimaryOnly,
         {{{640, 0, 800, 600}, 0}}},
        {"spanning: one view over the whole window", two, MonitorChoice::Spanning, {{{0, 0, 1440, 600}, 0}}},
        // No monitors reported (a window of the programs' own): one view, whatever the choice.
        {"no monitors, each", {}, MonitorChoice::EachOwnTour, {{{0, 0, 1440, 600}, 0}}},
        {"no monitors, primary only", {}, MonitorChoice::PrimaryOnly, {{{0, 0, 1440, 600}, 0}}},
        {"one monitor, same view", {{0, 0, 1440, 600, true}}, MonitorChoice::SameView, {{{0, 0, 1440, 600}, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<PlannedView> views = PlanViews(c.monitors, window, c.choice);
        // The sizes must match before the loop, which uses the same index into the planned and the
        // expected views.
        ASSERT_EQ(views.size(), c.views.size()) << c.what;
        for (size_t k = 0; k < views.size(); ++k) {
            const ViewRect& got = views[k].rect;
            const ViewRect& want = c.views[k].rect;
            EXPECT_TRUE(got.x == want.x && got.y == want.y && got.width == want.width && got.height == want.height)
                << c.what << ", view " << k << ": " << got.width << "x" << got.height << " at " << got.x << ","
                << got.y;
            EXPECT_EQ(views[k].tour, c.views[k].tour) << c.what << ", view " << k;
        }
    }
}

// Stored values 0 to 3 map to the choices in order. Anything above falls back to the first choice,
// up to the largest 32-bit value, which is also what -1 becomes when stored unsigned.
TEST(MonitorChoice, StoredValuesPastTheLastChoiceGiveEachItsOwnTour) {
    EXPECT_EQ(MonitorChoiceFor(0), MonitorChoice::EachOwnTour);
    EXPECT_EQ(MonitorChoiceFor(1), MonitorChoice::SameView);
    EXPECT_EQ(MonitorChoiceFor(2), MonitorChoice::PrimaryOnly);
    EXPECT_EQ(MonitorChoiceFor(3), MonitorChoice::Spanning);
    EXPECT_EQ(MonitorChoiceFor(4), MonitorChoice::EachOwnTour);
    EXPECT_EQ(MonitorChoiceFor(0xFFFFFFFFu), MonitorChoice::EachOwnTour);
}

}  // namespace
