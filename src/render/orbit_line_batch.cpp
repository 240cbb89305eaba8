#include "render/orbit_line_batch.h"

#include <algorithm>
#include <cmath>

#include "gl.h"
#include "render/drawing_queue.h"
#include "render/orbit_line_layer.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;
// Largest distance (pixels) between a chord of the thinned line and the orbit.
constexpr double kLargestStray = 0.4;
// Divisors of the arc length, largest first.
constexpr int kSampleSteps[] = {10, 6, 5, 3, 2, 1};
// Samples per arc: a divisor of the 360 samples.
constexpr int kArcSamples = 30;
constexpr double kArcBoundMargin = 1.25;
// Vertices handed to GL at a time (an even number: whole lines).
constexpr size_t kChunkVertices = 16384;
}  // namespace

int OrbitSampleStep(double pixelRadius, double eccentricity) {
    if (!(pixelRadius > 0) || !std::isfinite(pixelRadius)) return pixelRadius > 0 ? 1 : kSampleSteps[0];
    if (!(eccentricity >= 0) || eccentricity >= 0.95) return 1;
    // A chord spanning angle t on a circle of radius r strays r t^2 / 8 from it.
    const double widestAngle = std::sqrt(8 * kLargestStray / pixelRadius);
    // Angle swept per sample at perihelion relative to the mean motion.
    const double e = eccentricity;
    const double perihelionRate = (1 + e) * (1 + e) / std::pow(1 - e * e, 1.5);
    const double anglePerSample = kTwoPi / kOrbitPointCount * perihelionRate;
    for (int step : kSampleSteps) {
        if (step * anglePerSample <= widestAngle) return step;
    }
    return 1;
}

void OrbitLineBatch::Put(const float p[3], const uint8_t rgba[4]) {
    vertices_.push_back(OrbitLineVertex{{p[0], p[1], p[2]}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
    if (drawing_ && vertices_.size() >= kChunkVertices) Flush();
}

void OrbitLineBatch::PutStrip(int count, const uint8_t rgba[4]) {
    if (count < 2) return;
    lines_ += count - 1;
    if (drawing_ && layer_ != nullptr) {
        if (!layerStarted_) layer_->Begin(rgba[3]);
        layerStarted_ = true;
        layer_->AddStrip(strip_, static_cast<size_t>(count), rgba);
        return;
    }
    for (int i = 0; i + 1 < count; ++i) {
        Put(strip_[i], rgba);
        Put(strip_[i + 1], rgba);
    }
}

void OrbitLineBatch::AddOrbit(const OrbitBlock& record, const ScreenScale& scale, const uint8_t rgba[4]) {
    if (!HasPath(record)) return;
    // The curve's radius on screen is taken as the orbit's reach from the Sun:
    // never less than it really is along the path.
    const double reach = std::fabs(record.semiMajorAxis) * (1 + std::fabs(record.eccentricity));
    auto point = [&](int i, double out[3]) { PathPoint(record, i % kOrbitPointCount, out[0], out[1], out[2]); };
    // Arcs of kArcSamples samples: skipped when wholly out of view, thinned
    // by their own distance from the viewer. Arcs in view one after another
    // make one strip: an arc's last sample is the next one's first.
    int stripPoints = 0;
    double start[3], middle[3], end[3];
    point(0, end);
    for (int first = 0; first < kOrbitPointCount; first += kArcSamples) {
        std::copy(end, end + 3, start);  // the last arc's end
        point(first + kArcSamples / 2, middle);
        point(first + kArcSamples, end);
        // A short arc lies within the ball around its middle sample through
        // its farther end; the margin allows for the samples' uneven spacing.
        double bound = 0;
        for (const double* p : {start, end}) {
            const double d = std::sqrt((p[0] - middle[0]) * (p[0] - middle[0]) + (p[1] - middle[1]) * (p[1] - middle[1]) +
                                       (p[2] - middle[2]) * (p[2] - middle[2]));
            bound = std::max(bound, d * kArcBoundMargin);
        }
        if (!BallMayBeSeen(scale.volume, middle, bound)) {
            PutStrip(stripPoints, rgba);
            stripPoints = 0;
            continue;
        }
        const double nearest = EyeDepth(scale, middle) - bound;
        const double pixelRadius = nearest > 0 ? reach * scale.focalPixels / nearest : HUGE_VAL;
        const int step = OrbitSampleStep(pixelRadius, record.eccentricity);
        // The arc's ends and middle are worked out already.
        auto sample = [&](int i, double computed[3]) -> const double* {
            if (i == first) return start;
            if (i == first + kArcSamples) return end;
            if (i == first + kArcSamples / 2) return middle;
            point(i, computed);
            return computed;
        };
        for (int i = stripPoints == 0 ? first : first + step; i <= first + kArcSamples; i += step) {
            double computed[3];
            const double* p = sample(i, computed);
            float* out = strip_[stripPoints++];
            out[0] = static_cast<float>(p[0]);
            out[1] = static_cast<float>(p[1]);
            out[2] = static_cast<float>(p[2]);
        }
    }
    PutStrip(stripPoints, rgba);
    ++orbits_;
}

void OrbitLineBatch::AddClockHand(const double p[3], const uint8_t rgba[4]) {
    strip_[0][0] = strip_[0][1] = strip_[0][2] = 0;
    strip_[1][0] = static_cast<float>(p[0]);
    strip_[1][1] = static_cast<float>(p[1]);
    strip_[1][2] = static_cast<float>(p[2]);
    PutStrip(2, rgba);
}

void OrbitLineBatch::Begin(DrawingQueue* queue, OrbitLineLayer* layer) {
    vertices_.clear();
    orbits_ = 0;
    lines_ = 0;
    drawing_ = queue != nullptr;
    queue_ = queue;
    layer_ = layer;
    layerStarted_ = false;
    if (!drawing_) return;
    vertices_.reserve(kChunkVertices);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
}

void OrbitLineBatch::Flush() {
    if (vertices_.empty()) return;
    glVertexPointer(3, GL_FLOAT, sizeof(OrbitLineVertex), vertices_[0].position);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(OrbitLineVertex), vertices_[0].color);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size()));
    // A software rasterizer bins every line into each screen tile it crosses:
    // at full scale with every orbit line, a frame's lines held at once came to about 95 MB.
    queue_->NotePrimitives(vertices_.size() / 2);
    queue_->FlushIfMuchQueued();
    vertices_.clear();
}

void OrbitLineBatch::End() {
    if (!drawing_) return;
    Flush();
    drawing_ = false;
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_LIGHTING);
}
