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
#include "render/drawing_queue.h"

struct StarSizes;

class StarSphereBatch {
public:
    // Places the spheres of stars [0, count) at the given sizes, in the
    // stars' frame: each sphere's corners, drawn as quads in gluSphere's
    // order and winding. Does nothing when the stars and sizes are those of last time.
    void Place(const Star* stars, int32_t count, const StarSizes& sizes);
    // Draws the placed spheres that reach into the view of the current
    // matrices and viewport (vertex and colour arrays, GL_QUADS), in
    // catalogue order, so a later star still covers an earlier one where
    // they overlap. Returns how many were sent.
    int32_t Draw(DrawingQueue& queue);
    int32_t Stars() const { return stars_; }

private:
    struct Ball {
        float centre[3];
        float radius;
    };
    std::vector<float> vertices_;   // x, y, z per vertex: each sphere's corners
    std::vector<uint8_t> colors_;   // red, green, blue per vertex
    std::vector<Ball> balls_;       // per star: the ball its sphere fills
    std::vector<float> sentVertices_;  // this frame's spheres, copied from the above
    std::vector<uint8_t> sentColors_;
    std::vector<unsigned> sentIndices_;  // four per quad, into the sent vertices
    int32_t stars_ = 0;
    // What the placed spheres were made from.
    const Star* placedFrom_ = nullptr;
    float placedSizes_[3] = {0, 0, 0};
};
