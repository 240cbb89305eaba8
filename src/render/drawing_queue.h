#pragma once
// Keeps the drawing GL has queued but not yet done to a bounded amount.
//
// A software rasterizer bins each primitive into the screen tiles it covers
// and keeps the binned work until it draws it: at full scale (118 000 stars,
// 6 000 asteroids, 400 comet heads, every orbit line) that is tens of
// megabytes when a frame is held at once. The batches that send many
// primitives report them here, and the frame waits between its large parts
// only once enough has queued: waiting costs a small frame about a fifth of
// its time (the rasterizer's threads are woken and drained four times),
// while a large frame is bound by the rasterizer anyway. On a graphics card
// the waits are few and short.
#include <cstddef>

// Some 16 000 primitives of binned work come to a few megabytes.
constexpr size_t kPrimitivesPerWait = 16384;

class DrawingQueue {
public:
    // Primitives (points, lines, triangles) sent to GL by a batch.
    void NotePrimitives(size_t count) { queued_ += count; }
    // Waits until GL has finished everything drawn so far when at least
    // kPrimitivesPerWait were noted since it last did.
    void WaitIfMuchQueued();
    // The frame before was presented, and with it all its drawing done.
    void Forget() { queued_ = 0; }

private:
    size_t queued_ = 0;  // noted since GL last finished
};
