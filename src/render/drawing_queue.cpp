/*
 * Sums the primitives reported by batches and, from 16384 on, blocks in glFinish and starts again
 * from zero.
 */
#include "render/drawing_queue.h"

#include "gl.h"

namespace {
size_t queuedPrimitives = 0;  // noted since GL last finished
}  // namespace

void NoteQueuedPrimitives(size_t count) { queuedPrimitives += count; }

void WaitIfMuchQueued() {
    if (queuedPrimitives < kPrimitivesPerWait) return;
    glFinish();
    queuedPrimitives = 0;
}

void ForgetQueuedDrawing() { queuedPrimitives = 0; }
