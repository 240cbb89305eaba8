#include "render/star_sphere_batch.h"

#include <cmath>

#include "gl.h"
#include "render/catalogue_draw.h"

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
// trigonometry is kept in floats, as GLU keeps it.
struct UnitSphere {
    Point quads[kVerticesPerSphere];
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
                quads[n++] = upper(i);
                quads[n++] = lower(i);
                quads[n++] = lower(i + 1);
                quads[n++] = upper(i + 1);
            }
        }
    }
};

}  // namespace

void StarSphereBatch::Build(const Star* stars, int32_t count, const StarSizes& sizes) {
    static const UnitSphere unit;
    stars_ = count > 0 ? count : 0;
    vertices_.resize(static_cast<size_t>(stars_) * kVerticesPerSphere * 3);
    colors_.resize(static_cast<size_t>(stars_) * kVerticesPerSphere * 3);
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
        for (const Point& u : unit.quads) {
            const double x = radius * u.x;
            const double y0 = radius * u.y;
            const double z0 = sizes.sphereRadius + radius * u.z;
            const double y = y0 * cd - z0 * sd;
            const double z = y0 * sd + z0 * cd;
            *v++ = static_cast<float>(x * cr + z * sr);
            *v++ = static_cast<float>(y);
            *v++ = static_cast<float>(-x * sr + z * cr);
            *c++ = star.color[0];
            *c++ = star.color[1];
            *c++ = star.color[2];
        }
    }
}

void StarSphereBatch::Draw() const {
    if (stars_ == 0) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices_.data());
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, colors_.data());
    glDrawArrays(GL_QUADS, 0, stars_ * kVerticesPerSphere);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}
