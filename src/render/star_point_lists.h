#pragma once
// The stars past the sphere-drawn ones as points, compiled into display
// lists so a frame replays them instead of sending the catalogue's 117 000
// vertices again (in Mesa's software GL that halves the star field's cost).
// There is one list per sky cell and size class, and a frame calls only the
// lists of the cells its view may show.
#include <cstdint>
#include <vector>

#include "bodies/star_brightness.h"
#include "bodies/stars.h"
#include "render/drawing_queue.h"

class StarPointLists {
public:
    // Draws records [first, last) of the catalogue as points in their point
    // colours, added to what is there, each size class at its diameter for
    // the smaller viewport side; only the cells whose stars may lie in the
    // view of the current matrices and viewport, widened by the largest
    // point's reach.
    // The lists are compiled again when the catalogue or the range differ
    // from the last call. Returns the number of points sent, also noted in
    // the queue.
    int32_t Draw(DrawingQueue& queue, const StarCatalogue& catalogue, int32_t first, int32_t last, int viewportWidth,
                 int viewportHeight, float displayScale = 1.0f);
    // Gives back the lists; with the rendering context current.
    void Free();

private:
    void Compile(const StarCatalogue& catalogue, int32_t first, int32_t last);
    static int ListIndex(int cell, int sizeClass) { return cell * kStarPointSizes + sizeClass; }
    unsigned lists_ = 0;  // one per cell and size class, at ListIndex
    std::vector<int32_t> pointsIn_;  // points compiled into each list, at ListIndex
    const StarCatalogue* catalogue_ = nullptr;
    int32_t first_ = 0, last_ = 0;
};
