#include "render/orbit_line_layer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The pixels of a band of rows, 8 bytes each, fit in a core's own cache.
constexpr size_t kBandBytes = 512 * 1024;
// A queue holds this many chunks of lines (32 bytes each) before it is drawn,
// or one for each band if there are more; its room is taken once, so the
// queue never grows.
constexpr uint32_t kChunkLines = 256;
constexpr uint32_t kQueueChunks = 384;
constexpr int kTileShift = 4;  // depth tiles of 16 x 16 pixels

// Without SSE4.1, std::floor and std::ceil are library calls.
int FloorToInt(float v) {
    const int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i));
}
int CeilToInt(float v) {
    const int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i));
}

// Asked once: the C library reads it from a file.
bool HasSecondCore() {
    static const bool secondCore = std::thread::hardware_concurrency() > 1;
    return secondCore;
}

int PowerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

void MultiplyColumnMajor(const double a[16], const double b[16], double out[16]) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
            out[column * 4 + row] = sum;
        }
    }
}
}  // namespace

void OrbitLineLayer::Begin(uint8_t alpha) {
    int viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (open_ && !std::equal(viewport, viewport + 4, viewport_)) End();
    double modelview[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    MultiplyColumnMajor(projection, modelview, clipMatrix_);
    if (open_) {
        // The lines held blend with their own alpha, which the drawing reads
        // from the target: they are drawn before this batch's are queued.
        if (alpha != alpha_) {
            HandOver();
            FinishHandedOver();
        }
        alpha_ = alpha;
        target_.alpha = alpha;
        return;
    }
    open_ = true;
    alpha_ = alpha;
    std::copy(viewport, viewport + 4, viewport_);
    const int width = std::max(viewport_[2], 0), height = std::max(viewport_[3], 0);
    blocksAcross_ = (static_cast<size_t>(width) + 3) / 4;
    // Sized once per view size; cells are emptied as End lays them over the frame.
    const size_t cells = blocksAcross_ * ((static_cast<size_t>(height) + 3) / 4) * 16;
    if (cells_.size() != cells) cells_.assign(cells, 0);
    if (rowOffsets_.size() != static_cast<size_t>(height) || columnOffsets_.size() != static_cast<size_t>(width)) {
        rowOffsets_.resize(static_cast<size_t>(height));
        columnOffsets_.resize(static_cast<size_t>(width));
        for (int y = 0; y < height; ++y) {
            rowOffsets_[y] = static_cast<uint32_t>(((static_cast<size_t>(y >> 2) * blocksAcross_) << 4) + ((y & 3) << 2));
        }
        for (int x = 0; x < width; ++x) columnOffsets_[x] = static_cast<uint32_t>(((x >> 2) << 4) + (x & 3));
    }
    // Rows a power of two: a line's bands are its rows shifted.
    bandShift_ = 2;
    while ((static_cast<size_t>(std::max(width, 1)) * sizeof(uint64_t) << (bandShift_ + 1)) <= kBandBytes) ++bandShift_;
    bands_ = (height + (1 << bandShift_) - 1) >> bandShift_;
    // A line crossing every band always finds room in an empty queue.
    queueChunks_ = std::max(kQueueChunks, static_cast<uint32_t>(bands_));
    for (LineQueue& queue : queues_) {
        if (queue.bandChunks.size() != static_cast<size_t>(bands_)) SizeQueue(queue);
    }
    touched_[0] = touched_[1] = 1 << 30;
    touched_[2] = touched_[3] = -1;
    depthPending_ = true;
    queueWaiting_ = false;
    // GL draws what it has queued while lines are projected.
    glFlush();
}

void OrbitLineLayer::TakeDepth() {
    depthPending_ = false;
    const int width = std::max(viewport_[2], 0), height = std::max(viewport_[3], 0);
    const size_t pixels = static_cast<size_t>(width) * height;
    depth_.resize(pixels);
    target_ = Target{};
    if (pixels == 0) return;
    glReadPixels(viewport_[0], viewport_[1], viewport_[2], viewport_[3], GL_DEPTH_COMPONENT, GL_FLOAT, depth_.data());
    constexpr int kTile = 1 << kTileShift;
    const int tilesAcross = (width + kTile - 1) >> kTileShift;
    const int tilesUp = (height + kTile - 1) >> kTileShift;
    occupied_.assign(static_cast<size_t>(tilesAcross) * tilesUp, 0);
    for (int y = 0; y < height; ++y) {
        const float* row = &depth_[static_cast<size_t>(y) * width];
        uint8_t* tiles = &occupied_[static_cast<size_t>(y >> kTileShift) * tilesAcross];
        for (int x = 0; x < width; ++x) {
            if (row[x] < 1) tiles[x >> kTileShift] = 1;
        }
    }
    // Most of a view is open sky: a line whose pixels cross no occupied tile
    // is drawn without a look at the depth.
    const int sumsAcross = tilesAcross + 1;
    occupiedSums_.assign(static_cast<size_t>(sumsAcross) * (tilesUp + 1), 0);
    for (int ty = 0; ty < tilesUp; ++ty) {
        for (int tx = 0; tx < tilesAcross; ++tx) {
            occupiedSums_[static_cast<size_t>(ty + 1) * sumsAcross + tx + 1] =
                occupied_[static_cast<size_t>(ty) * tilesAcross + tx] +
                occupiedSums_[static_cast<size_t>(ty) * sumsAcross + tx + 1] +
                occupiedSums_[static_cast<size_t>(ty + 1) * sumsAcross + tx] -
                occupiedSums_[static_cast<size_t>(ty) * sumsAcross + tx];
        }
    }
    target_ = Target{cells_.data(), depth_.data(), rowOffsets_.data(), columnOffsets_.data(), occupied_.data(),
                     occupiedSums_.data(), width, height, tilesAcross, alpha_};
    if (queueWaiting_) {
        queueWaiting_ = false;
        StartDrawing(filling_ ^ 1);
    }
}

void OrbitLineLayer::AddStrip(const float (*points)[3], size_t count, const uint8_t rgb[3]) {
    if (cells_.empty() || count < 2) return;
    // What each pixel of these lines adds in Blend: c a + 127 in its lane.
    const uint64_t alpha = alpha_;
    const uint64_t add = (rgb[0] * alpha + 127) | (rgb[2] * alpha + 127) << 16 | (rgb[1] * alpha + 127) << 32 |
                         (255 * alpha + 127) << 48;
    const double* m = clipMatrix_;
    auto toClip = [m](const float p[3], double out[4]) {
        for (int row = 0; row < 4; ++row) out[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row];
    };
    // Window coordinates within the viewport, depth 0 (near) to 1 (far).
    auto toWindow = [this](const double c[4], float out[3]) {
        const double w = 1 / c[3];
        out[0] = static_cast<float>((c[0] * w + 1) * 0.5 * viewport_[2]);
        out[1] = static_cast<float>((c[1] * w + 1) * 0.5 * viewport_[3]);
        out[2] = static_cast<float>((c[2] * w + 1) * 0.5);
    };
    auto inside = [](const double c[4]) {
        return c[0] >= -c[3] && c[0] <= c[3] && c[1] >= -c[3] && c[1] <= c[3] && c[2] >= -c[3] && c[2] <= c[3];
    };
    // Each point's clip and window coordinates serve the line to it and the line from it.
    double clip[2][4];
    float window[2][3];
    bool within[2];
    toClip(points[0], clip[0]);
    within[0] = inside(clip[0]);
    if (within[0]) toWindow(clip[0], window[0]);
    for (size_t i = 1; i < count; ++i) {
        const int from = (i - 1) & 1, to = i & 1;
        const double* a = clip[from];
        double* b = clip[to];
        toClip(points[i], b);
        within[to] = inside(b);
        if (within[to]) toWindow(b, window[to]);
        if (within[from] && within[to]) {
            const float* p = window[from];
            const float* q = window[to];
            Queue(p[0], p[1], p[2], q[0], q[1], q[2], add);
            continue;
        }
        // Clipped to the view volume as GL clips lines: each plane's distance
        // w +- x, w +- y, w +- z must stay >= 0.
        double t0 = 0, t1 = 1;
        bool visible = true;
        for (int axis = 0; axis < 3 && visible; ++axis) {
            for (double sign : {1.0, -1.0}) {
                const double da = a[3] + sign * a[axis], db = b[3] + sign * b[axis];
                if (da < 0 && db < 0) {
                    visible = false;
                    break;
                }
                if (da < 0) t0 = std::max(t0, da / (da - db));
                if (db < 0) t1 = std::min(t1, da / (da - db));
            }
        }
        if (!visible || t0 >= t1) continue;
        float ends[2][3];
        for (int e = 0; e < 2; ++e) {
            const double t = e == 0 ? t0 : t1;
            double c[4];
            for (int k = 0; k < 4; ++k) c[k] = a[k] + (b[k] - a[k]) * t;
            toWindow(c, ends[e]);
        }
        Queue(ends[0][0], ends[0][1], ends[0][2], ends[1][0], ends[1][1], ends[1][2], add);
    }
}

void OrbitLineLayer::Queue(float ax, float ay, float az, float bx, float by, float bz, uint64_t add) {
    const ScreenLine line{{ax, ay, az}, {bx, by, bz}, add};
    const int last = bands_ - 1;
    const int low = std::min(std::max(FloorToInt(std::min(ay, by)) >> bandShift_, 0), last);
    const int high = std::min(std::max(FloorToInt(std::max(ay, by)) >> bandShift_, 0), last);
    LineQueue* queue = &queues_[filling_];
    uint32_t chunksNeeded = 0;
    for (int band = low; band <= high; ++band) chunksNeeded += queue->next[band] == queue->end[band];
    if (queue->chunksTaken + chunksNeeded > queueChunks_) {
        if (depthPending_ && !queueWaiting_) {
            // The first full queue waits for the depth; lines go on into the other.
            queueWaiting_ = true;
            filling_ ^= 1;
            queued_ = 0;
        } else {
            HandOver();
        }
        queue = &queues_[filling_];
    }
    for (int band = low; band <= high; ++band) {
        if (queue->next[band] == queue->end[band]) {
            const uint32_t chunk = queue->chunksTaken++;
            queue->chunks[band * queueChunks_ + queue->bandChunks[band]++] = chunk;
            queue->next[band] = &queue->pool[static_cast<size_t>(chunk) * kChunkLines];
            queue->end[band] = queue->next[band] + kChunkLines;
        }
        *queue->next[band]++ = line;
    }
    ++queued_;
}

void OrbitLineLayer::SizeQueue(LineQueue& queue) const {
    queue.pool.resize(static_cast<size_t>(queueChunks_) * kChunkLines);
    queue.chunks.assign(static_cast<size_t>(bands_) * queueChunks_, 0);
    queue.bandChunks.assign(static_cast<size_t>(bands_), 0);
    queue.next.assign(static_cast<size_t>(bands_), nullptr);
    queue.end.assign(static_cast<size_t>(bands_), nullptr);
    queue.chunksTaken = 0;
}

void OrbitLineLayer::EmptyQueue(LineQueue& queue) {
    std::fill(queue.bandChunks.begin(), queue.bandChunks.end(), 0);
    std::fill(queue.next.begin(), queue.next.end(), nullptr);
    std::fill(queue.end.begin(), queue.end.end(), nullptr);
    queue.chunksTaken = 0;
}

void OrbitLineLayer::HandOver() {
    if (depthPending_) TakeDepth();
    FinishHandedOver();
    if (queued_ == 0) return;
    StartDrawing(filling_);
    filling_ ^= 1;
    queued_ = 0;
}

void OrbitLineLayer::StartDrawing(int queue) {
    nextBand_.next = 0;
    if (HasSecondCore() && bands_ > 1) {
        for (int i = 0; i < 4; ++i) helperTouched_[i] = touched_[i];
        helper_.Start([this, queue] { DrawUntakenBands(queue, helperTouched_); });
        handedOver_ = true;
    } else {
        DrawUntakenBands(queue, touched_);
        EmptyQueue(queues_[queue]);
    }
}

void OrbitLineLayer::FinishHandedOver() {
    if (!handedOver_) return;
    const int queue = filling_ ^ 1;
    DrawUntakenBands(queue, touched_);
    helper_.Wait();
    handedOver_ = false;
    touched_[0] = std::min(touched_[0], helperTouched_[0]);
    touched_[1] = std::min(touched_[1], helperTouched_[1]);
    touched_[2] = std::max(touched_[2], helperTouched_[2]);
    touched_[3] = std::max(touched_[3], helperTouched_[3]);
    EmptyQueue(queues_[queue]);
}

void OrbitLineLayer::DrawUntakenBands(int queue, int touched[4]) {
    const LineQueue& lines = queues_[queue];
    const Target target = target_;
    int drawn[4] = {touched[0], touched[1], touched[2], touched[3]};
    for (size_t band = nextBand_.next++; band < static_cast<size_t>(bands_); band = nextBand_.next++) {
        const int rowLow = static_cast<int>(band) << bandShift_;
        const int rowHigh = std::min(rowLow + (1 << bandShift_), target.height);
        const uint32_t chunks = lines.bandChunks[band];
        for (uint32_t i = 0; i < chunks; ++i) {
            const ScreenLine* first = &lines.pool[static_cast<size_t>(lines.chunks[band * queueChunks_ + i]) * kChunkLines];
            const ScreenLine* end = i + 1 < chunks ? first + kChunkLines : lines.next[band];
            for (const ScreenLine* line = first; line != end; ++line) Line(target, *line, rowLow, rowHigh, drawn);
        }
    }
    for (int i = 0; i < 4; ++i) touched[i] = drawn[i];
}

namespace {
// c a + p (1 - a) in bytes, rounded: (c a + 127 + p (255 - a)) / 255, in
// each 16-bit lane of the cell; `add` holds c a + 127 of each lane, `keep`
// is 255 - a. No lane reaches 65536, so none carries into the next.
#if defined(__SSE2__)
// The lanes multiplied side by side; v / 255 = v * 0x8081 >> 23 for every
// 16-bit v. About half the instructions of the scalar way, in the loop where
// the layer's lines spend most of their time.
class LaneBlend {
public:
    LaneBlend(uint64_t add, uint64_t keep)
        : add_(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&add))),
          keep_(_mm_set1_epi16(static_cast<short>(keep))),
          divide_(_mm_set1_epi16(static_cast<short>(0x8081))) {}
    void Over(uint64_t& cell) const {
        __m128i* at = reinterpret_cast<__m128i*>(&cell);
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(_mm_loadl_epi64(at), keep_), add_);
        _mm_storel_epi64(at, _mm_srli_epi16(_mm_mulhi_epu16(v, divide_), 7));
    }

