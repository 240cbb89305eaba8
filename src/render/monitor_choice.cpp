/*
 * Validates the stored monitor choice and pairs each view rectangle with a tour.
 */
#include "render/monitor_choice.h"

#include "debug_log.h"

MonitorChoice MonitorChoiceFor(uint32_t stored) {
    // The value is unsigned, so one bound suffices: 3 is Spanning, 4 falls back.
    if (stored > static_cast<uint32_t>(MonitorChoice::Spanning)) {
        DebugLog("monitors=%u is not a choice; each monitor gets its own tour.\n", stored);
        return MonitorChoice::EachOwnTour;
    }
    return static_cast<MonitorChoice>(stored);
}

std::vector<PlannedView> PlanViews(const std::vector<MonitorRect>& monitors, const MonitorRect& window,
                                   MonitorChoice choice) {
    if (choice == MonitorChoice::Spanning) return {{{0, 0, window.width, window.height}, 0}};
    const std::vector<ViewRect> rects = LayOutViews(monitors, window);
    std::vector<PlannedView> views;
    for (size_t k = 0; k < rects.size(); ++k) {
        // With three rectangles, EachOwnTour gives tours 0, 1, 2 and SameView 0, 0, 0; PrimaryOnly
        // stops after the first.
        views.push_back({rects[k], choice == MonitorChoice::EachOwnTour ? k : 0});
        if (choice == MonitorChoice::PrimaryOnly) break;
    }
    return views;
}
