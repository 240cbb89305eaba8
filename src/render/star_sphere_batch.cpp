#include "render/star_sphere_batch.h"

#include <algorithm>
#include <cmath>

#include "gl.h"
#include "render/catalogue_draw.h"
#include "render/drawing_queue.h"
#include "render/view_volume.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180;
constexpr int kSlices = 4;
constexpr int kStacks = 4;
constexpr int kVerticesPerSphere = kSlices * kStacks * 4;

struct Point {
    float x, y, z;
};

// The unit sphere's quads as gluSphere (4 slices, 4 stacks, texture
// coordinates on) emits them: per stack a quad strip of (upper, lower) pairs
// around the z axis, taken here quad by quad in the strip's winding. The
// trigonometry is kept in floats, as GLU keeps it. The quads share their
// corners: 14 distinct points (the two poles and three rings of four), so a
// sphere is sent as 14 vertices and 64 indices rather than 64 vertices.
struct UnitSphere {
    Point corners[kVerticesPerSphere];
    int cornerCount = 0;
    uint8_t quadCorners[kVerticesPerSphere];  // four per quad, into corners
    UnitSphere() {
        float sinSlice[kSlices + 1], cosSlice[kSlices + 1];
        for (int i = 0; i < kSlices; ++i) {
            const float angle = static_cast<float>(2 * kPi * i / kSlices);
            sinSlice[i] = std::sin(angle);
            cosSlice[i] = std::cos(angle);
        }
        sinSlice[kSlices] = sinSlice[0];
        cosSlice[kSlices] = cosSlice[0];
        float sinStack[kStacks + 1], cosStack[kStacks + 1];
        for (int j = 0; j <= kStacks; ++j) {
            const float angle = static_cast<float>(kPi * j / kStacks);
            sinStack[j] = std::sin(angle);
            cosStack[j] = std::cos(angle);
        }
        sinStack[0] = sinStack[kStacks] = 0;  // the poles come to a point
        int n = 0;
        for (int j = 0; j < kStacks; ++j) {
            auto upper = [&](int i) { return Point{sinStack[j + 1] * sinSlice[i], sinStack[j + 1] * cosSlice[i], cosStack[j + 1]}; };
            auto lower = [&](int i) { return Point{sinStack[j] * sinSlice[i], sinStack[j] * cosSlice[i], cosStack[j]}; };
            for (int i = 0; i < kSlices; ++i) {
                quadCorners[n++] = Corner(upper(i));
                quadCorners[n++] = Corner(lower(i));
                quadCorners[n++] = Corner(lower(i + 1));
                quadCorners[n++] = Corner(upper(i + 1));
            }
        }
    }
    // The index of the point among the corners, added when new.
    uint8_t Corner(const Point& p) {
        for (int k = 0; k < cornerCount; ++k) {
            const Point& c = corners[k];
            if (c.x == p.x && c.y == p.y && c.z == p.z) return static_cast<uint8_t>(k);
        }
        corners[cornerCount] = p;
        return static_cast<uint8_t>(cornerCount++);
    }
};

const UnitSphere& Unit() {
    static const UnitSphere unit;
    return unit;
}

}  // namespace

void StarSphereBatch::Place(const Star* stars, int32_t count, const StarSizes& sizes) {
    const UnitSphere& unit = Unit();
    count = count > 0 ? count : 0;
    const float key[3] = {sizes.sphereRadius, sizes.baseSize, sizes.sizeSlope};
    if (stars == placedFrom_ && count == stars_ && std::equal(key, key + 3, placedSizes_)) return;
    placedFrom_ = stars;
    std::copy(key, key + 3, placedSizes_);
    stars_ = count;
    vertices_.resize(static_cast<size_t>(stars_) * unit.cornerCount * 3);
    colors_.resize(static_cast<size_t>(stars_) * unit.cornerCount * 3);
    balls_.resize(static_cast<size_t>(stars_));
    float* v = vertices_.data();
    uint8_t* c = colors_.data();
    for (int32_t s = 0; s < stars_; ++s) {
        const Star& star = stars[s];
        const double radius = (star.color[0] + star.color[1] + star.color[2]) * sizes.sizeSlope + sizes.baseSize;
        // DrawStar's matrix: rotate by the first angle about y, by minus the
        // second about x, move out to the sphere and scale to the star's radius.
        const double ra = star.rightAscension * kRadiansPerDegree;
        const double dec = -star.declination * kRadiansPerDegree;
        const double cr = std::cos(ra), sr = std::sin(ra), cd = std::cos(dec), sd = std::sin(dec);
        auto place = [&](double x, double y0, double z0, float* out) {
            const double y = y0 * cd - z0 * sd;
            const double z = y0 * sd + z0 * cd;
            out[0] = static_cast<float>(x * cr + z * sr);
            out[1] = static_cast<float>(y);
            out[2] = static_cast<float>(-x * sr + z * cr);
        };
        for (int k = 0; k < unit.cornerCount; ++k) {
            const Point& u = unit.corners[k];
            place(radius * u.x, radius * u.y, sizes.sphereRadius + radius * u.z, v);
            v += 3;
            *c++ = star.color[0];
            *c++ = star.color[1];
            *c++ = star.color[2];
        }
        // The quads lie within the sphere their corners are on; a little
        // over, so rounding never leaves a corner outside.
        Ball& ball = balls_[s];
        place(0, 0, sizes.sphereRadius, ball.centre);
        ball.radius = static_cast<float>(std::fabs(radius) * 1.001 + 1e-3);
    }
}

int32_t StarSphereBatch::Draw(DrawingQueue& queue) {
    if (stars_ == 0) return 0;
    const UnitSphere& unit = Unit();
    const size_t valuesPerSphere = static_cast<size_t>(unit.cornerCount) * 3;
    // The spheres are clipped as geometry; the pixel of margin only covers rounding.
    const ViewVolume volume = CurrentViewVolume(1);
    sentVertices_.clear();
    sentColors_.clear();
    sentIndices_.clear();
    int32_t sent = 0;
    for (int32_t s = 0; s < stars_; ++s) {
        if (!BallMayBeSeen(volume, balls_[s].centre, balls_[s].radius)) continue;
        const size_t at = static_cast<size_t>(s) * valuesPerSphere;
        sentVertices_.insert(sentVertices_.end(), vertices_.begin() + at, vertices_.begin() + at + valuesPerSphere);
        sentColors_.insert(sentColors_.end(), colors_.begin() + at, colors_.begin() + at + valuesPerSphere);
        const unsigned first = static_cast<unsigned>(sent) * unit.cornerCount;
        for (uint8_t corner : unit.quadCorners) sentIndices_.push_back(first + corner);
        ++sent;
    }
    if (sent == 0) return 0;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, sentVertices_.data());
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, sentColors_.data());
    glDrawElements(GL_QUADS, static_cast<GLsizei>(sentIndices_.size()), GL_UNSIGNED_INT, sentIndices_.data());
    queue.NotePrimitives(sentIndices_.size() / 2);  // two triangles a quad
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    return sent;
}
