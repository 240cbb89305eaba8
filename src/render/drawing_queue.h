#pragma once
// Keeps the drawing GL has queued but not yet handed to its rasterizer to a
// bounded amount.
//
// A software rasterizer bins each primitive into the screen tiles it covers
// and keeps the binned work until it draws it: at full scale (118 000 stars,
// 6 000 asteroids, 400 comet heads, every orbit line) that is tens of
// megabytes when a frame is held at once. The batches that send many
// primitives report them here, and once enough has queued the frame flushes:
// the rasterizer's threads start on what is binned while this thread goes
// on binning the rest (llvmpipe keeps a few such batches of work in flight
// and waits for the oldest before it starts another, so the memory stays
// bounded). Finishing instead (glFinish) left the rasterizer idle while this
// thread binned and this thread idle while it drew: measured at 1920x1080
// full scale on two cores, 52 frames a second against 65, for up to 7 MB
// less peak memory. On a graphics card the flushes are few and cheap.
#include <cstddef>

// Some 16 000 primitives of binned work come to a few megabytes.
constexpr size_t kPrimitivesPerFlush = 16384;

class DrawingQueue {
public:
    // Primitives (points, lines, triangles) sent to GL by a batch.
    void NotePrimitives(size_t count) { queued_ += count; }
    // Hands GL's queued drawing to its rasterizer (glFlush) when at least
    // kPrimitivesPerFlush were noted since it last did.
    void FlushIfMuchQueued();
    // The frame before was presented, and with it all its drawing handed over.
    void Forget() { queued_ = 0; }

private:
    size_t queued_ = 0;  // noted since the last flush
};
