#include "render/drawing_queue.h"

#include "gl.h"

void DrawingQueue::WaitIfMuchQueued() {
    if (queued_ < kPrimitivesPerWait) return;
    glFinish();
    queued_ = 0;
}
