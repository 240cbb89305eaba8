#pragma once
// The brightest stars as the small quadric spheres they have always been, all
// in one draw. Each star's 4 x 4 sphere (the shared quadric's gluSphere: four
// quad strips from pole to pole) is placed on the CPU where its own matrix
// would put it, so the frame costs one draw call instead of a thousand
// matrix changes and list calls.
#include <cstdint>
#include <vector>

#include "bodies/stars.h"

struct StarSizes;

class StarSphereBatch {
public:
    // Fills the batch with stars [0, count) at the given sizes, in the stars'
    // frame: the quads of each sphere in gluSphere's order and winding.
    void Build(const Star* stars, int32_t count, const StarSizes& sizes);
    // Draws what Build filled (vertex and colour arrays, GL_QUADS).
    void Draw() const;
    int32_t Stars() const { return stars_; }
    const std::vector<float>& Vertices() const { return vertices_; }

private:
    std::vector<float> vertices_;   // x, y, z per vertex, four per quad
    std::vector<uint8_t> colors_;   // red, green, blue per vertex
    int32_t stars_ = 0;
};
