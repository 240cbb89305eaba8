#pragma once
// The stars past the sphere-drawn ones as points, compiled into display
// lists, one per size class, so a frame replays them instead of sending the
// catalogue's 117 000 vertices again (in Mesa's software GL that halves the
// star field's cost).
#include <cstdint>

#include "bodies/star_brightness.h"
#include "bodies/stars.h"

class StarPointLists {
public:
    // Draws records [first, last) of the catalogue as points in their point
    // colours, added to what is there, each size class at its diameter for
    // the smaller viewport side. The lists are compiled again when the
    // catalogue or the range differ from the last call.
    void Draw(const StarCatalogue& catalogue, int32_t first, int32_t last, int viewportSide);
    // Gives back the lists; with the rendering context current.
    void Free();

private:
    void Compile(const StarCatalogue& catalogue, int32_t first, int32_t last);
    unsigned lists_ = 0;  // kStarPointSizes consecutive lists, by size class
    const StarCatalogue* catalogue_ = nullptr;
    int32_t first_ = 0, last_ = 0;
};