private:
    __m128i add_, keep_, divide_;
};
#else
class LaneBlend {
public:
    LaneBlend(uint64_t add, uint64_t keep) : add_(add), keep_(keep) {}
    void Over(uint64_t& cell) const {
        constexpr uint64_t kLowBytes = 0x00ff00ff00ff00ff;
        const uint64_t v = add_ + cell * keep_;
        // v / 255 = (v + 1 + v / 256) / 256 in each lane, for v below 65280.
        cell = (v + 0x0001000100010001 + (v >> 8 & kLowBytes)) >> 8 & kLowBytes;
    }

private:
    uint64_t add_, keep_;
};
#endif

// Of the steps 0 to count - 1 of a coordinate v + i step (16.16 fixed
// point), the first and last whose pixel lies in low to high (exclusive);
// false when none does.
bool StepsWithin(int64_t v, int64_t step, int64_t count, int low, int high, int64_t& firstStep, int64_t& lastStep) {
    const int64_t lowest = static_cast<int64_t>(low) << 16, highest = (static_cast<int64_t>(high) << 16) - 1;
    firstStep = 0;
    lastStep = count - 1;
    const int64_t end = v + lastStep * step;
    if (step >= 0) {
        if (v > highest || end < lowest) return false;
        if (v < lowest) firstStep = (lowest - v + step - 1) / step;
        if (end > highest) lastStep = (highest - v) / step;
    } else {
        if (end > highest || v < lowest) return false;
        if (v > highest) firstStep = (v - highest - step - 1) / -step;
        if (end < lowest) lastStep = (v - lowest) / -step;
    }
    return firstStep <= lastStep;
}

