#pragma once
// The brightest stars as the small quadric spheres they have always been, all
// in one draw. Each star's 4 x 4 sphere (the shared quadric's gluSphere: four
// quad strips from pole to pole) is placed on the CPU where its own matrix
// would put it, so the frame costs one draw call instead of a thousand
// matrix changes and list calls. The placed spheres are kept until the stars
// or their sizes change, and a frame sends only those its view may show.
#include <cstdint>
#include <vector>

#include "bodies/stars.h"

struct StarSizes;

class StarSphereBatch {
public:
    // Places the spheres of stars [0, count) at the given sizes, in the
    // stars' frame: the quads of each sphere in gluSphere's order and
    // winding. Does nothing when the stars and sizes are those of last time.
    void Place(const Star* stars, int32_t count, const StarSizes& sizes);
    // Draws the placed spheres that reach into the view of the current
    // matrices in a viewport of the given size (vertex and colour arrays,
    // GL_QUADS), in catalogue order, so a later star still covers an earlier
    // one where they overlap. Returns how many were sent.
    int32_t Draw(int viewportWidth, int viewportHeight);
    int32_t Stars() const { return stars_; }
    const std::vector<float>& Vertices() const { return vertices_; }

private:
    struct Ball {
        float centre[3];
        float radius;
    };
    std::vector<float> vertices_;   // x, y, z per vertex, four per quad
    std::vector<uint8_t> colors_;   // red, green, blue per vertex
    std::vector<Ball> balls_;       // per star: the ball its sphere fills
    std::vector<float> sentVertices_;  // this frame's spheres, copied from the above
    std::vector<uint8_t> sentColors_;
    int32_t stars_ = 0;
    // What the placed spheres were made from.
    const Star* placedFrom_ = nullptr;
    float placedSizes_[3] = {0, 0, 0};
};
