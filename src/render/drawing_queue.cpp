/*
 * Restarts the count after each flush, dropping any excess over the threshold.
 */
#include "render/drawing_queue.h"

#include "gl.h"

void DrawingQueue::FlushIfMuchQueued() {
    if (queued_ < kPrimitivesPerFlush) return;
    glFlush();
    queued_ = 0;
}