// Blends the line's pixels, `count` steps along the major axis from
// `first`, the minor coordinate stepping in 16.16 fixed point; with
// kDepthTested, each pixel only where it is nearer than what is drawn.
template <bool kXMajor, bool kDepthTested>
void BlendSteps(const uint32_t* rows, const uint32_t* columns, uint64_t* cells, int first, int count, int64_t minor,
                int64_t minorStep, const LaneBlend& blend, const uint8_t* occupied,
                int tilesAcross, const float* depthBuffer, int width, float depth, float depthStep) {
    for (int k = first, end = first + count; k < end; ++k, minor += minorStep) {
        const int m = static_cast<int>(minor >> 16);  // floor
        const int x = kXMajor ? k : m, y = kXMajor ? m : k;
        if (kDepthTested) {
            const float d = depth;
            depth += depthStep;
            // GL's default depth test: nearer than what is drawn there.
            // Tiles where nothing was drawn need no look at the depth.
            if (occupied[(y >> kTileShift) * tilesAcross + (x >> kTileShift)] && !(d < depthBuffer[static_cast<size_t>(y) * width + x]))
                continue;
        }
        blend.Over(cells[rows[y] + columns[x]]);
    }
}
}  // namespace

// The pixels GL's line rule gives a one-pixel line: along its major axis,
// every pixel whose centre the line passes from its start (included) to its
// end (left to the next line of a strip), in the row or column the line
// crosses at that centre. The minor coordinate steps in 16.16 fixed point.
void OrbitLineLayer::Line(const Target& t, const ScreenLine& line, int rowLow, int rowHigh, int touched[4]) {
    const float* a = line.a;
    const float* b = line.b;
    const float dx = b[0] - a[0], dy = b[1] - a[1];
    const bool xMajor = std::fabs(dx) >= std::fabs(dy);
    const int major = xMajor ? 0 : 1;
    const float from = a[major], to = b[major];
    if (from == to) return;
    int first, last;
    if (from < to) {
        first = CeilToInt(from - 0.5f);
        last = CeilToInt(to - 0.5f) - 1;
    } else {  // the end is the lower side: the start's pixel is kept, the end's left out
        first = FloorToInt(to - 0.5f) + 1;
        last = FloorToInt(from - 0.5f);
    }
    // Along y, the band's rows; along x, the view's columns.
    first = std::max(first, xMajor ? 0 : rowLow);
    last = std::min(last, xMajor ? t.width - 1 : rowHigh - 1);
    if (first > last) return;
    const float span = to - from;
    const float minorSlope = (xMajor ? dy : dx) / span;
    const float along = first + 0.5f - from;
    int64_t minor = static_cast<int64_t>(((xMajor ? a[1] : a[0]) + along * minorSlope) * 65536.0f);
    const int64_t minorStep = static_cast<int64_t>(minorSlope * 65536.0f);
    // Only the steps whose minor coordinate is in the band's rows (x major)
    // or the view's columns (y major).
    int64_t firstStep, lastStep;
    if (!StepsWithin(minor, minorStep, last - first + 1, xMajor ? rowLow : 0, xMajor ? rowHigh : t.width, firstStep,
                     lastStep))
        return;
    first += static_cast<int>(firstStep);
    last = first + static_cast<int>(lastStep - firstStep);
    minor += firstStep * minorStep;
    const int minorFirst = static_cast<int>(minor >> 16);
    const int minorLast = static_cast<int>((minor + (lastStep - firstStep) * minorStep) >> 16);
    const int low[2] = {first, std::min(minorFirst, minorLast)}, high[2] = {last, std::max(minorFirst, minorLast)};
    const int xi = xMajor ? 0 : 1, yi = 1 - xi;
    const int x0 = low[xi], y0 = low[yi], x1 = high[xi], y1 = high[yi];  // inclusive
    const int sumsAcross = t.tilesAcross + 1;
    const int32_t* sums = t.occupiedSums;
    const int tx0 = x0 >> kTileShift, ty0 = y0 >> kTileShift, tx1 = (x1 >> kTileShift) + 1, ty1 = (y1 >> kTileShift) + 1;
    const bool depthTested = sums[ty1 * sumsAcross + tx1] - sums[ty0 * sumsAcross + tx1] -
                                 sums[ty1 * sumsAcross + tx0] + sums[ty0 * sumsAcross + tx0] !=
                             0;
    // The depth only where there is something to test it against.
    float depth = 0, depthSlope = 0;
    if (depthTested) {
        depthSlope = (b[2] - a[2]) / span;
        depth = a[2] + (along + static_cast<float>(firstStep)) * depthSlope;
    }
    const LaneBlend lanes(line.add, 255 - t.alpha);
    const int count = last - first + 1;
    auto blend = [&](auto xMajorTag, auto depthTestedTag) {
        BlendSteps<decltype(xMajorTag)::value, decltype(depthTestedTag)::value>(
            t.rowOffsets, t.columnOffsets, t.cells, first, count, minor, minorStep, lanes,
            t.occupied, t.tilesAcross, t.depth, t.width, depth, depthSlope);
    };
    using Yes = std::true_type;
    using No = std::false_type;
    if (xMajor) {
        depthTested ? blend(Yes{}, Yes{}) : blend(Yes{}, No{});
    } else {
        depthTested ? blend(No{}, Yes{}) : blend(No{}, No{});
    }
    touched[0] = std::min(touched[0], x0);
    touched[1] = std::min(touched[1], y0);
    touched[2] = std::max(touched[2], x1 + 1);
    touched[3] = std::max(touched[3], y1 + 1);
}

