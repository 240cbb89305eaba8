#pragma once
// Bodies smaller than a pixel on screen, drawn together as one-pixel points of
// their colour. Each point is lit as the middle of the body's visible face
// (its normal points at the viewer) and its alpha is the share of the pixel
// the body would cover, so a tenth-of-a-pixel asteroid stays as faint as it
// would be as geometry instead of lighting a whole pixel.
#include <cstdint>
#include <vector>

#include "render/drawing_queue.h"

struct BodyPoint {
    float position[3];
    float normal[3];
    uint8_t color[4];
};

// Below this on-screen diameter (pixels) a body is drawn as a point, unless a
// view asks for every body as geometry (SceneView::pointBodyDiameter 0).
constexpr double kPointBodyDiameter = 1.0;

// The share of one pixel covered by a disc of the given radius in pixels, 0 to 1.
double PixelCoverage(double pixelRadius);

class BodyPointBatch {
public:
    void Clear() { points_.clear(); }
    // A body at p seen from viewer; colour bytes and its radius on screen.
    void Add(const double p[3], const double viewer[3], uint8_t red, uint8_t green, uint8_t blue,
             double pixelRadius);
    int32_t Size() const { return static_cast<int32_t>(points_.size()); }
    // Draws every point with the current lighting, blended, depth-tested,
    // without texture; leaves blending off.
    void Draw(DrawingQueue& queue) const;

private:
    std::vector<BodyPoint> points_;
};
