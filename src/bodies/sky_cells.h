#pragma once
// The catalogue's stars grouped by where they lie in the sky, so that a frame
// sends only the groups its view can see (a 45 degree view sees well under a
// tenth of the sky). The sky is cut as a cube's faces are seen from its
// centre, each face into a square grid of cells. A cell lists its stars in
// catalogue order (brightest first), so the first N stars shown are, in every
// cell, a leading run of its list.
#include <cstdint>
#include <vector>

struct Star;

constexpr int kSkyCellsPerEdge = 8;
constexpr int kSkyCellCount = 6 * kSkyCellsPerEdge * kSkyCellsPerEdge;

// The cell a direction points into (any length but 0). A direction that is 0
// or not finite goes to cell 0.
int SkyCellOf(const float direction[3]);

// A ball holding every star of a cell on the unit sphere: a view that misses
// the ball misses all of them.
struct SkyCellBall {
    float centre[3] = {0, 0, 0};  // the middle of the cell's stars, on the unit sphere
    float radius = 0;             // 0 for an empty cell
};

struct SkyCells {
    std::vector<int32_t> stars;       // catalogue indices, cell after cell, ascending in each
    std::vector<int32_t> cellStart;   // kSkyCellCount + 1 offsets into `stars`
    std::vector<SkyCellBall> balls;   // one per cell

    // The cell's stars whose catalogue index lies in [from, to), as the
    // positions [begin, end) in `stars`.
    struct Run {
        int32_t begin = 0, end = 0;
    };
    Run StarsOf(int cell, int32_t from, int32_t to) const;
};

// Bins stars [0, count) by their directions.
SkyCells BinStars(const Star* stars, int32_t count);