void OrbitLineLayer::End() {
    if (!open_) return;
    open_ = false;
    HandOver();
    FinishHandedOver();
    const int x0 = touched_[0], y0 = touched_[1], x1 = touched_[2], y1 = touched_[3];
    if (x0 >= x1 || y0 >= y1) return;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_DEPTH_BUFFER_BIT | GL_TRANSFORM_BIT |
                 GL_CURRENT_BIT | GL_VIEWPORT_BIT);
    // The viewport the lines were drawn for: a batch begun in another has
    // the layer laid over first.
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    // A texture as large as the view where GL allows one (Windows' own
    // renderer stops at 1024 x 1024); else the layer goes over in tiles.
    GLint largest = 1024;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const int needed[2] = {std::min(PowerOfTwoAtLeast(viewport_[2]), static_cast<int>(largest)),
                           std::min(PowerOfTwoAtLeast(viewport_[3]), static_cast<int>(largest))};
    if (texture_ == 0) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (textureSize_[0] != needed[0] || textureSize_[1] != needed[1]) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, needed[0], needed[1], 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        textureSize_[0] = needed[0];
        textureSize_[1] = needed[1];
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, viewport_[2], 0, viewport_[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    for (int ty = y0; ty < y1; ty += textureSize_[1]) {
        for (int tx = x0; tx < x1; tx += textureSize_[0]) {
            const int tw = std::min(textureSize_[0], x1 - tx), th = std::min(textureSize_[1], y1 - ty);
            CompositeTile(tx, ty, tw, th);
        }
    }
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    // GL draws the layer's quads while the next lines are projected.
    glFlush();
}

