#pragma once
// What a window over several monitors shows on each (the `monitors` setting):
// each its own tour, one tour on all of them, the primary alone with the
// others black, or one view across them all.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/view_layout.h"

enum class MonitorChoice : uint32_t { EachOwnTour = 0, SameView = 1, PrimaryOnly = 2, Spanning = 3 };

// The stored value as a choice; a value past the last one is taken as the
// default (each its own tour), with a debug-log line.
MonitorChoice MonitorChoiceFor(uint32_t stored);

struct PlannedView {
    ViewRect rect;
    size_t tour = 0;  // 0: the primary camera's; k: the k-th further tour
};

// The views of a window over `monitors`, the primary's first, and the tour
// each one follows. Monitors left without a view stay black.
std::vector<PlannedView> PlanViews(const std::vector<MonitorRect>& monitors, const MonitorRect& window,
                                   MonitorChoice choice);
