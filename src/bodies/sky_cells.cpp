/*
 * Sorts stars by direction into the cells of a cube around the viewer and finds a small ball
 * around each cell's stars. BinStars counts the stars per cell, turns the counts into offsets,
 * fills one shared index array and then measures the balls. StarsOf later cuts a range of
 * catalogue indices out of one cell by binary search, which works because the fill keeps each
 * cell's indices ascending.
 */
#include "bodies/sky_cells.h"

#include <algorithm>
#include <cmath>

#include "bodies/stars.h"

namespace {

bool Finite(const float v[3]) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

// Index 0 to kSkyCellsPerEdge - 1 of a face coordinate from -1 to 1.
int GridIndex(float coordinate) {
    // Coordinate 0 gives index 4. Coordinate 1 gives 8, one too many, and is clamped to 7.
    const int i = static_cast<int>(std::floor((coordinate + 1.0f) * 0.5f * kSkyCellsPerEdge));
    return std::min(std::max(i, 0), kSkyCellsPerEdge - 1);
}

}  // namespace

int SkyCellOf(const float d[3]) {
    if (!Finite(d)) return 0;
    const float ax = std::fabs(d[0]), ay = std::fabs(d[1]), az = std::fabs(d[2]);
    // The face the direction leaves the cube through: its largest coordinate.
    int axis = 0;
    // On a tie the earlier axis wins, so a direction on a cube edge still gets exactly one face.
    if (ay > ax && ay >= az) axis = 1;
    if (az > ax && az > ay) axis = 2;
    const float major = std::fabs(d[axis]);
    if (!(major > 0)) return 0;
    const int face = axis * 2 + (d[axis] < 0 ? 1 : 0);
    const float u = d[(axis + 1) % 3] / major, v = d[(axis + 2) % 3] / major;
    // Direction (0, 0, 1) is on face 4 with both grid indices 4, so its cell is (4 * 8 + 4) * 8 +
    // 4 = 292.
    return (face * kSkyCellsPerEdge + GridIndex(u)) * kSkyCellsPerEdge + GridIndex(v);
}

SkyCells::Run SkyCells::StarsOf(int cell, int32_t from, int32_t to) const {
    // An unknown cell or a table not yet built gives an empty run. The extra entry is needed
    // because the last cell's end is read at cell + 1.
    if (cell < 0 || cell >= kSkyCellCount || cellStart.size() != static_cast<size_t>(kSkyCellCount) + 1) return {};
    const auto first = stars.begin() + cellStart[cell], last = stars.begin() + cellStart[cell + 1];
    Run run;
    // If a cell holds stars 3, 8 and 20, the range 5 to 20 yields just star 8.
    run.begin = static_cast<int32_t>(std::lower_bound(first, last, from) - stars.begin());
    run.end = static_cast<int32_t>(std::lower_bound(first, last, to) - stars.begin());
    if (run.end < run.begin) run.end = run.begin;
    return run;
}

SkyCells BinStars(const Star* stars, int32_t count) {
    SkyCells cells;
    count = std::max(count, 0);
    std::vector<int> cellOf(static_cast<size_t>(count));
    cells.cellStart.assign(kSkyCellCount + 1, 0);
    for (int32_t i = 0; i < count; ++i) {
        cellOf[i] = SkyCellOf(stars[i].direction);
        // Counting one slot ahead lets the running sum below produce start offsets: counts 2, 0, 3
        // are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
        ++cells.cellStart[cellOf[i] + 1];
    }
    for (int c = 0; c < kSkyCellCount; ++c) cells.cellStart[c + 1] += cells.cellStart[c];
    // Filled in catalogue order, so each cell's run stays ascending.
    cells.stars.resize(static_cast<size_t>(count));
    // A moving copy of the starts marks each cell's next free slot, leaving cellStart itself
    // intact.
    std::vector<int32_t> next(cells.cellStart.begin(), cells.cellStart.end() - 1);
    for (int32_t i = 0; i < count; ++i) cells.stars[next[cellOf[i]]++] = i;

    cells.balls.resize(kSkyCellCount);
    for (int c = 0; c < kSkyCellCount; ++c) {
        double sum[3] = {0, 0, 0};
        for (int32_t k = cells.cellStart[c]; k < cells.cellStart[c + 1]; ++k) {
            const float* d = stars[cells.stars[k]].direction;
            // Stars without a finite direction stay in the list of cell 0 but must not spoil its
            // sum with NaN.
            if (!Finite(d)) continue;
            for (int a = 0; a < 3; ++a) sum[a] += d[a];
        }
        const double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
        // An empty cell has no direction to normalise and keeps its default ball of radius 0.
        if (!(length > 0)) continue;
        SkyCellBall& ball = cells.balls[c];
        for (int a = 0; a < 3; ++a) ball.centre[a] = static_cast<float>(sum[a] / length);
        // The distances need a second pass, since the centre is known once the whole cell has been
        // summed.
        double farthest = 0;
        for (int32_t k = cells.cellStart[c]; k < cells.cellStart[c + 1]; ++k) {
            const float* d = stars[cells.stars[k]].direction;
            if (!Finite(d)) continue;
            const double dx = d[0] - ball.centre[0], dy = d[1] - ball.centre[1], dz = d[2] - ball.centre[2];
            farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
        // A little over, so float rounding never leaves a star outside.
        ball.radius = static_cast<float>(farthest * 1.0001 + 1e-6);
    }
    return cells;
}