// The layer's pixels from (x, y), w x h, through the texture, which they fit;
// the cells are emptied on the way.
void OrbitLineLayer::CompositeTile(int x, int y, int w, int h) {
    texels_.resize(static_cast<size_t>(w) * h);
    // The helper thread packs the upper rows meanwhile.
    const int middle = y + h / 2;
    const bool shared = HasSecondCore() && h >= 64;
    if (shared) helper_.Start([this, x, y, w, h, middle] { PackRows(x, y, w, middle, y + h); });
    PackRows(x, y, w, y, shared ? middle : y + h);
    if (shared) helper_.Wait();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texels_.data());
    const float s = static_cast<float>(w) / textureSize_[0], t = static_cast<float>(h) / textureSize_[1];
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(x, y);
    glTexCoord2f(s, 0);
    glVertex2i(x + w, y);
    glTexCoord2f(s, t);
    glVertex2i(x + w, y + h);
    glTexCoord2f(0, t);
    glVertex2i(x, y + h);
    glEnd();
}

void OrbitLineLayer::PackRows(int x, int y, int w, int rowLow, int rowHigh) {
    uint32_t* out = &texels_[static_cast<size_t>(rowLow - y) * w];
    for (int row = rowLow; row < rowHigh; ++row) {
        for (int column = x; column < x + w; ++column) {
            uint64_t& cell = cells_[CellIndex(column, row)];
            // Red and blue in place, green and alpha down to bytes 1 and 3.
            *out++ = static_cast<uint32_t>((cell & 0x00ff00ff) | (cell >> 24 & 0xff00ff00));
            cell = 0;
        }
    }
}

void OrbitLineLayer::Free() {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    texture_ = 0;
    textureSize_[0] = textureSize_[1] = 0;
    helper_.Stop();
    cells_ = {};
    for (LineQueue& queue : queues_) queue = LineQueue{};
    bands_ = 0;
    filling_ = 0;
    queued_ = 0;
    handedOver_ = false;
    depthPending_ = false;
    queueWaiting_ = false;
    open_ = false;
    depth_ = {};
    rowOffsets_ = {};
    columnOffsets_ = {};
    occupied_ = {};
    occupiedSums_ = {};
    target_ = Target{};
    texels_ = {};
}
