#pragma once
// Catalogue orbit lines drawn by the processor into a layer the size of the
// view, then laid over the frame as one textured quad. A software rasterizer
// spends about a microsecond on each thin blended line (setup, binning into
// tiles, and whole 4x4 pixel blocks shaded for a one-pixel line); with every
// orbit line shown that is over half a million lines a frame. Here a line
// costs a few nanoseconds a pixel.
//
// Each pixel of the layer holds what the lines crossing it, and not hidden by
// the depth of what is already drawn, leave when blended one after another
// over nothing, in GL's way (a line of colour c and alpha a turns p into
// c a + p (1 - a)): colour premultiplied by its cover, and the cover in
// alpha. Laid over the frame with (1, 1 - source alpha) that gives what the
// same lines blended straight into the frame give, up to rounding.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gl.h"
#include "render/helper_thread.h"

class OrbitLineLayer {
public:
    // Takes GL's current viewport, matrices and depth buffer; `alpha` is the
    // alpha of every line of the batch. Reading the depth waits for GL to
    // finish what it has queued, so it is put off: GL is set drawing, and
    // lines are projected and queued meanwhile, as many as both queues hold.
    // While the layer holds lines not yet laid over the frame, a batch begun
    // in the same viewport joins them, drawn after them and laid over with
    // them at End: laying the layer over costs a software rasterizer a
    // textured pixel for every pixel of the view, however few lines it
    // holds. GL must have drawn nothing where the lines are since the first
    // of those batches began (the depth is read once for all of them). In
    // another viewport the lines held are laid over first.
    void Begin(uint8_t alpha);
    // Joined lines in the current object coordinates, as GL_LINE_STRIP: from
    // each of the `count` points to the next, in colour `rgb`. Each point is
    // projected once.
    void AddStrip(const float (*points)[3], size_t count, const uint8_t rgb[3]);
    // Blends the layer over the frame and empties it; nothing when it holds
    // no lines. Leaves GL's state as it found it.
    void End();
    // The texture and memory, when the context goes away.
    void Free();

private:
    // A line in window coordinates (x, y, depth), queued for the bands of
    // rows it crosses, with its colour as Blend adds it (32 bytes).
    struct ScreenLine {
        float a[3];
        float b[3];
        uint64_t add;
    };
    // What drawing a band reads. Each drawing thread works from its own
    // copy, so blending never reads a cache line that the projecting thread
    // writes as it queues lines.
    struct Target {
        uint64_t* cells = nullptr;
        const float* depth = nullptr;
        const uint32_t* rowOffsets = nullptr;     // cell index = rowOffsets[y] + columnOffsets[x]
        const uint32_t* columnOffsets = nullptr;
        const uint8_t* occupied = nullptr;
        const int32_t* occupiedSums = nullptr;  // occupied tiles below and left of each tile corner
        int width = 0, height = 0, tilesAcross = 0;
        uint32_t alpha = 0;
    };
    // GL's depth of the viewport into depth_, and which of its tiles hold
    // anything; then the lines can be drawn, first those of a queue that
    // waited for it.
    void TakeDepth();
    // Ends a and b in registers: read back from memory as wider loads, the
    // stores that wrote them would have to drain first.
    void Queue(float ax, float ay, float az, float bx, float by, float bz, uint64_t add);
    // Lines are queued band by band: a band's pixels stay in the processor's
    // cache while its lines are drawn, where the whole layer would not (lines
    // drawn in the order given spread over all of it). There are two queues.
    // A full one is handed over: where the machine has a second core, a
    // helper thread draws its bands while this one goes on projecting lines
    // into the other queue (GL has no drawing of its own queued then), and
    // the next hand-over first helps draw the bands not yet taken. A queue's
    // lines all come before the next one's, so every pixel sees its lines
    // blended in the order given.
    void HandOver();
    // Queue `queue`'s bands drawn: by the helper thread where there is one
    // (FinishHandedOver waits for it), else here and now.
    void StartDrawing(int queue);
    // Waits for the queue handed over last to be drawn, drawing bands of it meanwhile.
    void FinishHandedOver();
    // Draws bands of queue `queue` until none is left untaken; widens `touched` by the pixels drawn.
    void DrawUntakenBands(int queue, int touched[4]);
    void CompositeTile(int x, int y, int w, int h);
    // Rows rowLow to rowHigh of the tile at (x, y), w wide, into texels_, the cells emptied.
    void PackRows(int x, int y, int w, int rowLow, int rowHigh);
    // The line's pixels in rows rowLow to rowHigh (exclusive); widens
    // `touched` to take them in.
    static void Line(const Target& target, const ScreenLine& line, int rowLow, int rowHigh, int touched[4]);
    // Pixels are kept in blocks of 4 x 4, two cache lines each, so a line
    // of any slope finds its next pixel mostly in the block it is in.
    size_t CellIndex(int x, int y) const { return rowOffsets_[y] + columnOffsets_[x]; }

    int viewport_[4] = {};
    double clipMatrix_[16] = {};  // projection x modelview, column-major
    unsigned alpha_ = 0;          // 0 to 255
    size_t blocksAcross_ = 0;
    // Premultiplied red, blue, green and alpha, each in the low byte of a
    // 16-bit lane, so a pixel blends with one multiplication; in blocks,
    // emptied by End.
    std::vector<uint64_t> cells_;
    std::vector<float> depth_;     // GL's depth buffer of the viewport, rows bottom up
    std::vector<uint32_t> rowOffsets_, columnOffsets_;  // of CellIndex
    std::vector<uint8_t> occupied_;  // per depth tile: something drew depth there
    std::vector<int32_t> occupiedSums_;  // of Target
    Target target_;
    std::vector<uint32_t> texels_;   // a tile of the touched rectangle in rows, for the texture
    int bandShift_ = 2;  // a band is 1 << bandShift_ rows, at least 4
    int bands_ = 0;
    // A queue's lines, in chunks taken from one pool as each band needs one,
    // so the pool fills up however unevenly the lines of a view crowd into
    // the bands. Kept between frames, so reused.
    struct LineQueue {
        std::vector<ScreenLine> pool;
        std::vector<uint32_t> chunks;       // band b's chunks in order from b * queueChunks_
        std::vector<uint32_t> bandChunks;   // how many each band has
        std::vector<ScreenLine*> next;      // where the band's next line goes ...
        std::vector<ScreenLine*> end;       // ... up to the end of its last chunk (equal: a chunk is needed)
        uint32_t chunksTaken = 0;
    };
    void SizeQueue(LineQueue& queue) const;
    static void EmptyQueue(LineQueue& queue);
    LineQueue queues_[2];
    uint32_t queueChunks_ = 0;  // chunks in a queue's pool
    int filling_ = 0;             // the queue lines go to
    size_t queued_ = 0;           // lines in it
    bool handedOver_ = false;     // the other queue is being drawn
    bool open_ = false;           // begun, not yet laid over
    bool depthPending_ = false;   // Begin put off reading the depth
    bool queueWaiting_ = false;   // the other queue is full, waiting for the depth
    // Of the queue being drawn, the first band not yet taken; on a cache line
    // of its own, as both threads take bands from it.
    struct alignas(64) BandCounter {
        std::atomic<size_t> next{0};
    } nextBand_;
    HelperThread helper_;
    int helperTouched_[4] = {};
    int touched_[4] = {};          // x0, y0, x1, y1 (exclusive); empty when x0 >= x1
    GLuint texture_ = 0;
    int textureSize_[2] = {};
};
